#pragma once

#include "app/SettingsPanelManager.h"

#include <QPoint>
#include <QPointF>
#include <QString>
#include <QStringList>

class QQuickItem;
class QQuickWindow;

namespace zelko::test {

// The settings window driven through the X server with xdotool, as a user would: shown with the
// keyboard, its controls found by name, clicked, typed at and photographed.
class SettingsWindowDriver {
public:
    explicit SettingsWindowDriver(SettingsPanelManager::Dependencies dependencies);
    ~SettingsWindowDriver();
    SettingsWindowDriver(const SettingsWindowDriver&) = delete;
    SettingsWindowDriver& operator=(const SettingsWindowDriver&) = delete;

    // Empty when this desktop can drive the window; otherwise what is missing.
    static QString unavailableReason();
    // Runs xdotool to its end, the event loop meanwhile; true when it succeeded.
    static bool xdotool(const QStringList& arguments);
    static bool press(const QString& keys) { return xdotool({QStringLiteral("key"), keys}); }
    // The item named `name` at or below `root`.
    static QQuickItem* findItem(QQuickItem* root, const QString& name);

    SettingsPanelManager& manager() { return m_manager; }
    const SettingsPanelManager& manager() const { return m_manager; }
    // Shows `section` and gives the window the keyboard; null when either does not happen.
    QQuickWindow* open(SettingsSection section);
    // Searches the window, popups in its overlay included.
    QQuickItem* item(const QString& name) const;
    QQuickItem* waitForItem(const QString& name) const;
    // The object name of the control with the keyboard; empty when it has none.
    QString focused() const;
    // Where `at` in `target` (its centre by default) is on screen, the detail column scrolled so
    // that it shows.
    QPoint onScreen(QQuickItem* target, QPointF at = QPointF(-1, -1));
    static bool clickAt(QPoint point);
    // Clicks the centre of `target`, then lets the window answer.
    bool click(QQuickItem* target);
    // Saves the window to build/test/screenshots/NAME.png, for a person to look at.
    void screenshot(const QString& name) const;

private:
    SettingsPanelManager m_manager;
};

} // namespace zelko::test
