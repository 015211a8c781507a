/*
 * Puts its own function in place of Qt's message handler and stores matching messages until the
 * object is destroyed. That function gets no object from Qt, so it finds the current one through
 * s_current, and m_mutex guards the list between logging and reading threads.
 */
#pragma once

#include <QLoggingCategory>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <algorithm>

namespace zelko::testing {

// Collects what the program logs at the default level (categories "zelko.*", info and above)
// while it lives, from any thread. One at a time.
class LogCapture {
public:
    LogCapture() {
        // Set before the handler is installed, so that the first message already finds its object.
        s_current = this;
        QLoggingCategory::setFilterRules(QStringLiteral("zelko.*=true"));
        m_previous = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture() {
        // The old handler returns first; only then is s_current cleared.
        qInstallMessageHandler(m_previous);
        QLoggingCategory::setFilterRules(QString());
        s_current = nullptr;
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    QStringList messages() const {
        QMutexLocker lock(&m_mutex);
        return m_messages;
    }
    // How many messages contain `text`.
    qsizetype count(const QString& text) const {
        QMutexLocker lock(&m_mutex);
        return std::count_if(m_messages.cbegin(), m_messages.cend(),
                             [&](const QString& message) { return message.contains(text); });
    }
    void clear() {
        QMutexLocker lock(&m_mutex);
        m_messages.clear();
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        // The filter rule enables debug messages as well, so they are dropped here, for all
        // categories.
        if (type == QtDebugMsg)
            return;
        if (!s_current || !context.category || !QByteArray(context.category).startsWith("zelko.")) {
            // Messages of other categories still reach the earlier handler.
            if (s_current && s_current->m_previous)
                s_current->m_previous(type, context, message);
            return;
        }
        QMutexLocker lock(&s_current->m_mutex);
        s_current->m_messages.append(message);
    }

    static inline LogCapture* s_current = nullptr;
    QtMessageHandler m_previous = nullptr;
    mutable QMutex m_mutex;
    QStringList m_messages;
};

} // namespace zelko::testing
