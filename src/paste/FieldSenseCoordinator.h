#pragma once

#include "foundation/Scheduler.h"
#include "history/FieldSenseAppRule.h"
#include "paste/FieldSenseAdaptiveQuieting.h"
#include "paste/FocusedTextFieldDetector.h"
#include "platform/EventMonitors.h"
#include "platform/Workspace.h"

#include <QMetaObject>
#include <QUuid>
#include <memory>
#include <optional>

namespace zelko {

class AccessibilityProbe;
class ClipboardEntry;
class ClipboardViewModel;
class HistoryPopupViewModel;
struct PopupSession;
class PopupTriggerSuppression;
class UserDefaults;
class WindowList;

// Field Sense: when the user moves the keyboard focus into a text field of another application
// (Tab or a click), the history popup opens beside it without taking the keyboard, so an entry
// can be picked for that field. Such a presentation is transient: it closes by itself, closes
// when the user types, and counts as ignored when it closes untouched; an application whose
// popup is ignored again and again is left alone for a while. Main thread only.
class FieldSenseCoordinator final {
public:
    static constexpr double tabInspectionDelay = 0.12;
    static constexpr double clickInspectionDelay = 0.08;
    static constexpr double minimumTimeBetweenPresentations = 0.25;

    static inline const QString enabledKey = QStringLiteral("fieldSenseEnabled");
    static inline const QString autoDismissSecondsKey = QStringLiteral("fieldSenseAutoDismissSeconds");
    static inline const QString dismissOnTypingKey = QStringLiteral("fieldSenseDismissOnTyping");

    struct Dependencies {
        HistoryPopupViewModel& popup;
        ClipboardViewModel& history;
        Scheduler& scheduler;
        UserDefaults& defaults;
        Workspace& workspace;
        const WindowList& windows;
        EventMonitors& monitors;
        const AccessibilityProbe& accessibility;
        AccessibleElementTree& elements;
        PopupTriggerSuppression& suppression;
        qint64 ownProcessId = 0;
    };

    // The application of the current presentation, for the learning.
    struct FieldSenseSession {
        QString bundleIdentifier;
        bool didInteract = false;
    };

    explicit FieldSenseCoordinator(Dependencies dependencies);
    ~FieldSenseCoordinator();
    FieldSenseCoordinator(const FieldSenseCoordinator&) = delete;
    FieldSenseCoordinator& operator=(const FieldSenseCoordinator&) = delete;

    // Re-reads the app filter and arms or stops Field Sense. Safe to call any number of times.
    void start();
    // Observes the settings and the history once, then starts.
    void observeSettings();
    void stop();

    void handleTriggerEvent(const InputEvent& event);
    void scheduleInspection(double delay);
    void presentIfTextFieldFocused(const std::optional<RunningApplication>& application);
    bool isFrontmostAppAllowed(const std::optional<RunningApplication>& application) const;
    void handleTransientEvent(const InputEvent& event);
    // A key down that types something: the popup's rule (no Ctrl or Super, not an editing key).
    bool isTypingKeyEvent(const InputEvent& event) const;
    void handleClipboardEntries(const QList<ClipboardEntry>& entries);

    bool isEnabled() const;
    double autoDismissSeconds() const;
    bool dismissesOnTyping() const;
    // Accessibility for Field Sense: keys can be watched and the accessibility bus is enabled.
    bool isAccessibilityGranted() const;

    bool isArmed() const { return m_globalFocusTriggerMonitor != 0; }
    bool hasPendingInspection() const { return m_pendingInspection.has_value(); }
    bool isTransientPopupActive() const { return m_isTransientPopupActive; }
    const std::optional<FieldSenseSession>& activeSession() const { return m_activeSession; }
    FieldSenseAdaptiveQuieting& adaptive() { return m_adaptive; }

private:
    void refreshAppFilter();
    void beginTransientSession(const std::optional<QString>& bundleIdentifier);
    void endTransientSession();
    void scheduleAutoDismiss();
    void dismissTransientPopup();
    void handlePopupDismiss();
    void handlePopupInteraction();
    void observeClipboardEntries();
    template <typename Function> void later(Function function);

    Dependencies m_deps;
    FocusedTextFieldDetector m_detector;
    FieldSenseAdaptiveQuieting m_adaptive;
    EventMonitors::Token m_globalFocusTriggerMonitor = 0;
    EventMonitors::Token m_transientPopupMonitor = 0;
    bool m_observingSettings = false;
    QList<QMetaObject::Connection> m_connections;
    // This feature's showing of the popup, while it lasts.
    std::shared_ptr<PopupSession> m_popupSession;
    std::optional<TimerId> m_pendingInspection;
    std::optional<TimerId> m_dismissWorkItem;
    bool m_isTransientPopupActive = false;
    std::optional<Date> m_lastPresentedAt;
    FieldSenseAppFilterMode m_appFilterMode = FieldSenseAppFilterMode::off;
    QList<FieldSenseAppRule> m_filteredAppRules;
    std::optional<FieldSenseSession> m_activeSession;
    std::optional<QUuid> m_lastObservedClipboardEntryID;
    bool m_observingClipboard = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace zelko
