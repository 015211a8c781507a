#pragma once

#include "platform/UrlHandoff.h"

#include <QDBusConnection>

namespace zelko {

// The running program's end of the URL handoff: it owns the session-bus name "app.zelko.Zelko"
// and takes URLs through the method HandleUrl(s) of the interface "app.zelko.Zelko.UrlHandoff",
// and reopens through Reopen(). A second launch calls `forwardToRunningInstance` with the URL it
// was started with, or `reopenRunningInstance` without one, and exits when that is taken.
class DBusUrlHandoff final : public UrlHandoff {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "app.zelko.Zelko.UrlHandoff")
public:
    static inline const QString serviceName = QStringLiteral("app.zelko.Zelko");
    static inline const QString objectPath = QStringLiteral("/app/zelko/Zelko/UrlHandoff");
    static inline const QString interfaceName = QStringLiteral("app.zelko.Zelko.UrlHandoff");

    explicit DBusUrlHandoff(QDBusConnection connection = QDBusConnection::sessionBus(),
                            QObject* parent = nullptr);
    ~DBusUrlHandoff() override;

    // Registers the object and asks for the name; false when another process owns the name or
    // the bus is missing.
    bool registerOnBus();

    // Hands the URL text (as the program was started with it) to the running instance; false
    // when none takes it.
    static bool forwardToRunningInstance(const QString& urlText,
                                         QDBusConnection connection = QDBusConnection::sessionBus());

    // Asks the running instance to reopen (show its settings); false when none answers.
    static bool reopenRunningInstance(QDBusConnection connection = QDBusConnection::sessionBus());

    // A URL the program takes at all: scheme "zelko", valid, at most 8 KiB of text.
    static bool isAcceptable(const QString& urlText);

public Q_SLOTS:
    // Called over D-Bus; returns whether the URL was taken.
    bool HandleUrl(const QString& url);
    bool Reopen();

private:
    QDBusConnection m_connection;
    bool m_registered = false;
};

} // namespace zelko
