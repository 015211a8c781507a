/*
 * Watches for Ctrl+V and opens a popup of history entries after the user's paste or in place of
 * it. refresh() chooses the watcher: a tap that can hold the key, or a monitor that only sees it.
 * A key press runs through handleKeyDown and evaluatePasteShortcut to presentPopup, which starts a
 * session that lasts until the popup reports its dismissal. Key presses are judged against a
 * locked snapshot that refreshRuntimeState rebuilds. Strokes the coordinator sends itself are
 * preceded by a suppression or a closed popup, and a deferred refresh turns the watcher back on.
 */
#include "paste/SmartPasteCoordinator.h"

#include "capture/ClipboardViewModel.h"
#include "capture/SmartPasteCandidates.h"
#include "foundation/Log.h"
#include "paste/AutoDismissDelay.h"
#include "paste/MarkedKeyStrokes.h"
#include "paste/PopupTriggerSuppression.h"
#include "platform/AccessibilityProbe.h"
#include "platform/PopupWindowHost.h"
#include "platform/ScreenList.h"
#include "platform/SyntheticKeyPoster.h"
#include "platform/UserDefaults.h"
#include "popup/HistoryPopupViewModel.h"
#include "popup/PasteTargetStroke.h"

namespace zelko {

namespace {

using Verdict = PasteKeyInterceptor::Verdict;
using Mode = HistoryPopupPresentationMode;

// Ctrl is the shortcut's key; Alt may be held too. Shift (a terminal's paste) and Super are
// other shortcuts.
bool isPasteModifiers(Qt::KeyboardModifiers modifiers) {
    return modifiers.testFlag(Qt::ControlModifier) && !modifiers.testFlag(Qt::ShiftModifier) &&
           !modifiers.testFlag(Qt::MetaModifier);
}

} // namespace

SmartPasteCoordinator::SmartPasteCoordinator(Dependencies dependencies)
    : m_deps(dependencies), m_usage(SmartPasteUsageStore::loadSmartPasteUsage(dependencies.defaults)) {}

SmartPasteCoordinator::~SmartPasteCoordinator() {
    *m_alive = false;
    // The connections use the sender as context object, so they do not end with this coordinator
    // and must be cut here.
    for (const auto& connection : std::as_const(m_connections))
        QObject::disconnect(connection);
    cancelAutoDismiss();
    if (m_reenableEventTapWorkItem)
        m_deps.scheduler.cancel(*m_reenableEventTapWorkItem);
    removeEventTap();
}

// Work that runs on a later turn of the main thread, while the coordinator lives.
template <typename Function> void SmartPasteCoordinator::later(Function function) {
    // The weak pointer expires when m_alive is destroyed with the coordinator, so work still
    // queued then is dropped without touching it.
    std::weak_ptr<bool> alive = m_alive;
    m_deps.scheduler.post([alive, function = std::move(function)] {
        if (!alive.expired())
            function();
    });
}

// A key that was never stored counts as off.
bool SmartPasteCoordinator::setting(const QString& key) const {
    return m_deps.defaults.boolValue(key).value_or(false);
}

double SmartPasteCoordinator::autoDismissSeconds() const {
    return autoDismissDelay(m_deps.defaults, autoDismissSecondsKey);
}

quint32 SmartPasteCoordinator::pasteKeyCode() const {
    return m_deps.strokes.pasteKeyCode();
}

// MARK: Watching Ctrl+V

void SmartPasteCoordinator::start() {
    if (m_started)
        return;
    m_started = true;
    m_connections.append(QObject::connect(&m_deps.popup, &HistoryPopupViewModel::pasteShortcutStarted,
                                          &m_deps.popup, [this] { scheduleDeferredRefresh(); }));
    // A change of any key leads to a full refresh, since the choice between tap and monitor
    // depends on settings too.
    m_connections.append(QObject::connect(&m_deps.defaults, &UserDefaults::changed, &m_deps.defaults,
                                          [this](const QString&) { later([this] { refresh(); }); }));
    // Popup and history changes affect only the snapshot, so the watcher itself is left as it is.
    const auto rebuild = [this] { later([this] { refreshRuntimeState(); }); };
    m_connections.append(
        QObject::connect(&m_deps.popup, &HistoryPopupViewModel::isVisibleChanged, &m_deps.popup, rebuild));
    m_connections.append(QObject::connect(&m_deps.popup, &HistoryPopupViewModel::presentationModeChanged,
                                          &m_deps.popup, rebuild));
    m_connections.append(
        QObject::connect(&m_deps.history, &ClipboardViewModel::entriesChanged, &m_deps.history, rebuild));
    refresh();
}

// The snapshot is renewed even during suppression, but the watcher is then left untouched and the
// refresh puts itself off again until the suppression has passed.
void SmartPasteCoordinator::refresh() {
    refreshRuntimeState();
    if (m_deps.suppression.arePopupTriggersSuppressed()) {
        scheduleDeferredRefresh();
        return;
    }
    if (m_deps.accessibility.isTrusted() && setting(enabledKey))
        installEventTap();
    else
        removeEventTap();
}

void SmartPasteCoordinator::refreshRuntimeState() {
    SmartPasteRuntimeState state;
    state.isEnabled = setting(enabledKey);
    state.shouldHoldOriginalPaste = setting(holdOriginalPasteKey);
    // A visible popup in any mode other than floatingPaste keeps Ctrl+V from opening this one.
    state.hasBlockingPopup =
        m_deps.popup.isVisible() && m_deps.popup.presentationMode() != Mode::floatingPaste;
    state.hasEntries = m_deps.history.activeEntryCount() > 0;
    state.filterMode =
        app_filter::storedMode(m_deps.defaults, QString::fromLatin1(app_filter::smartPasteModeKey));
    state.filteredAppRules = FieldSenseAppRule::enabledRules(
        app_filter::storedRules(m_deps.defaults, QString::fromLatin1(app_filter::smartPasteRulesKey)));
    // The state is built before locking, so the mutex is held just for the move and a reader sees
    // either the old snapshot or the new one, never a mixture.
    std::lock_guard guard(m_stateLock);
    m_runtimeState = std::move(state);
}

SmartPasteRuntimeState SmartPasteCoordinator::runtimeState() const {
    std::lock_guard guard(m_stateLock);
    return m_runtimeState;
}

// Restarts the wait on every call, so several calls in a row lead to one refresh, counted from the
// last of them.
void SmartPasteCoordinator::scheduleDeferredRefresh() {
    if (m_reenableEventTapWorkItem)
        m_deps.scheduler.cancel(*m_reenableEventTapWorkItem);
    std::weak_ptr<bool> alive = m_alive;
    m_reenableEventTapWorkItem = m_deps.scheduler.schedule(deferredRefreshDelay, [this, alive] {
        if (alive.expired())
            return;
        // The item has fired, so its handle is dropped before a later call could try to cancel it.
        m_reenableEventTapWorkItem.reset();
        later([this] { refresh(); });
    });
}

// Holding the original paste needs the tap; otherwise a monitor is enough. The other watcher is
// removed first, so one key press is not handled twice. Calling this again keeps a matching
// watcher and switches it back on if setWatchEnabled had paused it.
void SmartPasteCoordinator::installEventTap() {
    const bool hold = setting(holdOriginalPasteKey);
    if (hold) {
        if (m_monitor) {
            m_deps.monitors.removeMonitor(m_monitor);
            m_monitor = 0;
        }
        // The layout moved "v" to another key: the tap follows it.
        if (m_tap && m_tapKeyCode != pasteKeyCode()) {
            m_deps.interceptor.removeTap(m_tap);
            m_tap = 0;
        }
        if (m_tap) {
            m_deps.interceptor.setTapEnabled(m_tap, true);
            return;
        }
        std::weak_ptr<bool> alive = m_alive;
        PasteKeyInterceptor::Tap tap;
        tap.keyCode = pasteKeyCode();
        // The same two combinations that isPasteModifiers accepts: Ctrl, and Ctrl with Alt.
        tap.modifierCombinations = {Qt::ControlModifier, Qt::ControlModifier | Qt::AltModifier};
        tap.handler = [this, alive](const PasteKeyInterceptor::KeyPress& press) {
            return alive.expired() ? Verdict::pass : handleKeyDown(press);
        };
        // Deferred to a later turn, so the tap is not removed or replaced from inside its own
        // callback.
        tap.onDisabled = [this](PasteKeyInterceptor::Notice) { later([this] { handleTapDisabled(); }); };
        m_tapKeyCode = tap.keyCode;
        // Refused (another program holds the key): tried again at the next refresh.
        m_tap = m_deps.interceptor.addTap(std::move(tap));
        return;
    }
    if (m_tap) {
        m_deps.interceptor.removeTap(m_tap);
        m_tap = 0;
    }
    // Set before the early return, because an existing monitor may have been paused.
    m_monitorEnabled = true;
    if (m_monitor)
        return;
    std::weak_ptr<bool> alive = m_alive;
    m_monitor =
        m_deps.monitors.addGlobalMonitor(InputEvent::Type::keyDown, [this, alive](const InputEvent& event) {
            if (alive.expired() || !m_monitorEnabled)
                return;
            handleKeyDown(PasteKeyInterceptor::KeyPress{event.keyCode, event.modifiers, event.isOwn});
        });
}

void SmartPasteCoordinator::removeEventTap() {
    if (m_monitor)
        m_deps.monitors.removeMonitor(m_monitor);
    m_monitor = 0;
    m_monitorEnabled = false;
    if (m_tap)
        m_deps.interceptor.removeTap(m_tap);
    m_tap = 0;
}

// Pauses or resumes without removing anything. The monitor has no switch of its own here, so its
// handler tests m_monitorEnabled.
void SmartPasteCoordinator::setWatchEnabled(bool enabled) {
    if (m_tap)
        m_deps.interceptor.setTapEnabled(m_tap, enabled);
    if (m_monitor)
        m_monitorEnabled = enabled;
}

bool SmartPasteCoordinator::isWatching() const {
    return (m_tap && m_deps.interceptor.isTapEnabled(m_tap)) || (m_monitor && m_monitorEnabled);
}

// Renewing the tap at once during suppression would undo a pause made for the program's own paste,
// so it waits for the deferred refresh.
void SmartPasteCoordinator::handleTapDisabled() {
    if (m_deps.suppression.arePopupTriggersSuppressed())
        scheduleDeferredRefresh();
    else
        refresh();
}

// Three answers: no value means the press does not concern Smart Paste, true lets the original
// paste through, false holds it. With holdOriginalPasteKey on, an accepted press therefore gives
// false.
std::optional<bool>
SmartPasteCoordinator::evaluatePasteShortcut(const PasteKeyInterceptor::KeyPress& press,
                                             const QList<AppTargetIdentity>& identities) const {
    if (press.keyCode != pasteKeyCode() || press.isOwn || m_deps.suppression.arePopupTriggersSuppressed() ||
        !isPasteModifiers(press.modifiers))
        return std::nullopt;
    // A copy taken once, so all the tests below judge the same state even if a refresh replaces it
    // meanwhile.
    const SmartPasteRuntimeState state = runtimeState();
    if (!state.isEnabled || state.hasBlockingPopup || !state.hasEntries)
        return std::nullopt;
    if (!app_filter::passes(state.filterMode, identities, state.filteredAppRules))
        return std::nullopt;
    return !state.shouldHoldOriginalPaste;
}

PasteKeyInterceptor::Verdict
SmartPasteCoordinator::handleKeyDown(const PasteKeyInterceptor::KeyPress& press) {
    // The cheap tests first: every Ctrl+V of the session comes through here.
    if (press.keyCode != pasteKeyCode() || press.isOwn || !isPasteModifiers(press.modifiers))
        return Verdict::pass;
    const std::optional<RunningApplication> frontmost = m_deps.workspace.frontmostApplication();
    // In a terminal Ctrl+V inserts the next key literally: it is no paste to act on.
    if (frontmost && SyntheticKeyPoster::isTerminalWindowClass(frontmost->windowClass))
        return Verdict::pass;
    const QList<AppTargetIdentity> identities =
        AppTargetIdentity::targets(std::nullopt, frontmost, true, m_deps.windows, m_deps.ownProcessId);
    // Without an identifier for the target there is nothing to record usage under, so the press
    // passes.
    const std::optional<QString> bundle = AppTargetIdentity::preferredBundleIdentifier(
        identities, frontmost ? normalizedBundleIdentifier(frontmost->bundleIdentifier) : std::nullopt);
    if (!bundle)
        return Verdict::pass;
    const std::optional<bool> decision = evaluatePasteShortcut(press, identities);
    if (!decision)
        return Verdict::pass;
    // A monitor only observes: what it saw has reached the application already.
    if (*decision || !m_tap) {
        // The application receives its Ctrl+V first and the popup follows after the delay. The
        // flags say that the original was pasted, so a later choice may have to undo it, and that
        // a timeout must not paste it again.
        std::weak_ptr<bool> alive = m_alive;
        m_deps.scheduler.schedule(letThroughOpeningDelay, [this, alive, bundle = *bundle] {
            if (!alive.expired())
                presentPopup(bundle, true, false);
        });
        return Verdict::pass;
    }
    // Held: the popup opens on the next turn, so the keyboard waits for nothing. When it then
    // declines, the kept Ctrl+V is posted again: the user's paste is never lost.
    later([this, bundle = *bundle] {
        if (presentPopup(bundle, false, true))
            return;
        std::weak_ptr<bool> alive = m_alive;
        // Posting waits until the user has let go of the held key, so the new stroke does not mix
        // with the physical one.
        m_deps.interceptor.whenKeptKeyReleased([this, alive] {
            if (alive.expired())
                return;
            // Comes before the stroke, so that the posted Ctrl+V does not open a popup itself.
            m_deps.suppression.suppressPopupTriggers(pasteSuppression);
            m_deps.strokes.postPasteShortcut();
        });
    });
    return Verdict::swallow;
}

// MARK: The popup session

bool SmartPasteCoordinator::presentPopup(const QString& bundleIdentifier, bool didAllowOriginalPaste,
                                         bool pasteOriginalOnAutoDismiss) {
    // These conditions are tested again because the call comes on a later turn, when a setting or
    // the suppression may have changed since the key press.
    if (m_deps.suppression.arePopupTriggersSuppressed() || !setting(enabledKey))
        return false;
    if (!m_deps.accessibility.isTrusted())
        return false;
    const Date now = m_deps.scheduler.now();
    // A gap exactly equal to the minimum is still refused.
    if (m_lastTriggeredAt && now - *m_lastTriggeredAt <= minimumTimeBetweenOpenings)
        return false;

    ClipboardViewModel& history = m_deps.history;
    // Leftover search text, kind filters and selection are cleared first, so the preselected entry
    // comes from the unfiltered history.
    history.setQuery(QString());
    history.setSelectedContentKinds({});
    history.selection().clearSelection();
    const std::optional<ClipboardEntry> preselected =
        smart_paste::topFilteredEntry(history.filteredEntries(), setting(skipPinnedItemsKey));
    if (!preselected)
        return false;
    history.selection().selectEntry(preselected->id());

    // Recorded only once an entry is found, so an opening declined for an empty list does not
    // start the minimum interval.
    m_lastTriggeredAt = now;
    m_activeFrontmostBundleIdentifier = bundleIdentifier;
    m_activeFrontmostApplication = m_deps.workspace.frontmostApplication();
    // The entry now on the clipboard is what the original Ctrl+V pastes; handleReturnOnOriginal
    // compares the selection with it.
    const std::optional<ClipboardEntry> original = history.entryMatchingPasteboard();
    m_originalPasteEntryID = original ? std::optional(original->id()) : std::nullopt;
    m_didAllowOriginalPasteForSession = didAllowOriginalPaste;
    m_shouldPasteOriginalOnAutoDismiss = pasteOriginalOnAutoDismiss;
    m_didCompletePaste = false;
    m_didRegisterMeaningfulInteraction = false;

    // The session belongs to this coordinator: its callbacks go when it goes.
    m_popupSession = std::make_shared<PopupSession>();
    PopupSession& session = *m_popupSession;
    // The mark is set at once, so a timeout arriving before the deferred part already sees it. The
    // rest waits a turn because handlePopupInteraction clears a callback of this session, which
    // must not be destroyed while it runs.
    session.meaningfulInteraction = [this] {
        markMeaningfulInteraction();
        later([this] { handlePopupInteraction(); });
    };
    session.interaction = [this] { later([this] { handlePopupInteraction(); }); };
    session.returnKeyBeforePaste = [this] { return handleReturnOnOriginal(); };
    session.pasteCompleted = [this](const QList<ClipboardEntry>& entries) { recordCompletedPaste(entries); };
    session.willPerformPasteShortcut = [this] { return prepareForPopupPaste(); };
    // Weak, so the callback stored in the session does not keep that same session alive.
    const std::weak_ptr<PopupSession> ended = m_popupSession;
    session.dismissed = [this, ended] {
        later([this, ended] {
            // A late dismissal of an earlier session must not end the one that replaced it. The
            // null test matters too: an expired pointer would equal an empty m_popupSession.
            if (m_popupSession && ended.lock() == m_popupSession)
                endPopupSession();
        });
    };
    m_deps.popup.show(
        Mode::smartPaste, history,
        PopupSmartPasteState{m_originalPasteEntryID, didAllowOriginalPaste, pasteOriginalOnAutoDismiss}, {},
        m_popupSession);
    // Follows show(), because the timeout and interaction handlers do nothing while the popup is
    // not visible.
    beginTransientPopupSession();
    return true;
}

void SmartPasteCoordinator::beginTransientPopupSession() {
    cancelAutoDismiss();
    // Must come after cancelAutoDismiss, which clears this flag.
    m_isTransientPopupActive = true;
    scheduleAutoDismiss();
}

void SmartPasteCoordinator::scheduleAutoDismiss() {
    if (m_dismissWorkItem)
        m_deps.scheduler.cancel(*m_dismissWorkItem);
    std::weak_ptr<bool> alive = m_alive;
    m_dismissWorkItem = m_deps.scheduler.schedule(autoDismissSeconds(), [this, alive] {
        if (alive.expired())
            return;
        m_dismissWorkItem.reset();
        later([this] { handleAutoDismissTimeout(); });
    });
}

void SmartPasteCoordinator::cancelAutoDismiss() {
    if (m_dismissWorkItem)
        m_deps.scheduler.cancel(*m_dismissWorkItem);
    m_dismissWorkItem.reset();
    m_isTransientPopupActive = false;
}

// The first interaction ends the automatic dismissal for good: the popup then stays until it is
// dismissed. Dropping the callback spares the calls for further interactions.
void SmartPasteCoordinator::handlePopupInteraction() {
    if (!m_isTransientPopupActive || !m_deps.popup.isVisible())
        return;
    cancelAutoDismiss();
    if (m_popupSession)
        m_popupSession->interaction = nullptr;
}

void SmartPasteCoordinator::handleAutoDismissTimeout() {
    if (!m_isTransientPopupActive || !m_deps.popup.isVisible())
        return;
    // While the pointer rests on the popup the user may be reading it, so the full delay starts
    // again.
    if (m_deps.popup.window().frame().contains(m_deps.screens.pointerLocation())) {
        scheduleAutoDismiss();
        return;
    }
    // The held paste is delivered on timeout only if the user neither interacted meaningfully nor
    // pasted something else; otherwise the popup just closes.
    if (m_shouldPasteOriginalOnAutoDismiss && !m_didRegisterMeaningfulInteraction && !m_didCompletePaste)
        pasteOriginalOnAutoDismiss();
    else
        m_deps.popup.dismiss();
}

// The lambda captures the strokes object and a plain function pointer, not this, so the pending
// stroke reads no member of the coordinator.
void SmartPasteCoordinator::postToActiveApplication(void (*stroke)(MarkedKeyStrokes&)) {
    MarkedKeyStrokes& strokes = m_deps.strokes;
    postToTargetAfterActivation(
        m_deps.workspace, m_deps.scheduler, m_activeFrontmostApplication, strokeDelay,
        [&strokes, stroke] { stroke(strokes); }, m_alive);
}

void SmartPasteCoordinator::pasteOriginalOnAutoDismiss() {
    // Cleared first, so the original cannot be pasted twice for one session.
    m_shouldPasteOriginalOnAutoDismiss = false;
    if (!m_activeFrontmostApplication) {
        m_deps.popup.dismiss();
        return;
    }
    m_deps.suppression.suppressPopupTriggers(pasteSuppression);
    scheduleDeferredRefresh();
    // Copied before the dismissal, because ending the session resets the member.
    const std::optional<RunningApplication> target = m_activeFrontmostApplication;
    m_deps.popup.dismiss();
    MarkedKeyStrokes& strokes = m_deps.strokes;
    postToTargetAfterActivation(
        m_deps.workspace, m_deps.scheduler, target, strokeDelay, [&strokes] { strokes.postPasteShortcut(); },
        m_alive);
}

// Runs just before the popup's own paste. The suppression and the paused watcher keep that Ctrl+V
// from being taken for the user's; the deferred refresh is what switches the watcher on again, so
// it must not be left out.
std::optional<double> SmartPasteCoordinator::prepareForPopupPaste() {
    m_deps.suppression.suppressPopupTriggers(pasteSuppression);
    setWatchEnabled(false);
    scheduleDeferredRefresh();
    return undoOriginalPasteIfNeeded();
}

// Takes back the original paste that was let through, so the chosen entry replaces it instead of
// following it. Returns pasteDelayAfterUndo when an undo was sent, and no value when there was
// nothing to undo or no application to send it to.
std::optional<double> SmartPasteCoordinator::undoOriginalPasteIfNeeded() {
    if (!m_didAllowOriginalPasteForSession || !m_activeFrontmostApplication)
        return std::nullopt;
    // Ctrl+Z suspends a terminal's program.
    if (SyntheticKeyPoster::isTerminalWindowClass(m_activeFrontmostApplication->windowClass))
        return std::nullopt;
    m_deps.suppression.suppressPopupTriggers(undoSuppression);
    postToActiveApplication([](MarkedKeyStrokes& strokes) { strokes.postUndoShortcut(); });
    // One undo for each session: a second Ctrl+Z would take back the user's own earlier work.
    m_didAllowOriginalPasteForSession = false;
    return pasteDelayAfterUndo;
}

// Return on the untouched original means that the paste already made is the wanted one, so the
// popup closes and Return goes to the application instead of a second paste. If A is the original,
// this applies with A alone selected, but not with B, nor with A and B together.
bool SmartPasteCoordinator::handleReturnOnOriginal() {
    if (!m_didAllowOriginalPasteForSession || m_didRegisterMeaningfulInteraction || !m_originalPasteEntryID)
        return false;
    const QList<ClipboardEntry> selected = m_deps.history.selection().orderedSelectedEntries();
    if (selected.size() != 1 || selected.first().id() != *m_originalPasteEntryID)
        return false;
    if (!m_activeFrontmostApplication)
        return false;
    // The original stays in the document, so no later step of this session may undo it.
    m_didAllowOriginalPasteForSession = false;
    const std::optional<RunningApplication> target = m_activeFrontmostApplication;
    m_deps.popup.dismiss();
    MarkedKeyStrokes& strokes = m_deps.strokes;
    postToTargetAfterActivation(
        m_deps.workspace, m_deps.scheduler, target, strokeDelay, [&strokes] { strokes.postReturnKey(); },
        m_alive);
    return true;
}

// The flag also keeps a timeout from adding the original. The bundle identifier is still set here,
// since the session's values are reset only on a later turn after dismissal.
void SmartPasteCoordinator::recordCompletedPaste(const QList<ClipboardEntry>& entries) {
    m_didCompletePaste = true;
    m_usage.recordSmartPasteUsage(entries, m_activeFrontmostBundleIdentifier, m_deps.defaults);
}

// Reached through later(), so releasing the session does not destroy a callback that is still
// running. m_lastTriggeredAt is kept, because the minimum time between openings spans sessions.
void SmartPasteCoordinator::endPopupSession() {
    cancelAutoDismiss();
    m_popupSession.reset();
    m_activeFrontmostBundleIdentifier.reset();
    m_activeFrontmostApplication.reset();
    m_originalPasteEntryID.reset();
    m_didAllowOriginalPasteForSession = false;
    m_shouldPasteOriginalOnAutoDismiss = false;
    m_didCompletePaste = false;
    m_didRegisterMeaningfulInteraction = false;
}

} // namespace zelko
