#pragma once

#include <QString>

namespace zelko {

// The Cloud state shown to the user. Only `failed` carries a value (its message).
class ZelkoCloudStatus {
public:
    enum class Case {
        failed,
        disabled,
        accountRequired,
        iCloudRequired,
        checking,
        ready,
        syncing,
        temporarilyUnavailable,
        deviceInactive,
        rateLimited,
        encryptionKeyUnavailable,
    };

    constexpr ZelkoCloudStatus(Case c = Case::disabled) : m_case(c) {}
    static ZelkoCloudStatus failed(QString message) {
        ZelkoCloudStatus status(Case::failed);
        status.m_message = std::move(message);
        return status;
    }

    Case statusCase() const { return m_case; }
    bool isFailed() const { return m_case == Case::failed; }
    // The message of `failed`; empty for every other case.
    const QString& failureMessage() const { return m_message; }

    // Looked up in the interface language on every read.
    QString title() const;
    QString detail() const;

    bool operator==(const ZelkoCloudStatus& other) const;

private:
    Case m_case;
    QString m_message;
};

} // namespace zelko
