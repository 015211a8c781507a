#include "paste/FieldSenseCoordinator.h"

#include "capture/ClipboardViewModel.h"
#include "history/AppTargetIdentity.h"
#include "paste/AutoDismissDelay.h"
#include "paste/PopupTriggerSuppression.h"
#include "platform/AccessibilityProbe.h"
#include "platform/KeyboardLayout.h"
#include "platform/UserDefaults.h"
#include "popup/HistoryPopupViewModel.h"
#include "popup/PopupKeyRoute.h"

namespace zelko {

namespace {

using Type = InputEvent::Type;

std::optional<QString> trimmedIdentifier(const std::optional<RunningApplication>& application) {
    if (!application || !application->bundleIdentifier)
        return std::nullopt;
    const QString trimmed = application->bundleIdentifier->trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional(trimmed);
}

} // namespace

FieldSenseCoordinator::FieldSenseCoordinator(Dependencies dependencies)
    : m_deps(dependencies), m_detector(dependencies.elements),
      m_adaptive(dependencies.defaults, dependencies.scheduler.clock()) {}

FieldSenseCoordinator::~FieldSenseCoordinator() {
    *m_alive = false;
    for (const auto& connection : std::as_const(m_connections))
        QObject::disconnect(connection);
    stop();
}

template <typename Function> void FieldSenseCoordinator::later(Function function) {
    std::weak_ptr<bool> alive = m_alive;
    m_deps.scheduler.post([alive, function = std::move(function)] {
        if (!alive.expired())
            function();
    });
}

bool FieldSenseCoordinator::isEnabled() const {
    return m_deps.defaults.boolValue(enabledKey).value_or(false);
}

double FieldSenseCoordinator::autoDismissSeconds() const {
    return autoDismissDelay(m_deps.defaults, autoDismissSecondsKey);
}

bool FieldSenseCoordinator::dismissesOnTyping() const {
    return m_deps.defaults.boolValue(dismissOnTypingKey).value_or(true);
}

bool FieldSenseCoordinator::isAccessibilityGranted() const {
    return m_deps.accessibility.isTrusted() && m_deps.elements.isEnabled();
}

void FieldSenseCoordinator::refreshAppFilter() {
    m_appFilterMode =
        app_filter::storedMode(m_deps.defaults, QString::fromLatin1(app_filter::fieldSenseModeKey));
    m_filteredAppRules =
        app_filter::storedRules(m_deps.defaults, QString::fromLatin1(app_filter::fieldSenseRulesKey));
}

void FieldSenseCoordinator::start() {
    refreshAppFilter();
    if (!isAccessibilityGranted() || !isEnabled()) {
        stop();
        return;
    }
    if (m_isTransientPopupActive && m_deps.popup.isVisible())
        scheduleAutoDismiss();
    if (m_globalFocusTriggerMonitor)
        return;
    std::weak_ptr<bool> alive = m_alive;
    m_globalFocusTriggerMonitor = m_deps.monitors.addGlobalMonitor(
        Type::leftMouseDown | Type::leftMouseUp | Type::keyDown, [this, alive](const InputEvent& event) {
            if (!alive.expired())
                later([this, event] { handleTriggerEvent(event); });
        });
}

void FieldSenseCoordinator::observeSettings() {
    if (m_observingSettings)
        return;
    m_observingSettings = true;
    m_connections.append(QObject::connect(&m_deps.defaults, &UserDefaults::changed, &m_deps.defaults,
                                          [this](const QString&) { later([this] { start(); }); }));
    start();
    observeClipboardEntries();
}

void FieldSenseCoordinator::stop() {
    if (m_pendingInspection)
        m_deps.scheduler.cancel(*m_pendingInspection);
    m_pendingInspection.reset();
    endTransientSession();
    if (m_globalFocusTriggerMonitor)
        m_deps.monitors.removeMonitor(m_globalFocusTriggerMonitor);
    m_globalFocusTriggerMonitor = 0;
}

void FieldSenseCoordinator::handleTriggerEvent(const InputEvent& event) {
    switch (event.type) {
    case Type::keyDown:
        if (event.keyCode == KeyCodes::tab)
            scheduleInspection(tabInspectionDelay);
        break;
    case Type::leftMouseUp:
        scheduleInspection(clickInspectionDelay);
        break;
    case Type::leftMouseDown:
        if (m_pendingInspection)
            m_deps.scheduler.cancel(*m_pendingInspection);
        break;
    default:
        break;
    }
}

void FieldSenseCoordinator::scheduleInspection(double delay) {
    if (m_pendingInspection)
        m_deps.scheduler.cancel(*m_pendingInspection);
    m_pendingInspection.reset();
    if (!isEnabled() || !isAccessibilityGranted() || m_deps.suppression.arePopupTriggersSuppressed() ||
        m_deps.popup.isVisible())
        return;
    const Date now = m_deps.scheduler.now();
    if (m_lastPresentedAt && now - *m_lastPresentedAt <= minimumTimeBetweenPresentations)
        return;
    if (!isFrontmostAppAllowed(m_deps.workspace.frontmostApplication()))
        return;
    std::weak_ptr<bool> alive = m_alive;
    m_pendingInspection = m_deps.scheduler.schedule(delay, [this, alive] {
        if (alive.expired())
            return;
        m_pendingInspection.reset();
        later([this] { presentIfTextFieldFocused(m_deps.workspace.frontmostApplication()); });
    });
}

bool FieldSenseCoordinator::isFrontmostAppAllowed(
    const std::optional<RunningApplication>& application) const {
    // Never for the program's own windows; an application nobody can name is not taken for it.
    if ((application && application->processIdentifier == m_deps.ownProcessId) ||
        m_deps.workspace.isZelkoActive())
        return false;
    const QList<AppTargetIdentity> identities =
        AppTargetIdentity::targets(std::nullopt, application, true, m_deps.windows, m_deps.ownProcessId);
    return app_filter::passes(m_appFilterMode, identities,
                              FieldSenseAppRule::enabledRules(m_filteredAppRules));
}

void FieldSenseCoordinator::presentIfTextFieldFocused(const std::optional<RunningApplication>& application) {
    if (!isEnabled() || !isAccessibilityGranted() || m_deps.suppression.arePopupTriggersSuppressed() ||
        m_deps.popup.isVisible() || !isFrontmostAppAllowed(application))
        return;
    const std::optional<QString> bundleIdentifier = trimmedIdentifier(application);
    if (!m_adaptive.adaptiveGateAllowsOpen(bundleIdentifier))
        return;
    if (!m_detector.focusedTextElement(application))
        return;
    m_lastPresentedAt = m_deps.scheduler.now();
    beginTransientSession(bundleIdentifier);
    m_deps.popup.show(HistoryPopupPresentationMode::fieldSense, m_deps.history, {}, {}, m_popupSession);
}

void FieldSenseCoordinator::beginTransientSession(const std::optional<QString>& bundleIdentifier) {
    endTransientSession();
    m_isTransientPopupActive = true;
    m_activeSession =
        bundleIdentifier ? std::optional(FieldSenseSession{*bundleIdentifier, false}) : std::nullopt;
    // The session belongs to this coordinator: its callbacks go when it goes.
    m_popupSession = std::make_shared<PopupSession>();
    const std::weak_ptr<PopupSession> session = m_popupSession;
    m_popupSession->dismissed = [this, session] {
        later([this, session] {
            if (m_popupSession && session.lock() == m_popupSession)
                handlePopupDismiss();
        });
    };
    m_popupSession->interaction = [this, session] {
        later([this, session] {
            if (m_popupSession && session.lock() == m_popupSession)
                handlePopupInteraction();
        });
    };
    std::weak_ptr<bool> alive = m_alive;
    m_transientPopupMonitor = m_deps.monitors.addGlobalMonitor(
        Type::leftMouseDown | Type::rightMouseDown | Type::mouseMoved | Type::keyDown | Type::scrollWheel,
        [this, alive](const InputEvent& event) {
            if (!alive.expired())
                later([this, event] { handleTransientEvent(event); });
        });
    scheduleAutoDismiss();
}

void FieldSenseCoordinator::endTransientSession() {
    if (m_dismissWorkItem)
        m_deps.scheduler.cancel(*m_dismissWorkItem);
    m_dismissWorkItem.reset();
    m_isTransientPopupActive = false;
    m_popupSession.reset();
    if (m_transientPopupMonitor)
        m_deps.monitors.removeMonitor(m_transientPopupMonitor);
    m_transientPopupMonitor = 0;
}

void FieldSenseCoordinator::scheduleAutoDismiss() {
    if (m_dismissWorkItem)
        m_deps.scheduler.cancel(*m_dismissWorkItem);
    std::weak_ptr<bool> alive = m_alive;
    m_dismissWorkItem = m_deps.scheduler.schedule(autoDismissSeconds(), [this, alive] {
        if (alive.expired())
            return;
        m_dismissWorkItem.reset();
        later([this] { dismissTransientPopup(); });
    });
}

void FieldSenseCoordinator::dismissTransientPopup() {
    if (m_isTransientPopupActive && m_deps.popup.isVisible())
        m_deps.popup.dismiss();
}

void FieldSenseCoordinator::handleTransientEvent(const InputEvent& event) {
    if (!m_isTransientPopupActive || !m_deps.popup.isVisible()) {
        endTransientSession();
        return;
    }
    if (event.type == Type::keyDown && isTypingKeyEvent(event)) {
        if (dismissesOnTyping())
            m_deps.popup.dismiss();
        return;
    }
    scheduleAutoDismiss();
}

bool FieldSenseCoordinator::isTypingKeyEvent(const InputEvent& event) const {
    return event.type == Type::keyDown && popup_keys::isTypingKeyEvent(m_deps.popup.keyEvent(event));
}

void FieldSenseCoordinator::handlePopupDismiss() {
    if (m_activeSession) {
        if (!m_activeSession->didInteract)
            m_adaptive.recordIgnoredOpen(m_activeSession->bundleIdentifier);
        m_activeSession.reset();
    }
    endTransientSession();
}

void FieldSenseCoordinator::handlePopupInteraction() {
    if (m_activeSession) {
        m_adaptive.forgetAdaptiveState(m_activeSession->bundleIdentifier);
        m_activeSession.reset();
    }
    if (m_isTransientPopupActive && m_deps.popup.isVisible())
        endTransientSession();
}

void FieldSenseCoordinator::observeClipboardEntries() {
    if (m_observingClipboard)
        return;
    m_observingClipboard = true;
    const QList<ClipboardEntry>& entries = m_deps.history.entries();
    m_lastObservedClipboardEntryID = entries.isEmpty() ? std::nullopt : std::optional(entries.first().id());
    m_connections.append(
        QObject::connect(&m_deps.history, &ClipboardViewModel::entriesChanged, &m_deps.history,
                         [this] { later([this] { handleClipboardEntries(m_deps.history.entries()); }); }));
}

void FieldSenseCoordinator::handleClipboardEntries(const QList<ClipboardEntry>& entries) {
    if (entries.isEmpty()) {
        m_lastObservedClipboardEntryID.reset();
        return;
    }
    const ClipboardEntry& first = entries.first();
    if (m_lastObservedClipboardEntryID == first.id())
        return;
    m_lastObservedClipboardEntryID = first.id();
    if (first.sourceApp() && first.sourceApp()->bundleIdentifier)
        m_adaptive.boostApp(*first.sourceApp()->bundleIdentifier);
}

} // namespace zelko
