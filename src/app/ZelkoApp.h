#pragma once

#include "foundation/Scheduler.h"

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

namespace zelko {

class AppServices;
class MenuBarController;
class MenuBarViewModel;

// The running program: builds the tray icon and its window, and runs the launch sequence once
// (the shortcut, the welcome panel on the first launch, the permission test, the launch tasks and
// the services), then re-tests the permission whenever the program becomes active. Main thread.
class ZelkoApp final : public QObject {
    Q_OBJECT
public:
    static inline const QString hasLaunchedBeforeKey = QStringLiteral("zelko.app.hasLaunchedBefore");
    static constexpr double welcomeDelay = 0.15;
    static constexpr double firstLaunchAccessibilityDelay = 0.45;
    static constexpr double laterLaunchAccessibilityDelay = 0.25;
    static constexpr double laterLaunchFeaturedUpdateDelay = 0.35;
    static constexpr double featuredUpdateAfterWelcomeDelay = 0.2;
    // The popup's view is built this long after the start, when the start's own work has passed.
    static constexpr double popupPreparationDelay = 1.0;
    // What the start freed is given back this long after the popup's view was built (its fonts
    // are looked up in the meantime), and what a showing freed this long after the popup closed.
    static constexpr double startFreedMemoryDelay = 2.0;
    static constexpr double popupFreedMemoryDelay = 1.0;

    // Runs the launch sequence. `withTray`: build the tray icon and its window (the desktop).
    explicit ZelkoApp(AppServices& services, bool withTray = true, QObject* parent = nullptr);
    ~ZelkoApp() override;

    bool isFirstLaunch() const { return m_isFirstLaunch; }
    // The program became the active one again.
    void applicationDidBecomeActive();
    // Started again while running: the settings at the general section.
    void reopen();

    MenuBarViewModel* menuBarModel() const { return m_menuBarModel.get(); }
    MenuBarController* menuBar() const { return m_menuBar.get(); }

private:
    void buildMenuBar();
    void returnFreedMemoryAfter(double delay);

    AppServices& m_services;
    bool m_isFirstLaunch = false;
    std::optional<TimerId> m_preparationTimer;
    std::optional<TimerId> m_freedMemoryTimer;
    // In this order: the window goes before its engine, the engine before the model it shows.
    std::unique_ptr<MenuBarViewModel> m_menuBarModel;
    std::unique_ptr<QObject> m_menuBarViews;
    std::unique_ptr<MenuBarController> m_menuBar;
};

} // namespace zelko
