#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <utility>

namespace zelko::test {

// Forms of a copy: a target (a MIME type or an X name) and its bytes.
using ClipboardForms = QList<std::pair<QString, QByteArray>>;

// Another program's copy: tests/tools/ClipboardOwner.cpp holds the clipboard with `forms`, each
// in a file of its own under `folder`, until it is killed or loses the clipboard. It reports every
// request it answers ("served TARGET") or, told to with --ignore, leaves unanswered.
class ClipboardOwnerProcess {
public:
    ClipboardOwnerProcess(const QString& folder, const ClipboardForms& forms, const QStringList& options = {},
                          const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
    ~ClipboardOwnerProcess();
    ClipboardOwnerProcess(const ClipboardOwnerProcess&) = delete;
    ClipboardOwnerProcess& operator=(const ClipboardOwnerProcess&) = delete;

    bool isStarted() const { return m_started; }
    qint64 processId() const { return m_process.processId(); }
    // All it has reported so far.
    const QByteArray& said();
    // Whether a request for `target` has reached it: answered, or left unanswered as told.
    bool wasAsked(const QString& target);
    bool waitUntilAsked(const QString& target, int timeoutMilliseconds = 20000);

private:
    QProcess m_process;
    QByteArray m_said;
    bool m_started = false;
};

} // namespace zelko::test
