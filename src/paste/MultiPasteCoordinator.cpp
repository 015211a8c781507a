#include "paste/MultiPasteCoordinator.h"

#include "capture/ClipboardViewModel.h"
#include "foundation/AppLocaleState.h"
#include "foundation/Log.h"
#include "paste/MarkedKeyStrokes.h"
#include "paste/PopupTriggerSuppression.h"
#include "platform/AccessibilityProbe.h"
#include "platform/UserDefaults.h"
#include "popup/HistoryPopupViewModel.h"
#include "popup/PasteTargetStroke.h"

namespace zelko {

namespace {

using Option = MultiPasteKeyboardOption;

// Ctrl with any of Shift, Alt and Super steps the stack (Ctrl+Shift+V is a terminal's paste).
QList<Qt::KeyboardModifiers> pasteStackModifierCombinations() {
    QList<Qt::KeyboardModifiers> combinations;
    for (int bits = 0; bits < 8; ++bits) {
        Qt::KeyboardModifiers modifiers = Qt::ControlModifier;
        modifiers.setFlag(Qt::ShiftModifier, bits & 1);
        modifiers.setFlag(Qt::AltModifier, bits & 2);
        modifiers.setFlag(Qt::MetaModifier, bits & 4);
        combinations.append(modifiers);
    }
    return combinations;
}

MultiPasteAction actionForOption(Option option, const QString& customSeparator) {
    switch (option) {
    case Option::pasteStack:
        return MultiPasteAction::pasteStack();
    case Option::pasteAllNoSeparator:
        return MultiPasteAction::pasteAll(std::nullopt);
    case Option::pasteAllComma:
        return MultiPasteAction::pasteAll(QStringLiteral(", "));
    case Option::pasteAllSpace:
        return MultiPasteAction::pasteAll(QStringLiteral(" "));
    case Option::pasteAllLineBreak:
        return MultiPasteAction::pasteAll(QStringLiteral("\n"));
    case Option::pasteAllCustom:
        return MultiPasteAction::pasteAll(customSeparator);
    }
    return MultiPasteAction::pasteStack();
}

} // namespace

QList<MultiPasteKeyboardOption> availableOptions(const MultiPasteRequest&) {
    return {Option::pasteStack,    Option::pasteAllNoSeparator, Option::pasteAllComma,
            Option::pasteAllSpace, Option::pasteAllLineBreak,   Option::pasteAllCustom};
}

// MARK: PasteStackController

std::optional<ClipboardEntry> PasteStackController::next() {
    if (m_nextIndex < m_entries.size()) {
        ClipboardEntry entry = m_entries[m_nextIndex];
        ++m_nextIndex;
        if (m_nextIndex >= m_entries.size())
            clear();
        return entry;
    }
    clear();
    return std::nullopt;
}

QList<ClipboardEntry> PasteStackController::remaining() const {
    if (m_nextIndex >= m_entries.size())
        return {};
    return m_entries.mid(m_nextIndex);
}

// MARK: The options

MultiPasteCoordinator::MultiPasteCoordinator(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies)) {}

MultiPasteCoordinator::~MultiPasteCoordinator() {
    *m_alive = false;
    if (m_eventTap)
        m_deps.interceptor.removeTap(m_eventTap);
}

void MultiPasteCoordinator::setPendingRequest(MultiPasteRequest request, MultiPasteKeyboardOption selected,
                                              const QString& customSeparator) {
    m_pendingRequest = std::move(request);
    Q_EMIT pendingRequestChanged();
    setSelected(selected);
    setCustomSeparator(customSeparator);
}

void MultiPasteCoordinator::clearRequest() {
    m_pendingRequest.reset();
    Q_EMIT pendingRequestChanged();
    setSelected(std::nullopt);
    setCustomSeparator(QString());
}

void MultiPasteCoordinator::dismissPendingRequest() {
    if (m_pendingRequest && m_pendingRequest->popupViewModel)
        m_pendingRequest->popupViewModel->setPresentingTransientModal(false);
    clearRequest();
}

void MultiPasteCoordinator::setSelected(std::optional<MultiPasteKeyboardOption> option) {
    m_selectedKeyboardOption = option;
    Q_EMIT selectedKeyboardOptionChanged();
}

void MultiPasteCoordinator::setSelectedKeyboardOption(MultiPasteKeyboardOption option) {
    setSelected(option);
}

void MultiPasteCoordinator::setCustomSeparator(const QString& separator) {
    if (m_customSeparator == separator)
        return;
    m_customSeparator = separator;
    Q_EMIT customSeparatorChanged();
}

void MultiPasteCoordinator::selectOption(MultiPasteKeyboardOption option) {
    if (m_pendingRequest && availableOptions(*m_pendingRequest).contains(option))
        setSelected(option);
}

void MultiPasteCoordinator::selectOptionValue(int option) {
    if (option >= int(Option::pasteStack) && option <= int(Option::pasteAllCustom))
        selectOption(Option(option));
}

void MultiPasteCoordinator::selectOptionAtIndex(int index) {
    if (!m_pendingRequest)
        return;
    const auto options = availableOptions(*m_pendingRequest);
    if (index >= 0 && index < options.size())
        setSelected(options[index]);
}

void MultiPasteCoordinator::moveSelection(int offset) {
    if (!m_pendingRequest)
        return;
    const auto options = availableOptions(*m_pendingRequest);
    const qsizetype count = options.size();
    const qsizetype current =
        m_selectedKeyboardOption ? std::max<qsizetype>(0, options.indexOf(*m_selectedKeyboardOption)) : 0;
    const qsizetype next = ((current + offset) % count + count) % count;
    setSelected(options[next]);
}

QVariantList MultiPasteCoordinator::availableOptionValues() const {
    QVariantList values;
    if (m_pendingRequest) {
        for (const Option option : availableOptions(*m_pendingRequest))
            values.append(int(option));
    }
    return values;
}

bool MultiPasteCoordinator::confirm(bool preferPasteStack) {
    if (!m_pendingRequest)
        return false;
    Option chosen = m_selectedKeyboardOption.value_or(Option::pasteStack);
    if (preferPasteStack && availableOptions(*m_pendingRequest).contains(Option::pasteStack))
        chosen = Option::pasteStack;
    if (chosen == Option::pasteAllCustom && m_customSeparator.isEmpty())
        return true;
    setSelected(chosen);
    perform(actionForOption(chosen, m_customSeparator));
    return true;
}

void MultiPasteCoordinator::saveCustomSeparatorIfUsed(const MultiPasteAction& action) {
    if (action.kind == MultiPasteAction::Kind::pasteAll && action.separator && !m_customSeparator.isEmpty() &&
        *action.separator == m_customSeparator)
        m_deps.defaults.setString(lastCustomPasteSeparatorKey, *action.separator);
}

void MultiPasteCoordinator::perform(const MultiPasteAction& action) {
    if (!m_pendingRequest)
        return;
    const MultiPasteRequest request = *m_pendingRequest;
    saveCustomSeparatorIfUsed(action);
    clearRequest();
    HistoryPopupViewModel* popup = request.popupViewModel;
    if (popup)
        popup->setPresentingTransientModal(false);
    if (!popup || !request.viewModel)
        return;
    if (action.kind == MultiPasteAction::Kind::pasteAll) {
        popup->pasteEntries(request.entries, *request.viewModel, request.mode,
                            action.separator.value_or(QString()), false);
        return;
    }
    std::optional<RunningApplication> target = popup->lastActiveApp();
    if (popup->presentationMode() == HistoryPopupPresentationMode::floatingPaste) {
        if (auto frontmost = popup->frontmostApplicationExcludingSelf())
            target = std::move(frontmost);
    }
    startPasteStack(request.entries, *request.viewModel, std::move(target));
    popup->dismiss();
}

// MARK: The Paste Stack

quint32 MultiPasteCoordinator::pasteKeyCode() const {
    return m_deps.strokes.pasteKeyCode();
}

bool MultiPasteCoordinator::pastesFirstItemAutomatically() const {
    return m_deps.defaults.boolValue(pastesFirstItemAutomaticallyKey).value_or(false);
}

bool MultiPasteCoordinator::isPasteStackEventTapEnabled() const {
    return m_eventTap && m_deps.interceptor.isTapEnabled(m_eventTap);
}

void MultiPasteCoordinator::installPasteStackEventTap() {
    if (m_eventTap)
        return;
    std::weak_ptr<bool> alive = m_alive;
    PasteKeyInterceptor::Tap tap;
    tap.keyCode = pasteKeyCode();
    tap.modifierCombinations = pasteStackModifierCombinations();
    tap.handler = [this, alive](const PasteKeyInterceptor::KeyPress& press) {
        return alive.expired() ? PasteKeyInterceptor::Verdict::pass : handleEventTapEvent(press);
    };
    tap.onDisabled = [this, alive](PasteKeyInterceptor::Notice) {
        m_deps.scheduler.post([this, alive] {
            if (!alive.expired())
                handleTapDisabled();
        });
    };
    m_eventTapKeyCode = tap.keyCode;
    m_eventTap = m_deps.interceptor.addTap(std::move(tap));
    if (!m_eventTap) {
        qCWarning(lcPaste,
                  "The paste key cannot be intercepted now; Paste Stack tries again at its next start");
        return;
    }
    updatePasteStackTapState();
}

void MultiPasteCoordinator::updatePasteStackTapState() {
    if (!m_eventTap)
        return;
    const bool wanted = isPasteStackRunning();
    // The layout moved "v" to another key: the tap follows it.
    if (wanted && m_eventTapKeyCode != pasteKeyCode()) {
        m_deps.interceptor.removeTap(m_eventTap);
        m_eventTap = 0;
        installPasteStackEventTap();
        return;
    }
    if (m_deps.interceptor.isTapEnabled(m_eventTap) == wanted)
        return;
    if (!m_deps.interceptor.setTapEnabled(m_eventTap, wanted))
        qCWarning(lcPaste, "The paste key is held by another program; Paste Stack cannot step on Ctrl+V");
}

void MultiPasteCoordinator::handleTapDisabled() {
    // The system dropped the interception: a running stack takes it back at once.
    updatePasteStackTapState();
}

void MultiPasteCoordinator::startPasteStack(const QList<ClipboardEntry>& entries,
                                            ClipboardViewModel& viewModel,
                                            std::optional<RunningApplication> target) {
    if (!m_deps.accessibility.isTrusted()) {
        if (m_deps.requestAccessibility)
            m_deps.requestAccessibility();
        viewModel.toast().show(ClipboardToastMessage{
            QUuid::createUuid(),
            appLocalizedString(QStringLiteral("Paste Stack needs an X11 session to watch Ctrl+V.")),
            ClipboardToastMessage::Style::warning});
        return;
    }
    installPasteStackEventTap();
    m_controller.replace(entries);
    m_pasteStackViewModel = &viewModel;
    m_pasteStackTargetApp = target ? std::move(target) : m_deps.workspace.frontmostApplication();
    updatePasteStackProgress();
    viewModel.selection().clearSelection();
    if (pastesFirstItemAutomatically()) {
        std::weak_ptr<bool> alive = m_alive;
        m_deps.scheduler.schedule(automaticFirstPasteDelay, [this, alive] {
            if (!alive.expired())
                pasteNextAndSendShortcut();
        });
    }
}

void MultiPasteCoordinator::cancelPasteStack() {
    m_controller.clear();
    m_pasteStackViewModel = nullptr;
    m_pasteStackTargetApp.reset();
    updatePasteStackProgress();
}

void MultiPasteCoordinator::updatePasteStackProgress() {
    const qsizetype count = m_controller.entries().size();
    if (count > 0)
        m_pasteStackProgress = PasteStackProgress{int(std::min(m_controller.nextIndex(), count)), int(count)};
    else
        m_pasteStackProgress.reset();
    m_pasteStackEntries = m_pasteStackProgress ? m_controller.remaining() : QList<ClipboardEntry>{};
    Q_EMIT pasteStackChanged();
    updatePasteStackTapState();
}

bool MultiPasteCoordinator::isPasteShortcut(const PasteKeyInterceptor::KeyPress& press) const {
    return !press.isOwn && press.modifiers.testFlag(Qt::ControlModifier) && press.keyCode == pasteKeyCode();
}

PasteKeyInterceptor::Verdict
MultiPasteCoordinator::handleEventTapEvent(const PasteKeyInterceptor::KeyPress& press) {
    if (isPasteShortcut(press) && !handlePasteShortcut())
        return PasteKeyInterceptor::Verdict::swallow;
    return PasteKeyInterceptor::Verdict::pass;
}

bool MultiPasteCoordinator::handlePasteShortcut() {
    if (m_controller.entries().isEmpty() || m_controller.nextIndex() >= m_controller.entries().size())
        return true;
    QPointer<ClipboardViewModel> viewModel = m_pasteStackViewModel;
    if (!viewModel)
        return true;
    const std::optional<ClipboardEntry> entry = m_controller.next();
    if (!entry) {
        cancelPasteStack();
        return true;
    }
    viewModel->floatingPaste().waitOutOwnPaste();
    // The watcher sees this write only after the target has read it.
    const bool ok =
        viewModel->ownWrites().copyEntriesToPasteboard({*entry}, {.watcherPause = watcherRestartDelay});
    if (ok) {
        m_deps.suppression.suppressPopupTriggers(stepSuppression);
        // The key waits only for the clipboard: the reorder and the save of a long history run
        // on the next turn, after the press has gone on.
        m_deps.scheduler.post([viewModel, id = entry->id()] {
            if (!viewModel)
                return;
            viewModel->moveEntriesToTop({id}, false);
            viewModel->cancelPendingSave();
            viewModel->saveNow();
        });
    } else {
        viewModel->toast().show(ClipboardToastMessage{QUuid::createUuid(),
                                                      viewModel->ownWrites().copyFailureMessage({*entry}),
                                                      ClipboardToastMessage::Style::warning});
    }
    if (m_controller.entries().isEmpty()) {
        m_pasteStackViewModel = nullptr;
        m_pasteStackTargetApp.reset();
    }
    updatePasteStackProgress();
    return ok;
}

void MultiPasteCoordinator::pasteNextAndSendShortcut() {
    // A step that empties the queue forgets the target, which still gets this paste.
    std::optional<RunningApplication> target = m_pasteStackTargetApp;
    if (!handlePasteShortcut())
        return;
    m_deps.suppression.suppressPopupTriggers(stepSuppression);
    MarkedKeyStrokes& strokes = m_deps.strokes;
    postToTargetAfterActivation(
        m_deps.workspace, m_deps.scheduler, std::move(target), automaticPasteShortcutDelay,
        [&strokes] { strokes.postPasteShortcut(); }, m_alive);
}

} // namespace zelko
