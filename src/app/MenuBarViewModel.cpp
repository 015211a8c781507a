/*
 * Turns the Paste Stack's progress and entries, the unseen-item count and the saving notice into
 * the texts, flags and badge that the tray window and icon read. These values are worked out anew
 * from the dependencies at each call; of the display state, only whether the queue is unfolded is
 * kept here. Change signals from the dependencies are passed on so that readers ask again, with
 * the queue folded first where needed. Commands that lead out of the window dismiss it and run
 * shortly afterwards through the scheduler.
 */
#include "app/MenuBarViewModel.h"

#include "app/HistorySavingNotice.h"
#include "foundation/AppLocaleState.h"

#include <algorithm>

namespace zelko {

MenuBarViewModel::MenuBarViewModel(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_dependencies(std::move(dependencies)) {
    // Goes through a method of its own, not straight to a signal, because the queue may have to
    // fold before readers are told.
    connect(&m_dependencies.pasteStack, &PasteStackStatus::changed, this, [this] { pasteStackDidChange(); });
    connect(&m_dependencies.cloudItems, &UnseenCloudItems::changed, this, &MenuBarViewModel::badgeChanged);
    if (m_dependencies.savingNotice)
        connect(m_dependencies.savingNotice, &HistorySavingNotice::changed, this,
                &MenuBarViewModel::savingNoticeChanged);
}

QString MenuBarViewModel::savingNotice() const {
    return m_dependencies.savingNotice ? m_dependencies.savingNotice->title() : QString();
}

QString MenuBarViewModel::savingNoticeAction() const {
    // An empty notice covers both a missing notice object and one with no title, so the pointer is
    // followed only when it is set.
    return savingNotice().isEmpty() ? QString() : m_dependencies.savingNotice->actionTitle();
}

void MenuBarViewModel::runSavingNoticeAction() {
    if (m_dependencies.savingNotice)
        m_dependencies.savingNotice->requestUnlock();
}

MenuBarViewModel::~MenuBarViewModel() = default;

bool MenuBarViewModel::isPasteStackActive() const {
    const auto progress = m_dependencies.pasteStack.pasteStackProgress();
    if (!progress)
        return false;
    // Either sign is enough: 5 of 5 pasted with an entry still waiting is active, and so is 3 of 5
    // with an empty list.
    return progress->totalCount - progress->pastedCount > 0 ||
           !m_dependencies.pasteStack.pasteStackEntries().isEmpty();
}

bool MenuBarViewModel::isPasteStackSectionVisible() const {
    return m_dependencies.pasteStack.pasteStackProgress().has_value() && isPasteStackActive();
}

int MenuBarViewModel::remainingCount() const {
    const auto progress = m_dependencies.pasteStack.pasteStackProgress();
    // 3 pasted of 5 gives 2; a pasted count that runs past the total, such as 6 of 5, gives 0.
    return progress ? std::max(0, progress->totalCount - progress->pastedCount) : 0;
}

QString MenuBarViewModel::remainingText() const {
    return appLocalizedString(QStringLiteral("%1 remaining")).arg(remainingCount());
}

QString MenuBarViewModel::countText() const {
    const auto progress = m_dependencies.pasteStack.pasteStackProgress();
    if (!progress)
        return {};
    return QStringLiteral("%1/%2").arg(progress->pastedCount).arg(progress->totalCount);
}

QStringList MenuBarViewModel::queueTitles() const {
    QStringList titles;
    for (const ClipboardEntry& entry : m_dependencies.pasteStack.pasteStackEntries())
        titles.append(queueEntryTitle(entry));
    return titles;
}

QString MenuBarViewModel::queueEntryTitle(const ClipboardEntry& entry) {
    // A file's display name is returned as it is, without the line joining or the empty-text
    // fallback below.
    if (entry.fileMetadata())
        return entry.fileMetadata()->displayName;
    // Line feed, vertical tab, form feed, carriage return, next line, line and paragraph separators.
    static const QString lineBreaks = QStringLiteral("\n\v\f\r\u0085\u2028\u2029");
    QStringList pieces;
    QString piece;
    for (const QChar c : entry.content()) {
        if (lineBreaks.contains(c)) {
            // Runs of breaks and breaks at either end add no piece, so "a\r\n\nb" becomes "a b"
            // with a single space.
            if (!piece.isEmpty())
                pieces.append(piece);
            piece.clear();
        } else {
            piece.append(c);
        }
    }
    if (!piece.isEmpty())
        pieces.append(piece);
    // Only the outer ends are trimmed. Content of nothing but spaces and breaks ends up empty here
    // and gets the fallback title.
    const QString title = pieces.join(QLatin1Char(' ')).trimmed();
    return title.isEmpty() ? appLocalizedString(QStringLiteral("Empty text")) : title;
}

MenuBarViewModel::Badge MenuBarViewModel::badge() const {
    // The Paste Stack badge follows the progress alone, also once everything is pasted.
    if (m_dependencies.pasteStack.pasteStackProgress())
        return Badge::PasteStack;
    if (m_dependencies.cloudItems.unseenItemCount() >= 1)
        return Badge::Dot;
    return Badge::None;
}

void MenuBarViewModel::togglePasteStackQueue() {
    setQueueVisible(!m_queueVisible);
}

void MenuBarViewModel::windowDidShow() {
    m_dependencies.cloudItems.clearUnseenItems();
    if (!isPasteStackActive())
        setQueueVisible(false);
}

void MenuBarViewModel::showClipboardHistory() {
    dismissThenPerform(m_dependencies.showClipboardHistory);
}

void MenuBarViewModel::openSettings() {
    dismissThenPerform(m_dependencies.openSettings);
}

void MenuBarViewModel::quit() {
    if (m_dependencies.quit)
        m_dependencies.quit();
}

void MenuBarViewModel::cancelPasteStack() {
    m_dependencies.pasteStack.cancelPasteStack();
    setQueueVisible(false);
}

void MenuBarViewModel::dismissThenPerform(std::function<void()> action) {
    if (m_dependencies.dismiss)
        m_dependencies.dismiss();
    // The action holds no pointer to this object, only a weak one to its lifetime token: if the
    // model is gone when the delay ends, the action is dropped.
    m_dependencies.scheduler.schedule(deferredActionSeconds,
                                      [action = std::move(action), alive = std::weak_ptr<int>(m_lifetime)] {
                                          if (!alive.expired() && action)
                                              action();
                                      });
}

void MenuBarViewModel::pasteStackDidChange() {
    // The queue folds as soon as nothing waits, even if progress still exists. This comes before
    // the signals, so their receivers already find it folded.
    if (!m_dependencies.pasteStack.pasteStackProgress() ||
        m_dependencies.pasteStack.pasteStackEntries().isEmpty())
        setQueueVisible(false);
    Q_EMIT pasteStackChanged();
    Q_EMIT badgeChanged();
}

void MenuBarViewModel::setQueueVisible(bool visible) {
    // Without this check, each stack change with a folded queue would send another
    // queueVisibleChanged.
    if (m_queueVisible == visible)
        return;
    m_queueVisible = visible;
    Q_EMIT queueVisibleChanged();
}

} // namespace zelko
