#pragma once

#include "foundation/Scheduler.h"
#include "history/AppTargetIdentity.h"
#include "history/FieldSenseAppRule.h"
#include "paste/SmartPasteUsageStore.h"
#include "platform/EventMonitors.h"
#include "platform/PasteKeyInterceptor.h"
#include "platform/Workspace.h"

#include <QMetaObject>
#include <QUuid>
#include <memory>
#include <mutex>
#include <optional>

namespace zelko {

class AccessibilityProbe;
class ClipboardEntry;
class ClipboardViewModel;
class HistoryPopupViewModel;
struct PopupSession;
class MarkedKeyStrokes;
class PopupTriggerSuppression;
class ScreenList;
class UserDefaults;
class WindowList;

// What the key-down decision reads, prepared on the main thread whenever something it depends
// on changes, so the decision itself reads no settings and no view model.
struct SmartPasteRuntimeState {
    bool isEnabled = false;
    bool shouldHoldOriginalPaste = false;
    bool hasBlockingPopup = false;
    bool hasEntries = false;
    FieldSenseAppFilterMode filterMode = FieldSenseAppFilterMode::off;
    QList<FieldSenseAppRule> filteredAppRules{};
};

// Smart Paste: Ctrl+V in an allowed application opens the history popup with the first entry
// preselected, so another one can be pasted instead. By default the application pastes as
// usual and the popup opens a moment later (choosing another entry undoes that paste first);
// with "hold the original paste" the Ctrl+V is kept back while the popup is open and pasted
// when the popup times out untouched.
//
// Watching the key: letting the paste through only needs to observe Ctrl+V (the global key
// monitor); holding it needs the paste key interception. Main thread only; the decision
// (`evaluatePasteShortcut`) reads only the runtime state, under its own lock.
class SmartPasteCoordinator final {
public:
    static constexpr double letThroughOpeningDelay = 0.1;
    static constexpr double minimumTimeBetweenOpenings = 0.22;
    static constexpr double deferredRefreshDelay = 0.12;
    static constexpr double strokeDelay = 0.03;
    static constexpr double pasteDelayAfterUndo = 0.18;
    static constexpr double undoSuppression = 0.24;
    static constexpr double pasteSuppression = 0.12;

    static inline const QString enabledKey = QStringLiteral("smartPasteEnabled");
    static inline const QString holdOriginalPasteKey = QStringLiteral("smartPasteHoldOriginalPaste");
    static inline const QString skipPinnedItemsKey = QStringLiteral("smartPasteSkipPinnedItems");
    static inline const QString autoDismissSecondsKey = QStringLiteral("smartPasteAutoDismissSeconds");

    struct Dependencies {
        HistoryPopupViewModel& popup;
        ClipboardViewModel& history;
        Scheduler& scheduler;
        UserDefaults& defaults;
        Workspace& workspace;
        const WindowList& windows;
        EventMonitors& monitors;
        PasteKeyInterceptor& interceptor;
        const AccessibilityProbe& accessibility;
        PopupTriggerSuppression& suppression;
        MarkedKeyStrokes& strokes;
        const ScreenList& screens;
        qint64 ownProcessId = 0;
    };

    explicit SmartPasteCoordinator(Dependencies dependencies);
    ~SmartPasteCoordinator();
    SmartPasteCoordinator(const SmartPasteCoordinator&) = delete;
    SmartPasteCoordinator& operator=(const SmartPasteCoordinator&) = delete;

    // MARK: Watching Ctrl+V

    // Installs the popup hooks and the observers once, then refreshes.
    void start();
    // Rebuilds the runtime state and installs, enables or removes the key watch.
    void refresh();
    void refreshRuntimeState();
    SmartPasteRuntimeState runtimeState() const;
    void scheduleDeferredRefresh();
    // Nothing: no trigger; true: a trigger whose paste goes through; false: one that is held.
    std::optional<bool> evaluatePasteShortcut(const PasteKeyInterceptor::KeyPress& press,
                                              const QList<AppTargetIdentity>& identities) const;
    // A Ctrl+V seen by the watch: decides, and starts the opening on a later turn.
    PasteKeyInterceptor::Verdict handleKeyDown(const PasteKeyInterceptor::KeyPress& press);

    bool isWatching() const;
    bool isHoldingKey() const { return m_tap != 0; }
    bool isObservingKey() const { return m_monitor != 0; }

    // MARK: The popup session

    bool presentPopup(const QString& bundleIdentifier, bool didAllowOriginalPaste,
                      bool pasteOriginalOnAutoDismiss);
    std::optional<double> prepareForPopupPaste();
    std::optional<double> undoOriginalPasteIfNeeded();
    bool handleReturnOnOriginal();
    void recordCompletedPaste(const QList<ClipboardEntry>& entries);
    void handleAutoDismissTimeout();

    bool isTransientPopupActive() const { return m_isTransientPopupActive; }
    const std::optional<QUuid>& originalPasteEntryID() const { return m_originalPasteEntryID; }
    bool didAllowOriginalPasteForSession() const { return m_didAllowOriginalPasteForSession; }
    bool shouldPasteOriginalOnAutoDismiss() const { return m_shouldPasteOriginalOnAutoDismiss; }
    bool didCompletePaste() const { return m_didCompletePaste; }
    bool didRegisterMeaningfulInteraction() const { return m_didRegisterMeaningfulInteraction; }
    const std::optional<QString>& activeFrontmostBundleIdentifier() const {
        return m_activeFrontmostBundleIdentifier;
    }
    // Seconds of the auto-dismiss countdown: 5 by default, 1 to 10.
    double autoDismissSeconds() const;

private:
    void installEventTap();
    void removeEventTap();
    void setWatchEnabled(bool enabled);
    void handleTapDisabled();
    quint32 pasteKeyCode() const;
    bool setting(const QString& key) const;
    void beginTransientPopupSession();
    void scheduleAutoDismiss();
    void cancelAutoDismiss();
    void handlePopupInteraction();
    void markMeaningfulInteraction() { m_didRegisterMeaningfulInteraction = true; }
    void pasteOriginalOnAutoDismiss();
    void endPopupSession();
    void postToActiveApplication(void (*stroke)(MarkedKeyStrokes&));
    template <typename Function> void later(Function function);

    Dependencies m_deps;
    // How often each entry was pasted into each application, kept in the settings.
    SmartPasteUsageStore m_usage;
    bool m_started = false;
    QList<QMetaObject::Connection> m_connections;
    // This feature's showing of the popup, while it lasts.
    std::shared_ptr<PopupSession> m_popupSession;
    std::optional<TimerId> m_dismissWorkItem;
    std::optional<TimerId> m_reenableEventTapWorkItem;
    bool m_isTransientPopupActive = false;
    std::optional<Date> m_lastTriggeredAt;
    std::optional<QString> m_activeFrontmostBundleIdentifier;
    std::optional<RunningApplication> m_activeFrontmostApplication;
    std::optional<QUuid> m_originalPasteEntryID;
    bool m_didAllowOriginalPasteForSession = false;
    bool m_shouldPasteOriginalOnAutoDismiss = false;
    bool m_didCompletePaste = false;
    bool m_didRegisterMeaningfulInteraction = false;

    // The key watch: a held tap or an observing monitor, never both.
    PasteKeyInterceptor::Token m_tap = 0;
    quint32 m_tapKeyCode = 0;
    EventMonitors::Token m_monitor = 0;
    bool m_monitorEnabled = false;

    mutable std::mutex m_stateLock;
    SmartPasteRuntimeState m_runtimeState; // guarded by m_stateLock
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace zelko
