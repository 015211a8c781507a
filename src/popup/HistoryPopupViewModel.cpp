/*
 * Runs the history popup from showing to dismissal: it sizes and places one window, routes keys
 * and clicks, and pastes the chosen entries into another application. A showing starts in show(),
 * which records the mode, the session and the application to return to, and ends in dismiss(),
 * which clears that state and tells the session. Pastes go through pasteEntries(), which picks a
 * text, mixed or file path; a successful write leads to performPasteShortcut(), which hides the
 * popup before the key stroke is sent. Delayed work holds a weak reference to m_alive and checks
 * it before touching the object. All of it belongs on the main thread.
 */
#include "popup/HistoryPopupViewModel.h"

#include "capture/ClipboardViewModel.h"
#include "foundation/AppLocaleState.h"
#include "foundation/Log.h"
#include "platform/KeyboardLayout.h"
#include "platform/Pasteboard.h"
#include "platform/PopupWindowHost.h"
#include "platform/ScreenList.h"
#include "platform/SyntheticKeyPoster.h"
#include "platform/UserDefaults.h"
#include "popup/MixedPasteDocument.h"
#include "popup/MultiPasteCoordinating.h"
#include "popup/PasteTargetStroke.h"
#include "popup/PopupAlertPresenter.h"
#include "popup/PopupCloudRefresher.h"
#include "popup/PopupCommandKeyHints.h"

namespace zelko {

namespace {

using Mode = HistoryPopupPresentationMode;

// An empty list counts as all files, because std::all_of is true when there is nothing to test.
// Callers therefore rule out an empty list first.
bool allFiles(const QList<ClipboardEntry>& entries) {
    return std::all_of(entries.cbegin(), entries.cend(), [](const auto& e) { return e.isFileEntry(); });
}

// Asked after allFiles() has said no, so a true result there means files and text together.
bool anyFile(const QList<ClipboardEntry>& entries) {
    return std::any_of(entries.cbegin(), entries.cend(), [](const auto& e) { return e.isFileEntry(); });
}

// Two names cross here: the backspace key becomes deleteKey, while the key called deleteKey
// becomes forwardDelete. Letters and digits end up as other and are told apart by the further
// fields that keyEvent() fills in.
PopupKey popupKey(quint32 keyCode) {
    switch (keyCode) {
    case KeyCodes::returnKey:
        return PopupKey::returnKey;
    case KeyCodes::keypadEnter:
        return PopupKey::enter;
    case KeyCodes::escape:
        return PopupKey::escape;
    case KeyCodes::tab:
        return PopupKey::tab;
    case KeyCodes::backspace:
        return PopupKey::deleteKey;
    case KeyCodes::deleteKey:
        return PopupKey::forwardDelete;
    case KeyCodes::left:
        return PopupKey::left;
    case KeyCodes::right:
        return PopupKey::right;
    case KeyCodes::down:
        return PopupKey::down;
    case KeyCodes::up:
        return PopupKey::up;
    default:
        return PopupKey::other;
    }
}

// In the program's windows Ctrl is Command, Super is Control and Alt is Option.
PopupModifiers popupModifiers(Qt::KeyboardModifiers modifiers) {
    PopupModifiers result;
    result.shift = modifiers.testFlag(Qt::ShiftModifier);
    result.command = modifiers.testFlag(Qt::ControlModifier);
    result.option = modifiers.testFlag(Qt::AltModifier);
    result.control = modifiers.testFlag(Qt::MetaModifier);
    return result;
}

} // namespace

// The window reference and the hints are taken from m_deps, not from the parameter, which has been
// moved from by then. Members are initialised in declaration order, so m_deps has to stay declared
// ahead of both.
HistoryPopupViewModel::HistoryPopupViewModel(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies)), m_window(m_deps.window),
      m_commandKeyHints(std::make_unique<PopupCommandKeyHints>(m_deps.scheduler)) {
    assertMainThread();
}

// The window belongs to the caller and can outlive this object, so the signal connections and the
// mouse-down callback, which captures this, are taken off it here. The timer and the event
// monitors hold callbacks into this object too and are removed for the same reason.
HistoryPopupViewModel::~HistoryPopupViewModel() {
    *m_alive = false;
    cancelAutoDismiss();
    removeEventMonitors();
    m_window.disconnect(this);
    m_window.setShouldActivateOnMouseDown({});
}

void HistoryPopupViewModel::setClipboardViewModel(ClipboardViewModel* viewModel) {
    m_clipboardViewModel = viewModel;
}

ClipboardViewModel* HistoryPopupViewModel::clipboardViewModel() const {
    return m_clipboardViewModel;
}

// Builds the panel ahead of the first showing, so that show() finds it ready. Does nothing without
// a clipboard view model or once a panel exists; show() builds the panel itself if this was not
// called.
void HistoryPopupViewModel::preparePanel() {
    if (m_hasPanel || !m_clipboardViewModel)
        return;
    // Sized as the standard popup shows, so that the view lays out what that showing will show.
    const QSizeF size = popup_preferences::preferredPanelSize(m_deps.defaults, Mode::standard, 0);
    // Just the size changes here; the place on screen is worked out by show().
    m_window.setFrame(QRectF(m_window.frame().topLeft(), size));
    makePanel();
}

QObject* HistoryPopupViewModel::commandKeyHintsObject() const {
    return m_commandKeyHints.get();
}

// MARK: Lifecycle

void HistoryPopupViewModel::show(Mode mode, ClipboardViewModel& viewModel, SmartPasteState smartPaste,
                                 FloatingPasteEntries floating,
                                 const std::shared_ptr<PopupSession>& session) {
    // Another caller's showing is over once this one begins.
    if (m_session.lock() != session)
        endSession();
    // The session is held weakly: its owner decides how long it lives, and the callbacks are
    // skipped once it is gone. Showing again with the same session does not report it as
    // dismissed.
    m_session = session;
    viewModel.startMonitor();

    // Limits remote fetches to one per cloudFetchInterval however often the popup is opened. The
    // first showing fetches, since no time has been stored yet. performPasteShortcut() fetches
    // without this limit and leaves the stored time alone.
    const Date now = m_deps.scheduler.now();
    if (!m_lastFetchTime || now - *m_lastFetchTime >= cloudFetchInterval) {
        m_lastFetchTime = now;
        if (m_deps.cloud)
            m_deps.cloud->fetchRemoteChanges();
    }

    // Smart Paste has already selected the entry it offers.
    if (mode != Mode::smartPaste)
        viewModel.selection().clearSelection();

    // These fields must be set before the size is computed and the panel is built: the preferred
    // size depends on the number of floating entries, and the mouse-down callback and key routing
    // read the mode.
    m_smartPasteAlreadyPastedEntryID = smartPaste.alreadyPastedEntryID;
    m_floatingPasteEntryID = floating.newestEntryID;
    m_floatingPasteEntryIDs = floating.entryIDs;
    m_presentationMode = mode;
    m_activeClipboardViewModel = &viewModel;

    // Popups share one window, so a resize left over from an earlier showing is dropped, and
    // automatic dismissal, which a resize turns off, works again.
    m_resizeSession.reset();
    m_pendingDisplayedPanelSize.reset();
    m_disablesAutomaticDismissAfterResize = false;
    if (m_hasPanel)
        m_window.setMovableByBackground(true);

    m_didAllowOriginalPasteForSmartPaste = smartPaste.didAllowOriginalPaste;
    m_smartPasteWillPasteOriginalOnAutoDismiss = smartPaste.willPasteOriginalOnAutoDismiss;

    // Floating Paste never took the keyboard, so there is nothing to give back.
    m_lastActiveApp = mode == Mode::floatingPaste ? std::nullopt : frontmostApplicationExcludingSelf();

    if (!m_hasPanel)
        makePanel();
    // Installing removes the earlier monitors first, so calling show() on a popup that is already
    // open does not leave two sets handling the same key.
    installEventMonitors();

    const QSizeF size =
        popup_preferences::preferredPanelSize(m_deps.defaults, mode, m_floatingPasteEntryIDs.size());
    m_window.setMinimumSize(popup_preferences::minimumPanelSize(mode));
    m_currentPanelSize = size;
    setDisplayedPanelSize(size);
    // The final size goes into the placement, because where the popup fits on a screen depends on
    // how large it is. The frame is then set once, with origin and size together.
    const QRectF sized(m_window.frame().topLeft(), size);
    const QPointF origin = popup_placement::popupOrigin(
        sized, popup_preferences::effectivePopupPosition(m_deps.defaults, mode), screenLayout());
    m_window.setFrame(QRectF(origin, size));
    m_window.setAlpha(1);

    // Here the window comes up without being activated, so the other application keeps the
    // keyboard for now. A delayed step takes the keyboard afterwards if the popup is still open in
    // this state.
    if (m_didAllowOriginalPasteForSmartPaste) {
        m_window.orderFront();
        scheduleSmartPasteReactivation();
    } else if (mode == Mode::fieldSense || mode == Mode::floatingPaste) {
        // The focused field of the other application keeps the keyboard.
        m_window.orderFront();
    } else {
        m_window.activate();
        m_window.orderFront();
    }

    setVisible(true);
    // Drops a timer left from an earlier showing, which would otherwise close this one early. A
    // caller that wants a timer therefore has to schedule it after show(), as showFloatingPaste()
    // does.
    cancelAutoDismiss();
    Q_EMIT presentationModeChanged();
    Q_EMIT floatingPasteEntriesChanged();
    Q_EMIT smartPasteStateChanged();
    Q_EMIT shown();
}

// Closes the popup whatever mode it is in, so a visible Floating Paste is dismissed here and not
// replaced by the standard popup.
void HistoryPopupViewModel::toggle() {
    if (m_isVisible) {
        dismiss();
        return;
    }
    if (m_clipboardViewModel)
        show(Mode::standard, *m_clipboardViewModel);
}

// Ends a showing in a fixed order: timers and input first, then the window, then the published
// state, and the session last. performPasteShortcut() calls this in the middle of a paste, so
// anything it needs from the fields cleared here has to be read beforehand.
void HistoryPopupViewModel::dismiss() {
    cancelAutoDismiss();
    m_resizeSession.reset();
    m_pendingDisplayedPanelSize.reset();
    m_window.setMovableByBackground(true);
    removeEventMonitors();
    if (m_deps.multiPaste)
        m_deps.multiPaste->dismissPendingRequest();
    m_window.orderOut();
    // In these two modes the application stored in m_lastActiveApp is activated explicitly; in the
    // others, dismissal just hides the window. The mode itself is not reset, so it still names the
    // last showing after this returns.
    if (m_presentationMode == Mode::smartPaste || m_presentationMode == Mode::floatingPaste)
        activateApplication(m_lastActiveApp);

    setVisible(false);
    setEditingEntryText(false);
    m_isShowingMenu = false;
    m_didAllowOriginalPasteForSmartPaste = false;
    m_smartPasteWillPasteOriginalOnAutoDismiss = false;
    m_smartPasteAlreadyPastedEntryID.reset();
    m_floatingPasteEntryID.reset();
    m_floatingPasteEntryIDs.clear();
    Q_EMIT smartPasteStateChanged();
    Q_EMIT floatingPasteEntriesChanged();

    // Comes last, so the session's callback finds the popup hidden and its state cleared, and may
    // open a new popup without having that undone here.
    endSession();
}

void HistoryPopupViewModel::endSession() {
    // The member is emptied before the callback runs. A callback that leads back into dismiss() or
    // show() then finds no session, and dismissal is reported once.
    const std::shared_ptr<PopupSession> session = std::exchange(m_session, {}).lock();
    if (session && session->dismissed)
        session->dismissed();
}

void HistoryPopupViewModel::reportInteraction() {
    // Locking keeps the session alive while its callback runs, even if the callback makes the
    // owner let go of it.
    if (const std::shared_ptr<PopupSession> session = m_session.lock(); session && session->interaction)
        session->interaction();
}

void HistoryPopupViewModel::reportMeaningfulInteraction() {
    if (const std::shared_ptr<PopupSession> session = m_session.lock();
        session && session->meaningfulInteraction)
        session->meaningfulInteraction();
}

void HistoryPopupViewModel::dismissAndOpenSettings(SettingsSection section) {
    dismiss();
    std::weak_ptr<bool> alive = m_alive;
    // The popup is closed at once and the settings open after a delay. The callback looks at
    // m_alive first, because this object may be destroyed in the meantime.
    m_deps.scheduler.schedule(settingsOpenDelay, [this, alive, section] {
        if (!alive.expired() && m_deps.openSettings)
            m_deps.openSettings(section);
    });
}

// Replaces a timer that is already running: after a call with 8 and then one with 3, the popup
// closes 3 seconds after the second call. Zero or a negative number just cancels. Once the user
// has begun a resize, no timer is set until the next show().
void HistoryPopupViewModel::scheduleAutoDismiss(double seconds) {
    cancelAutoDismiss();
    if (m_disablesAutomaticDismissAfterResize || !(seconds > 0))
        return;
    std::weak_ptr<bool> alive = m_alive;
    m_autoDismissWorkItem = m_deps.scheduler.schedule(seconds, [this, alive] {
        if (alive.expired())
            return;
        // The item has fired, so its handle is cleared before dismiss(), whose cancelAutoDismiss()
        // would otherwise try to cancel it.
        m_autoDismissWorkItem.reset();
        if (m_isVisible)
            dismiss();
    });
}

void HistoryPopupViewModel::cancelAutoDismiss() {
    if (m_autoDismissWorkItem)
        m_deps.scheduler.cancel(*m_autoDismissWorkItem);
    m_autoDismissWorkItem.reset();
}

// The scheduled item is not kept for cancelling, so the conditions are tested when it runs.
// dismiss() clears both the visible flag and m_didAllowOriginalPasteForSmartPaste, which keeps a
// popup closed in the meantime from being brought back.
void HistoryPopupViewModel::scheduleSmartPasteReactivation() {
    std::weak_ptr<bool> alive = m_alive;
    m_deps.scheduler.schedule(smartPasteReactivationDelay, [this, alive] {
        if (alive.expired())
            return;
        if (m_isVisible && m_presentationMode == Mode::smartPaste && m_didAllowOriginalPasteForSmartPaste &&
            m_hasPanel)
            activateProgramAndMakeKey();
    });
}

void HistoryPopupViewModel::activateProgramAndMakeKey() {
    m_window.activate();
    m_window.orderFront();
}

// A click is what gives the keyboard to a popup that was shown without it. Floating Paste is left
// out here and takes the keyboard through focusFloatingPastePanel() instead.
void HistoryPopupViewModel::handlePointerInteraction() {
    reportInteraction();
    reportMeaningfulInteraction();
    if ((m_presentationMode == Mode::fieldSense || m_didAllowOriginalPasteForSmartPaste) && m_hasPanel &&
        !m_window.isKey())
        activateProgramAndMakeKey();
}

void HistoryPopupViewModel::focusFloatingPastePanel() {
    if (m_presentationMode != Mode::floatingPaste || !m_hasPanel || m_window.isKey())
        return;
    // The frontmost application has to be read before the activation below, after which it could
    // be this program. If none is found, the one stored earlier stays. dismiss() and
    // performPasteShortcut() later use it as the place to return to.
    if (auto frontmost = frontmostApplicationExcludingSelf())
        m_lastActiveApp = std::move(frontmost);
    activateProgramAndMakeKey();
}

// Gives no application when this program is itself in front, so the popup never records itself as
// the target of a paste.
std::optional<RunningApplication> HistoryPopupViewModel::frontmostApplicationExcludingSelf() const {
    auto frontmost = m_deps.workspace.frontmostApplication();
    if (!frontmost || frontmost->processIdentifier == m_deps.ownProcessId)
        return std::nullopt;
    return frontmost;
}

void HistoryPopupViewModel::activateApplication(const std::optional<RunningApplication>& application) {
    if (!application)
        return;
    // Nothing waits for it: the desktop finishes the activation in its own time.
    [](Workspace& workspace, RunningApplication target) -> QCoro::Task<> {
        // The lambda captures nothing on purpose. Its closure is gone at the end of the statement
        // while the coroutine may still be suspended, so what it needs is passed as parameters,
        // which live in the coroutine's own frame; the target is a copy there.
        co_await workspace.activate(std::move(target));
    }(m_deps.workspace, *application);
}

// Must run once: a second call would connect the signals again and handle each click or loss of
// focus twice. Callers check m_hasPanel, which is set at the top so that code run by buildContent
// already sees a panel.
void HistoryPopupViewModel::makePanel() {
    m_hasPanel = true;
    std::weak_ptr<bool> alive = m_alive;
    // A press in Floating Paste reaches the content but never takes the keyboard.
    m_window.setShouldActivateOnMouseDown(
        [this, alive] { return alive.expired() || m_presentationMode != Mode::floatingPaste; });
    connect(&m_window, &PopupWindowHost::pointerInteraction, this, [this, alive] {
        m_deps.scheduler.post([this, alive] {
            if (!alive.expired())
                handlePointerInteraction();
        });
    });
    connect(&m_window, &PopupWindowHost::resignedKey, this, [this, alive] {
        m_deps.scheduler.post([this, alive] {
            // Hiding the window also takes its keyboard: a hidden popup is not dismissed again.
            if (alive.expired() || !m_isVisible)
                return;
            // Losing the keyboard closes the popup except in three cases: a choice opened from the
            // popup is on screen, the user has resized it, or it is Floating Paste, which normally
            // does not have the keyboard in the first place.
            if (!m_isPresentingTransientModal && !m_disablesAutomaticDismissAfterResize &&
                m_presentationMode != Mode::floatingPaste)
                dismiss();
        });
    });
    if (m_deps.buildContent)
        m_deps.buildContent(*this);
}

PopupScreenLayout HistoryPopupViewModel::screenLayout() const {
    PopupScreenLayout layout;
    layout.screens = m_deps.screens.screens();
    // Stops at the first screen marked primary, so a second one with the same mark is ignored. If
    // none is marked, primaryIndex is left as the new layout had it.
    for (qsizetype i = 0; i < layout.screens.size() && !layout.primaryIndex; ++i) {
        if (layout.screens[i].isPrimary)
            layout.primaryIndex = i;
    }
    layout.pointer = m_deps.screens.pointerLocation();
    return layout;
}

// Like the setters below, it emits just on a real change, so dismissing a hidden popup does not
// announce its visibility again.
void HistoryPopupViewModel::setVisible(bool visible) {
    if (m_isVisible == visible)
        return;
    m_isVisible = visible;
    Q_EMIT isVisibleChanged();
}

void HistoryPopupViewModel::setDisplayedPanelSize(QSizeF size) {
    // QSizeF compares with a small tolerance, so sizes that differ by rounding alone do not make
    // the view lay itself out again.
    if (m_displayedPanelSize == size)
        return;
    m_displayedPanelSize = size;
    Q_EMIT displayedPanelSizeChanged();
}

void HistoryPopupViewModel::setPresentingTransientModal(bool presenting) {
    if (m_isPresentingTransientModal == presenting)
        return;
    m_isPresentingTransientModal = presenting;
    Q_EMIT isPresentingTransientModalChanged();
}

void HistoryPopupViewModel::setEditingEntryText(bool editing) {
    if (m_isEditingEntryText == editing)
        return;
    m_isEditingEntryText = editing;
    Q_EMIT isEditingEntryTextChanged();
}

// The counter goes up on every call, even when the selection stayed where it was, for instance at
// the end of the list, so observers can react to the key press itself.
void HistoryPopupViewModel::bumpNavigationRevision() {
    ++m_keyboardNavigationRevision;
    Q_EMIT keyboardNavigationRevisionChanged();
}

bool HistoryPopupViewModel::isPopupVisibleInOtherMode() const {
    return m_isVisible && m_presentationMode != Mode::floatingPaste;
}

void HistoryPopupViewModel::showFloatingPaste(const QUuid& newestEntryID, const QList<QUuid>& entryIDs,
                                              int visibleSeconds) {
    if (!m_clipboardViewModel)
        return;
    show(Mode::floatingPaste, *m_clipboardViewModel, {}, FloatingPasteEntries{newestEntryID, entryIDs});
    // Has to follow show(), which cancels automatic dismissal as its last step before the signals.
    scheduleAutoDismiss(visibleSeconds);
}

// MARK: Keyboard and pointer

void HistoryPopupViewModel::installEventMonitors() {
    removeEventMonitors();
    std::weak_ptr<bool> alive = m_alive;
    // The two local monitors answer at once because their result is needed on the spot. A modifier
    // change is reported as not handled, while a key press returns what the route decided.
    m_commandKeyMonitor = m_deps.monitors.addLocalMonitor(InputEvent::Type::modifiersChanged,
                                                          [this, alive](const InputEvent& event) {
                                                              if (!alive.expired())
                                                                  handleFlagsChanged(event);
                                                              return false;
                                                          });
    m_escMonitor =
        m_deps.monitors.addLocalMonitor(InputEvent::Type::keyDown, [this, alive](const InputEvent& event) {
            return !alive.expired() && handleKeyDown(event);
        });
    m_globalMonitor = m_deps.monitors.addGlobalMonitor(
        InputEvent::Type::keyDown | InputEvent::Type::leftMouseDown | InputEvent::Type::rightMouseDown,
        [this, alive](const InputEvent& event) {
            // A global event needs no answer, so it is handed to the scheduler with its own copy
            // of the event, and the object is checked again when the work runs.
            m_deps.scheduler.post([this, alive, event] {
                if (!alive.expired())
                    handleGlobalEvent(event);
            });
        });
}

// Safe to repeat: a token of 0 means that no monitor is installed, and each token is set back to 0
// after removal. The shortcut hints are hidden as well, since no later modifier change would reach
// them.
void HistoryPopupViewModel::removeEventMonitors() {
    for (EventMonitors::Token* token : {&m_escMonitor, &m_commandKeyMonitor}) {
        if (*token)
            m_deps.monitors.removeMonitor(*token);
        *token = 0;
    }
    m_commandKeyHints->hide();
    if (m_globalMonitor)
        m_deps.monitors.removeMonitor(m_globalMonitor);
    m_globalMonitor = 0;
}

PopupKeyEvent HistoryPopupViewModel::keyEvent(const InputEvent& event) const {
    PopupKeyEvent result;
    result.key = popupKey(event.keyCode);
    result.modifiers = popupModifiers(event.modifiers);
    // Depends on the codes from digit1 to digit9 being consecutive: the code digit1 + 2 gives 2 +
    // 1 = 3. The 0 key is outside the range and leaves topRowDigit at its default.
    if (event.keyCode >= KeyCodes::digit1 && event.keyCode <= KeyCodes::digit9)
        result.topRowDigit = int(event.keyCode - KeyCodes::digit1) + 1;
    // Compared with the layout's own key code, the same one postSyntheticCommandV() sends, so the
    // paste letter is found on layouts that put it elsewhere.
    result.isPasteLetterKey = event.keyCode == pasteKeyCode(m_deps.keyboardLayout);
    result.charactersIgnoringModifiers = event.charactersIgnoringModifiers;
    return result;
}

// Takes a fresh snapshot for each event, because one key press can change the mode, the selection
// or the pending options that the next press is judged by. Without a coordinator or an active
// history, the related fields keep their defaults, and an unset Escape preference counts as false.
PopupKeyContext HistoryPopupViewModel::keyContext() const {
    PopupKeyContext context;
    context.mode = m_presentationMode;
    if (m_deps.multiPaste) {
        context.hasPendingOptions = m_deps.multiPaste->hasPendingRequest();
        context.selectedOptionIsCustomSeparator =
            m_deps.multiPaste->selectedKeyboardOption() == MultiPasteKeyboardOption::pasteAllCustom;
    }
    context.isEditingEntryText = m_isEditingEntryText;
    context.isShowingMenu = m_isShowingMenu;
    context.disablesAutomaticDismissAfterResize = m_disablesAutomaticDismissAfterResize;
    context.floatingPasteDismissesWithEscape =
        m_deps.defaults.boolValue(QString::fromLatin1(popup_keys::floatingPasteDismissesWithEscapeKey))
            .value_or(false);
    if (m_activeClipboardViewModel)
        context.selectedEntryCount = m_activeClipboardViewModel->selection().selectedEntryIDs().size();
    return context;
}

void HistoryPopupViewModel::handleFlagsChanged(const InputEvent& event) {
    if (popup_keys::hintsFollowModifiers(keyContext()))
        m_commandKeyHints->update(popupModifiers(event.modifiers));
    else
        m_commandKeyHints->hide();
}

bool HistoryPopupViewModel::handleKeyDown(const InputEvent& event) {
    const PopupKeyRoute route = popup_keys::routeKeyDown(keyContext(), keyEvent(event));
    runKeyActions(route);
    return route.consumed;
}

// Carries out the actions in the order the route lists them. Each step checks that the object it
// acts on exists, so a missing history or coordinator skips that action and the rest still run.
void HistoryPopupViewModel::runKeyActions(const PopupKeyRoute& route) {
    using Kind = PopupKeyAction::Kind;
    MultiPasteCoordinating* multi = m_deps.multiPaste;
    for (const PopupKeyAction& action : route.actions) {
        ClipboardViewModel* history = m_activeClipboardViewModel;
        switch (action.kind) {
        case Kind::hideHints:
            m_commandKeyHints->hide();
            break;
        case Kind::interaction:
            reportInteraction();
            break;
        case Kind::meaningfulInteraction:
            reportMeaningfulInteraction();
            break;
        case Kind::dismiss:
            dismiss();
            break;
        case Kind::returnKeyGate:
            // When the session's callback returns true, it has dealt with the Return key itself.
            // Leaving the method, not just the switch, drops the remaining actions of the route,
            // such as a paste listed after the gate.
            if (const std::shared_ptr<PopupSession> session = m_session.lock();
                session && session->returnKeyBeforePaste && session->returnKeyBeforePaste())
                return;
            break;
        case Kind::pasteSelection:
            if (history)
                pasteEntries(history->selection().orderedSelectedEntries(), *history, action.pasteMode,
                             QStringLiteral("\n"), true);
            break;
        case Kind::moveSelection:
            if (history)
                history->selection().moveSelection(action.value, action.extending);
            bumpNavigationRevision();
            break;
        case Kind::selectDisplayedEntry:
            if (history) {
                const QList<ClipboardEntry> displayed = history->displayedEntries();
                // The value counts from 1: with five entries shown, 3 selects index 2, and 6 does
                // nothing. Values below 1 are not tested here, so the route has to supply at least
                // 1.
                if (action.value <= displayed.size()) {
                    history->selection().selectEntry(displayed[action.value - 1].id());
                    bumpNavigationRevision();
                }
            }
            break;
        case Kind::togglePin:
            if (history)
                history->togglePinForSelection();
            break;
        case Kind::dismissOptions:
            if (multi)
                multi->dismissPendingRequest();
            break;
        case Kind::appendSeparatorLineBreak:
            if (multi) {
                // Adds to the separator already entered, so ", " becomes ", " followed by a line
                // break. The custom option is selected as well, so that confirming next uses this
                // separator.
                multi->setCustomSeparator(multi->customSeparator() + QLatin1Char('\n'));
                multi->setSelectedKeyboardOption(MultiPasteKeyboardOption::pasteAllCustom);
            }
            break;
        case Kind::confirmOptions:
            if (multi)
                multi->confirmSelection(action.extending);
            break;
        case Kind::moveOptionSelection:
            if (multi)
                multi->moveSelection(action.value);
            break;
        case Kind::selectOption:
            if (multi)
                multi->selectOptionAtIndex(action.value);
            break;
        }
    }
}

void HistoryPopupViewModel::handleGlobalEvent(const InputEvent& event) {
    if (!m_hasPanel)
        return;
    PopupGlobalEvent global;
    switch (event.type) {
    case InputEvent::Type::keyDown:
        global.kind = PopupGlobalEvent::Kind::keyDown;
        break;
    case InputEvent::Type::leftMouseDown:
        global.kind = PopupGlobalEvent::Kind::leftMouseDown;
        break;
    case InputEvent::Type::rightMouseDown:
        global.kind = PopupGlobalEvent::Kind::rightMouseDown;
        break;
    default:
        return;
    }
    global.key = keyEvent(event);
    // Tells the routing whether a click landed on the popup or beside it. The pointer is read when
    // the event is handled, in the same coordinates as the window frame.
    global.pointerInsidePanel = m_window.frame().contains(m_deps.screens.pointerLocation());
    if (popup_keys::routeGlobalEvent(keyContext(), global))
        dismiss();
}

// MARK: Pasting

void HistoryPopupViewModel::pasteEntryWithID(const QString& id, bool plainText) {
    // Falls back to the main history when the popup has not been shown yet and no history is
    // active.
    ClipboardViewModel* history =
        m_activeClipboardViewModel ? m_activeClipboardViewModel : m_clipboardViewModel;
    if (!history)
        return;
    const QUuid uuid(id);
    for (const ClipboardEntry& entry : history->entries()) {
        // Deleted entries can still be in the list and are passed over. The loop ends with the
        // first match, which matters because a paste can move that entry to the top of the history
        // being walked.
        if (entry.id() == uuid && !entry.isDeleted()) {
            pasteEntry(entry, *history, plainText ? PasteMode::plainText : PasteMode::standard);
            return;
        }
    }
}

// An entry inside a selection of several stands for the whole selection. With A and B selected,
// pasting B pastes both in selection order, while pasting C pastes C alone.
void HistoryPopupViewModel::pasteEntry(const ClipboardEntry& entry, ClipboardViewModel& viewModel,
                                       PasteMode mode) {
    const QList<ClipboardEntry> selection = viewModel.selection().orderedSelectedEntries();
    const bool inSelection = std::any_of(selection.cbegin(), selection.cend(),
                                         [&](const ClipboardEntry& e) { return e.id() == entry.id(); });
    if (selection.size() > 1 && inSelection)
        pasteEntries(selection, viewModel, mode, QStringLiteral("\n"), true);
    else
        pasteEntries({entry}, viewModel, mode, QStringLiteral("\n"), true);
}

void HistoryPopupViewModel::pasteEntries(const QList<ClipboardEntry>& entries, ClipboardViewModel& viewModel,
                                         PasteMode mode, const QString& separator, bool optionsAllowed) {
    if (entries.isEmpty())
        return;
    // Several entries first raise the question of how to paste them, and nothing is written yet.
    // Passing optionsAllowed as false skips the question, which is how a paste with the choice
    // already made avoids asking again. Without a coordinator the entries are pasted straight
    // away.
    if (entries.size() > 1 && optionsAllowed && m_deps.multiPaste) {
        MultiPasteRequest request{QUuid::createUuid(), entries, mode, &viewModel, this};
        m_deps.multiPaste->setPendingRequest(
            std::move(request), MultiPasteKeyboardOption::pasteStack,
            m_deps.defaults.stringValue(lastCustomPasteSeparatorKey).value_or(QString()));
        // The choice may take the keyboard from the popup. This flag stops the resulting loss of
        // focus from dismissing it.
        setPresentingTransientModal(true);
        return;
    }
    // The order of the tests matters: anyFile() is also true for files alone, so the pure file
    // case has to be taken out first.
    if (allFiles(entries))
        pasteFiles(entries, viewModel, separator);
    else if (anyFile(entries))
        pasteMixed(entries, viewModel, mode, separator);
    else
        pasteTexts(entries, viewModel, mode, separator);
}

namespace {

// Only a paste of several entries with "add pasted items to the history" turned off keeps its
// write out of the history.
bool shouldSuppressMultiPasteCapture(const UserDefaults& defaults, const QList<ClipboardEntry>& entries) {
    // The preference is optional, and an unset one is not equal to false, so captures go on by
    // default. Three entries with the preference set to false give true; one entry gives false
    // whatever is stored.
    return entries.size() > 1 &&
           defaults.boolValue(HistoryPopupViewModel::multiSelectAddsPastedItemsToHistoryKey) == false;
}

} // namespace

void HistoryPopupViewModel::pasteTexts(const QList<ClipboardEntry>& entries, ClipboardViewModel& viewModel,
                                       PasteMode mode, const QString& separator) {
    const QString joined = ClipboardPasteboardWriter::joinedPasteText(entries, separator, mode);
    // The shortcut is sent only after the clipboard write has succeeded; otherwise the target
    // would paste what was there before. After a failed write the popup stays open with the alert,
    // and the selection is cleared in both cases.
    if (!viewModel.ownWrites().writeText(
            joined, {}, {.skipsTextCapture = shouldSuppressMultiPasteCapture(m_deps.defaults, entries)})) {
        showFailureAlert(appLocalizedString(QStringLiteral("Unable to paste the selected text.")));
    } else {
        finishPasteWrite(entries, viewModel);
        performPasteShortcut(textPasteDelay);
    }
    viewModel.selection().clearSelection();
}

void HistoryPopupViewModel::pasteMixed(const QList<ClipboardEntry>& entries, ClipboardViewModel& viewModel,
                                       PasteMode mode, const QString& separator) {
    const auto payload = viewModel.ownWrites().prepareMixedPaste(entries, mode, separator);
    if (!payload) {
        // Nothing has been written at this point, so the method returns early and the selection
        // stays as it was. A refused write further down does clear it.
        showFailureAlert(appLocalizedString(QStringLiteral("Unable to prepare text + files.")));
        return;
    }
    const MixedPasteDocument document = MixedPasteDocument::from(*payload, mode, separator);
    QList<std::pair<QString, QByteArray>> forms;
    // HTML goes along as an extra form when the document has one. The plain text is written in
    // either case, for targets that do not read HTML.
    if (document.html)
        forms.append({PasteboardType::html, *document.html});
    if (!viewModel.ownWrites().writeText(
            document.plainText, forms,
            {.skipsTextCapture = shouldSuppressMultiPasteCapture(m_deps.defaults, entries)})) {
        showFailureAlert(appLocalizedString(QStringLiteral("Target app does not support text + files.")));
    } else {
        finishPasteWrite(entries, viewModel);
        performPasteShortcut(filePasteDelay);
    }
    viewModel.selection().clearSelection();
}

void HistoryPopupViewModel::pasteFiles(const QList<ClipboardEntry>& entries, ClipboardViewModel& viewModel,
                                       const QString& separator) {
    // All files are checked before anything is written, so a paste is never partly done: if the
    // second of three is missing, the clipboard is left alone and the alert concerns that file.
    for (const ClipboardEntry& entry : entries) {
        if (!viewModel.fileURL(entry)) {
            showFailureAlert(FileCapture::missingFileMessage(entry));
            return;
        }
    }
    switch (viewModel.ownWrites().writeFiles(entries, separator)) {
    case OwnClipboardWrites::FileWrite::unprepared:
        showFailureAlert(
            appLocalizedString(QStringLiteral("Unable to prepare the selected files for paste.")));
        return;
    case OwnClipboardWrites::FileWrite::refused:
        showFailureAlert(appLocalizedString(QStringLiteral("Unable to paste the selected files.")));
        break;
    case OwnClipboardWrites::FileWrite::written:
        finishPasteWrite(entries, viewModel);
        performPasteShortcut(filePasteDelay);
        break;
    }
    viewModel.selection().clearSelection();
}

// Has to run before performPasteShortcut(), whose dismiss() lets go of the session, after which
// pasteCompleted could no longer be called.
void HistoryPopupViewModel::finishPasteWrite(const QList<ClipboardEntry>& entries,
                                             ClipboardViewModel& viewModel) {
    // A single pasted entry moves to the top of the history. Several keep their places, so pasting
    // a selection does not reorder the list.
    if (entries.size() == 1)
        viewModel.moveEntriesToTop({entries.first().id()}, false);
    viewModel.saveNow();
    if (const std::shared_ptr<PopupSession> session = m_session.lock(); session && session->pasteCompleted)
        session->pasteCompleted(entries);
    viewModel.floatingPaste().waitOutOwnPaste();
}

void HistoryPopupViewModel::performPasteShortcut(double delay) {
    if (m_deps.cloud)
        m_deps.cloud->fetchRemoteChanges();
    if (m_deps.suppressPopupTriggers)
        m_deps.suppressPopupTriggers(popupTriggerSuppression);
    Q_EMIT pasteShortcutStarted();

    // The target and the session are copied into locals because dismiss() below gives up the
    // session and changes which application is in front.
    std::optional<RunningApplication> target = m_lastActiveApp;
    if (m_presentationMode == Mode::floatingPaste) {
        // Floating Paste never took the keyboard: the frontmost application is the target.
        if (auto frontmost = frontmostApplicationExcludingSelf())
            target = std::move(frontmost);
    }
    const std::shared_ptr<PopupSession> session = m_session.lock();
    // In this case the session may replace the usual delay; an empty answer keeps the one passed
    // in. The call has to come before dismiss(), which clears the flag tested here.
    if (m_presentationMode == Mode::smartPaste && m_didAllowOriginalPasteForSmartPaste && session &&
        session->willPerformPasteShortcut) {
        if (const auto override = session->willPerformPasteShortcut())
            delay = *override;
    }
    dismiss();
    // The paste goes to the target only once it has the keyboard; the delay is a minimum.
    postToTargetAfterActivation(
        m_deps.workspace, m_deps.scheduler, std::move(target), delay, [this] { postSyntheticCommandV(); },
        m_alive);
}

// Reports whether the stroke was posted. By this time the entries are on the clipboard and the
// popup is hidden, so on failure a toast tells the user to paste by hand.
bool HistoryPopupViewModel::postSyntheticCommandV() {
    if (m_deps.keyPoster.postPaste(pasteKeyCode(m_deps.keyboardLayout)))
        return true;
    qCWarning(lcPopup, "The paste shortcut could not be posted: synthetic keys are not available");
    ClipboardViewModel* history =
        m_activeClipboardViewModel ? m_activeClipboardViewModel : m_clipboardViewModel;
    if (history) {
        history->toast().show(ClipboardToastMessage{
            QUuid::createUuid(),
            appLocalizedString(QStringLiteral(
                "Couldn't send Ctrl+V to the app. The item is on the clipboard: paste it with Ctrl+V.")),
            ClipboardToastMessage::Style::warning});
    }
    return false;
}

QCoro::Task<> HistoryPopupViewModel::openEntry(const ClipboardEntry& entry, ClipboardViewModel& viewModel) {
    const std::weak_ptr<bool> alive = m_alive;
    // Read before the first co_await, so that nothing after it depends on the entry reference,
    // which the caller may no longer keep alive.
    const bool isFile = entry.isFileEntry();
    bool opened = false;
    if (isFile)
        opened = co_await viewModel.opener().openFile(entry);
    else
        opened = co_await viewModel.opener().openLink(entry);
    // This object may be destroyed while the desktop answers, so its members are not touched until
    // this check has passed.
    if (alive.expired())
        co_return;
    if (opened) {
        if (m_isVisible) // it may have been dismissed while the desktop answered
            dismiss();
        co_return;
    }
    showFailureAlert(
        appLocalizedString(isFile ? QStringLiteral("Unable to open this file in its default app.")
                                  : QStringLiteral("Unable to open this link in your default browser.")),
        QStringLiteral("Open failed"));
}

// Copying leaves the popup open and the selection unchanged. If it fails for files alone, the
// writer supplies a more specific message.
void HistoryPopupViewModel::copySelectedEntries(const QList<ClipboardEntry>& entries,
                                                ClipboardViewModel& viewModel) {
    if (entries.isEmpty() || viewModel.ownWrites().copyEntriesToPasteboard(entries))
        return;
    showFailureAlert(allFiles(entries)
                         ? viewModel.ownWrites().copyFailureMessage(entries)
                         : appLocalizedString(QStringLiteral("Unable to copy the selected items.")));
}

// The title is looked up for translation here, while the message has to arrive translated already.
// An empty title becomes "Paste failed".
void HistoryPopupViewModel::showFailureAlert(const QString& message, const QString& title) {
    const QString key = title.isEmpty() ? QStringLiteral("Paste failed") : title;
    m_deps.alerts.showWarning(appLocalizedString(key), message);
}

// MARK: Resizing

void HistoryPopupViewModel::beginResize(HistoryPopupResizeCorner corner, const QPointF& pointer) {
    if (!m_hasPanel || m_resizeSession)
        return;
    // Set before the interaction is reported, so a session callback that asks for a new timer is
    // ignored. It stays set after the drag ends, and the popup keeps open until it is dismissed
    // explicitly; show() clears it.
    m_disablesAutomaticDismissAfterResize = true;
    cancelAutoDismiss();
    handlePointerInteraction();
    // Otherwise the same drag would move the window as well as resize it. endResize() and
    // dismiss() turn moving on again.
    m_window.setMovableByBackground(false);
    PopupResizeSession session;
    session.corner = corner;
    session.startFrame = m_window.frame();
    session.startContentSize = session.startFrame.size();
    session.startMouseLocation = pointer;
    session.lastDisplayedAt = m_deps.scheduler.now().secondsSinceReferenceDate();
    m_resizeSession = session;
}

void HistoryPopupViewModel::updateResize(const QPointF& pointer) {
    if (!m_hasPanel || !m_resizeSession)
        return;
    const QRectF frame = m_window.frame();
    // The rate comes from the screen that holds the centre of the window and is passed on for
    // timing the redraws. It stays 0 when the centre lies on no screen.
    double refreshRate = 0;
    for (const ScreenDescription& screen : m_deps.screens.screens()) {
        if (screen.frame.contains(frame.center())) {
            refreshRate = screen.refreshRate;
            break;
        }
    }
    const auto step =
        m_resizeSession->update(pointer, popup_preferences::minimumPanelSize(m_presentationMode), refreshRate,
                                m_deps.scheduler.now().secondsSinceReferenceDate());
    // The window frame follows each pointer move, while the view's size is updated just when a
    // redraw is due. The newest size is kept here in any case, so endResize() can finish with it
    // even if the last redraws were left out.
    m_currentPanelSize = step.contentSize;
    m_window.setFrame(step.frame);
    if (step.redrawDue)
        scheduleDisplayedPanelSizeUpdate(step.contentSize);
}

// Merges sizes that arrive faster than the posted work runs: widths 400, 410 and 420 before it
// runs lead to one update, to 420. The flag is cleared by the posted work, which runs even when
// the drag has ended.
void HistoryPopupViewModel::scheduleDisplayedPanelSizeUpdate(QSizeF size) {
    m_pendingDisplayedPanelSize = size;
    if (m_isResizeDisplayUpdateScheduled)
        return;
    m_isResizeDisplayUpdateScheduled = true;
    std::weak_ptr<bool> alive = m_alive;
    m_deps.scheduler.post([this, alive] {
        if (alive.expired())
            return;
        m_isResizeDisplayUpdateScheduled = false;
        // A drag may end between posting and running. The size set by endResize() must then stand,
        // so a late update is dropped.
        if (m_resizeSession && m_pendingDisplayedPanelSize)
            setDisplayedPanelSize(*m_pendingDisplayedPanelSize);
        m_pendingDisplayedPanelSize.reset();
    });
}

void HistoryPopupViewModel::endResize() {
    if (!m_resizeSession)
        return;
    const bool changed = m_resizeSession->didChangeSize;
    m_resizeSession.reset();
    m_pendingDisplayedPanelSize.reset();
    m_window.setMovableByBackground(true);
    setDisplayedPanelSize(m_currentPanelSize);
    // Pressing a corner and letting go without changing the size saves nothing and shows no toast.
    if (!changed)
        return;
    // The result says whether the size was stored for all popups or just for the current mode, and
    // the message follows it. Saving does not depend on an active history, but the toast does.
    const bool all =
        popup_preferences::savePreferredPanelSize(m_deps.defaults, m_presentationMode, m_currentPanelSize);
    if (!m_activeClipboardViewModel)
        return;
    const QString text = all ? appLocalizedString(QStringLiteral("Preferred size saved for all popups."))
                             : appLocalizedString(QStringLiteral("Preferred size saved for %1."))
                                   .arg(popup_preferences::title(m_presentationMode));
    m_activeClipboardViewModel->toast().show(
        ClipboardToastMessage{QUuid::createUuid(), text, ClipboardToastMessage::Style::confirmation});
}

} // namespace zelko
