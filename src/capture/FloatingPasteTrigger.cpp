/*
 * Opens the floating popup for fresh copies unless a check in presentIfNeeded stops it.
 * waitOutOwnPaste starts a quiet period that presentIfNeeded honours and clears once it has
 * passed.
 */
#include "capture/FloatingPasteTrigger.h"

#include "capture/FloatingPastePresenter.h"
#include "history/StoredWholeNumber.h"
#include "platform/UserDefaults.h"
#include "platform/Workspace.h"

namespace zelko {

FloatingPasteTrigger::FloatingPasteTrigger(Dependencies dependencies) : m_deps(dependencies) {}

int FloatingPasteTrigger::visibleSeconds() const {
    const auto stored = storedWholeNumber(m_deps.defaults, QStringLiteral("floatingPasteVisibleSeconds"));
    if (!stored)
        return 5;
    if (*stored < 2)
        return 1;
    if (*stored > 60)
        return 60;
    return static_cast<int>(*stored);
}

void FloatingPasteTrigger::waitOutOwnPaste() {
    m_quietUntil = m_deps.clock.now() + ownPasteQuiet;
}

void FloatingPasteTrigger::presentIfNeeded(const QList<ClipboardEntry>& entries) {
    if (entries.isEmpty())
        return;
    // The list need not be sorted by date. On equal dates the earlier entry in the list wins.
    const ClipboardEntry* newest = &entries.first();
    for (const ClipboardEntry& entry : entries) {
        if (entry.date() > newest->date())
            newest = &entry;
    }
    if (m_deps.defaults.boolValue(QStringLiteral("floatingPasteEnabled")) == false)
        return;
    if (m_deps.workspace.isZelkoActive())
        return;
    // After a paste at 100.0, copies at 100.4 are ignored, while one at 101.0 passes and ends the
    // quiet period.
    if (m_quietUntil) {
        if (m_deps.clock.now() < *m_quietUntil)
            return;
        m_quietUntil.reset();
    }
    // Without a presenter nothing opens.
    if (!m_deps.presenter || m_deps.presenter->isPopupVisibleInOtherMode())
        return;
    QList<QUuid> ids;
    for (const ClipboardEntry& entry : entries)
        ids.append(entry.id());
    m_deps.presenter->showFloatingPaste(newest->id(), ids, visibleSeconds());
}

} // namespace zelko
