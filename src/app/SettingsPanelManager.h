#pragma once

#include "ui/SettingsSection.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <functional>
#include <map>
#include <memory>

class QQmlEngine;
class QQuickWindow;

namespace zelko {

class Scheduler;
class SettingsNewFeatureState;
class SettingsToastCenter;
class SettingsView;
class UserDefaults;
class ZelkoAccountCoordinator;

// Owns the one settings window. Every part of the program that opens the settings asks it for a
// section: a window already on screen is only brought forward; otherwise a new one is built at
// that section, centred on the screen under the pointer. Closing the window forgets it. Main thread.
class SettingsPanelManager final : public QObject {
    Q_OBJECT
public:
    struct Dependencies {
        ZelkoAccountCoordinator& account;
        UserDefaults& defaults;
        Scheduler& scheduler;
        // This machine's device identifier, to tell it apart in the devices list.
        QString deviceId;
        // The C++ side of a section's pane, made afresh each time the section is shown, with
        // the window's toast centre and the parent it lives under. The composition root adds
        // one per section whose pane needs the program's services.
        std::map<SettingsSection, std::function<QObject*(SettingsToastCenter& toasts, QObject* parent)>>
            panes{};
    };

    explicit SettingsPanelManager(Dependencies dependencies, QObject* parent = nullptr);
    ~SettingsPanelManager() override;

    void show(SettingsSection section);
    // Brings a shown window forward now and once more on the next turn; nothing otherwise.
    void bringToFrontIfVisible();

    // Of screens with these geometries, the one a new window opens on: the one under the
    // pointer, else `fallback` (the primary screen).
    static qsizetype screenForNewWindow(const QList<QRect>& screens, QPoint pointer, qsizetype fallback);

    // The window held now, and its content state; null when none is held.
    QQuickWindow* panel() const;
    SettingsView* panelView() const;

private:
    struct Panel;
    QObject* makePane(SettingsSection section, SettingsToastCenter& toasts,
                      SettingsNewFeatureState& newFeatures, QObject* parent);
    void bringToFront(QQuickWindow& window);
    void scheduleRefocus();
    void forgetPanel(QQuickWindow* window);
    QQmlEngine& engine();

    Dependencies m_dependencies;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<Panel> m_panel;
};

} // namespace zelko
