/*
 * Keeps a popup banner in step with whether the history key can be read. A change of the store's
 * key state leads to refresh(), which derives the texts from that state and shows or hides the
 * banner. The banner's action asks the keychain to unlock, and its answer triggers a save and
 * another refresh.
 */
#include "app/HistorySavingNotice.h"

#include "foundation/Log.h"
#include "platform/Keychain.h"
#include "popup/PopupBannerList.h"

namespace zelko {

HistorySavingNotice::HistorySavingNotice(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies)) {
    connect(&m_deps.store, &HistoryStore::keyStateChanged, this, [this] { refresh(); });
}

// The banner's action holds a pointer to this object, so the banner must not outlive it.
HistorySavingNotice::~HistorySavingNotice() {
    m_deps.banners.hide(bannerId);
}

void HistorySavingNotice::start() {
    if (m_started)
        return;
    m_started = true;
    // The banner is brought up to date before the keyring is asked, so it does not wait for an
    // answer.
    refresh();
    if (m_deps.store.keyState() != HistoryStore::KeyState::Readable)
        requestUnlock();
}

void HistorySavingNotice::requestUnlock() {
    // The answer may arrive after this object is gone; the weak pointer lets the callback notice
    // that before it touches a member.
    std::weak_ptr<bool> alive = m_alive;
    m_deps.keychain.requestUnlock([this, alive] {
        if (alive.expired())
            return;
        // Whatever the answer, the next save tells: it reads the key again.
        m_deps.saveNow();
        refresh();
    });
}

// An empty title doubles as the sign that there is nothing to report: refresh() hides the banner
// on it.
QString HistorySavingNotice::title() const {
    switch (m_deps.store.keyState()) {
    case HistoryStore::KeyState::Readable:
        return {};
    case HistoryStore::KeyState::Locked:
        return QStringLiteral("Copies are not being saved: the keyring is locked");
    case HistoryStore::KeyState::Unreachable:
        return QStringLiteral("Copies are not being saved: the keyring does not answer");
    }
    return {};
}

QString HistorySavingNotice::actionTitle() const {
    return m_deps.store.keyState() == HistoryStore::KeyState::Locked ? QStringLiteral("Unlock")
                                                                     : QStringLiteral("Try Again");
}

// Builds the whole banner again each time, so going from Locked to Unreachable replaces title,
// message and button together. changed() is emitted even if the texts stayed the same.
void HistorySavingNotice::refresh() {
    const QString shownTitle = title();
    PopupBanner banner;
    banner.id = bannerId;
    banner.symbol = QStringLiteral("lock.fill");
    banner.title = shownTitle;
    banner.message = m_deps.store.keyState() == HistoryStore::KeyState::Locked
                         ? QStringLiteral("Zelko keeps them in memory and saves them once the keyring is "
                                          "unlocked; quitting before then loses them.")
                         : QStringLiteral("Zelko keeps them in memory and saves them once the keyring "
                                          "answers again; quitting before then loses them.");
    banner.actionTitle = actionTitle();
    banner.action = [this] { requestUnlock(); };
    m_deps.banners.setShown(!shownTitle.isEmpty(), std::move(banner));
    Q_EMIT changed();
}

} // namespace zelko
