#pragma once

#include <QString>
#include <exception>
#include <string>

namespace zelko {

// Base of the program's typed failures. `userMessage` is safe to show; it never holds secrets
// or clipboard contents.
class ZelkoError : public std::exception {
public:
    explicit ZelkoError(QString userMessage)
        : m_userMessage(std::move(userMessage)), m_what(m_userMessage.toStdString()) {}
    const QString& userMessage() const noexcept { return m_userMessage; }
    const char* what() const noexcept override { return m_what.c_str(); }

private:
    QString m_userMessage;
    std::string m_what;
};

} // namespace zelko
