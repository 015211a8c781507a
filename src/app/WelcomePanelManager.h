#pragma once

#include "foundation/Scheduler.h"
#include "platform/LaunchPanelWindow.h"

#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>

namespace zelko {

// Shows the welcome panel at most once per run, fades it in and out, and calls back when it has
// closed. The panel's only way out is its start button. Main thread.
class WelcomePanelManager final : public QObject {
    Q_OBJECT
    // Drives the view's appear and disappear animations.
    Q_PROPERTY(bool appeared READ appeared NOTIFY appearedChanged)
    // The stored global shortcut, one label per key cap.
    Q_PROPERTY(QStringList shortcutCaps READ shortcutCaps NOTIFY shortcutChanged)
    // "Press Super+Shift+V to search and paste in seconds."
    Q_PROPERTY(QString findDetail READ findDetail NOTIFY shortcutChanged)
public:
    static constexpr double viewCloseSeconds = 0.18;

    struct Dependencies {
        Scheduler& scheduler;
        // Null when there is no main screen.
        std::function<std::unique_ptr<LaunchPanelWindow>(WelcomePanelManager&)> makePanel;
        std::function<bool()> hasMainScreen;
        // The key caps of the stored shortcut.
        std::function<QStringList()> shortcutCaps;
    };

    explicit WelcomePanelManager(Dependencies dependencies, QObject* parent = nullptr);
    ~WelcomePanelManager() override;

    // Shows the panel unless it was shown in this run or is closing; `onClose` runs once after
    // it has faded out, and never when nothing is shown.
    void show(std::function<void()> onClose);
    void bringToFrontIfVisible();
    // Fades the panel out, then calls back.
    void dismiss();
    // The start button: the view animates out, then the panel is dismissed.
    Q_INVOKABLE void startUsingZelko();

    bool appeared() const { return m_appeared; }
    // The view calls it once it is on screen.
    Q_INVOKABLE void viewDidAppear();
    QStringList shortcutCaps() const;
    QString findDetail() const;
    void shortcutDidChange() { Q_EMIT shortcutChanged(); }

    bool hasShownWelcome() const { return m_hasShownWelcome; }
    bool isClosing() const { return m_isClosing; }
    bool hasPanel() const { return m_panel != nullptr; }

Q_SIGNALS:
    void appearedChanged();
    void shortcutChanged();

private:
    void setAppeared(bool appeared);

    Dependencies m_dependencies;
    std::unique_ptr<LaunchPanelWindow> m_panel;
    bool m_hasShownWelcome = false;
    std::function<void()> m_onClose;
    bool m_isClosing = false;
    bool m_appeared = false;
    bool m_isDismissing = false;
    std::shared_ptr<int> m_lifetime = std::make_shared<int>(0);
};

} // namespace zelko
