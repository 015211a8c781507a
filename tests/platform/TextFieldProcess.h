/*
 * Drives a separate program with a text field, so that tests can see what really arrives in
 * another process's window. The child writes one report per line to its standard output; read()
 * turns these into the window id, the active flag, the text and the list of keys, and the wait
 * functions poll that state. A helper beside it runs desktop commands to their end.
 */
#pragma once

#include "common/WaitUntil.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QUrl>

namespace zelko::test {

// The test program with a focused text field (tests/tools/TextFieldWindow.cpp), read line by
// line as it reports.
class TextFieldProcess {
public:
    // `resourceName` becomes the instance part of the window's WM_CLASS.
    explicit TextFieldProcess(const QString& title = QStringLiteral("Text field"),
                              const QString& resourceName = QStringLiteral("zelko-test-text-field")) {
        // Starts from the full system environment, as the child still needs variables such as
        // DISPLAY.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("RESOURCE_NAME"), resourceName);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        m_process.setProcessEnvironment(environment);
        // Errors of the child show up in the test's own output, while standard output stays
        // readable for read().
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput, [this] { read(); });
        m_process.start(QStringLiteral(ZELKO_BINARY_DIR "/tests/zelko-test-text-field"), {title});
    }
    // Waiting here lets the process end while the fields that read() writes to still exist.
    // QProcess may deliver remaining output during the wait.
    ~TextFieldProcess() {
        m_process.kill();
        m_process.waitForFinished(2000);
    }
    // The connected lambda holds this object's address, so the object must stay where it is.
    TextFieldProcess(const TextFieldProcess&) = delete;
    TextFieldProcess& operator=(const TextFieldProcess&) = delete;

    // Waits until the window is shown and has the keyboard.
    bool waitUntilActive(int timeoutMilliseconds = 60000) {
        return waitUntil([this] { return m_windowId != 0 && m_active; }, timeoutMilliseconds);
    }
    bool waitForText(const QString& text, int timeoutMilliseconds = 5000) {
        // The whole text must be equal; a field that holds more than the expected text does not
        // match.
        return waitUntil([&] { return m_text == text; }, timeoutMilliseconds);
    }
    bool waitForKey(const QString& key, int timeoutMilliseconds = 5000) {
        // Looks through all keys reported so far, so a key that arrived before the call counts
        // too.
        return waitUntil([&] { return m_keys.contains(key); }, timeoutMilliseconds);
    }

    quint64 windowId() const { return m_windowId; }
    qint64 processId() const { return m_process.processId(); }
    bool isActive() const { return m_active; }
    const QString& text() const { return m_text; }
    // "55 ctrl,shift" and the like, in order.
    const QStringList& keys() const { return m_keys; }

private:
    void read() {
        // An incomplete line stays in the process's buffer until its end arrives with a later
        // signal.
        while (m_process.canReadLine()) {
            const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
            // Everything after the first space: "key 55 ctrl,shift" gives "55 ctrl,shift", with
            // its inner space kept.
            const QString value = line.section(QLatin1Char(' '), 1);
            if (line.startsWith(QLatin1String("ready ")))
                m_windowId = value.toULongLong();
            else if (line.startsWith(QLatin1String("text ")))
                m_text = QUrl::fromPercentEncoding(value.toUtf8());
            else if (line.startsWith(QLatin1String("key ")))
                m_keys.append(value);
            else if (line.startsWith(QLatin1String("active ")))
                m_active = value == QLatin1String("1");
        }
    }

    QProcess m_process;
    quint64 m_windowId = 0;
    bool m_active = false;
    QString m_text;
    QStringList m_keys;
};

// Runs a desktop command (xdotool, setxkbmap) to its end; true when it succeeded.
inline bool runDesktopCommand(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program, arguments);
    // False when the program cannot be started, runs longer than ten seconds, crashes or returns a
    // code other than 0.
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

} // namespace zelko::test
