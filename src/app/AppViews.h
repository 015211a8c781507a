#pragma once

#include "platform/LaunchPanelWindow.h"

#include <QPointer>
#include <QUrl>
#include <QVariantMap>
#include <memory>

class QQmlEngine;
class QQuickWindow;

namespace zelko {

class FeaturedUpdatePanelManager;
class UpdatePanelModel;
class MenuBarViewModel;
class WelcomePanelManager;
class ZelkoBrandPalette;

// Builds the shell's QML windows (welcome, featured update, the tray's small window, the
// accessibility explanation) on one engine. Main thread.
class AppViews {
public:
    AppViews();
    ~AppViews();
    AppViews(const AppViews&) = delete;
    AppViews& operator=(const AppViews&) = delete;

    std::unique_ptr<LaunchPanelWindow> makeWelcomePanel(WelcomePanelManager& manager);
    std::unique_ptr<LaunchPanelWindow> makeFeaturedUpdatePanel(FeaturedUpdatePanelManager& manager);
    std::unique_ptr<LaunchPanelWindow> makeUpdatePanel(UpdatePanelModel& model);
    // The tray's window, hidden; null when it cannot be built.
    QQuickWindow* makeMenuBarWindow(MenuBarViewModel& model);
    // Shows the explanation of what pasting into other programs needs (one window at a time).
    void showAccessibilityExplanation();

    // A window of `file` (under the shell's QML folder) with `properties` in its context; null
    // with a logged error when it cannot be built. The caller owns it.
    QQuickWindow* createWindow(const QString& file, const QVariantMap& properties);

    QQmlEngine& engine();
    // Where the shell's QML files are, for components built from source in their folder.
    static QUrl qmlFolderUrl();

private:
    std::unique_ptr<QQmlEngine> m_engine;
    ZelkoBrandPalette* m_palette = nullptr;
    QPointer<QQuickWindow> m_explanation;
};

} // namespace zelko
