#pragma once

#include "common/WaitUntil.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QUrl>

namespace zelko::test {

// The GTK test program (tests/tools/gtk-text-fields.py): a window with a button, an entry and a
// password entry, read line by line as it reports. Started after the accessibility bus, it joins
// it, as every GTK program does.
class GtkTextFieldsProcess {
public:
    GtkTextFieldsProcess() {
        // The address of the bus that runs now: a launcher that ended may have left its address on
        // the X root window, where GTK would look first.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        const QDBusMessage reply = QDBusConnection::sessionBus().call(
            QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                           QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")),
            QDBus::Block, 5000);
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
            environment.insert(QStringLiteral("AT_SPI_BUS_ADDRESS"),
                               reply.arguments().constFirst().toString());
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput, [this] { read(); });
        // The system's Python: python3-gi is a Debian package.
        m_process.start(QStringLiteral("/usr/bin/python3"),
                        {QStringLiteral(ZELKO_SOURCE_DIR "/tests/tools/gtk-text-fields.py")});
    }
    ~GtkTextFieldsProcess() {
        m_process.kill();
        m_process.waitForFinished(2000);
    }
    // Empty when the program can run here; otherwise what is missing.
    static QString unavailableReason() {
        QProcess check;
        check.start(
            QStringLiteral("/usr/bin/python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import gi; gi.require_version('Gtk', '3.0'); from gi.repository import Gtk")});
        if (check.waitForFinished(10000) && check.exitStatus() == QProcess::NormalExit &&
            check.exitCode() == 0)
            return {};
        return QStringLiteral("needs python3-gi and gir1.2-gtk-3.0");
    }

    GtkTextFieldsProcess(const GtkTextFieldsProcess&) = delete;
    GtkTextFieldsProcess& operator=(const GtkTextFieldsProcess&) = delete;

    // Waits until the window is shown with the keyboard on its button.
    bool waitUntilActive(int timeoutMilliseconds = 30000) {
        return waitUntil([this] { return m_windowId != 0 && m_active && m_focus == QLatin1String("button"); },
                         timeoutMilliseconds);
    }
    bool waitForFocus(const QString& widget, int timeoutMilliseconds = 5000) {
        return waitUntil([&] { return m_focus == widget; }, timeoutMilliseconds);
    }
    // Stops the program's main loop for a while: it answers nothing meanwhile.
    void hang(double seconds) { m_process.write(QStringLiteral("hang %1\n").arg(seconds).toUtf8()); }

    qint64 processId() const { return m_process.processId(); }
    quint64 windowId() const { return m_windowId; }
    bool isActive() const { return m_active; }
    const QString& focus() const { return m_focus; }
    QString text(const QString& field) const { return m_texts.value(field); }

private:
    void read() {
        while (m_process.canReadLine()) {
            const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
            const QString value = line.section(QLatin1Char(' '), 1);
            if (line.startsWith(QLatin1String("ready ")))
                m_windowId = value.toULongLong();
            else if (line.startsWith(QLatin1String("active ")))
                m_active = value == QLatin1String("1");
            else if (line.startsWith(QLatin1String("focus ")))
                m_focus = value;
            else if (line.startsWith(QLatin1String("text ")))
                m_texts.insert(value.section(QLatin1Char(' '), 0, 0),
                               QUrl::fromPercentEncoding(value.section(QLatin1Char(' '), 1).toUtf8()));
        }
    }

    QProcess m_process;
    quint64 m_windowId = 0;
    bool m_active = false;
    QString m_focus;
    QHash<QString, QString> m_texts;
};

} // namespace zelko::test
