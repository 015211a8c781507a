/*
 * Works out which history entries to drop and runs the timers that prompt its owner to drop them.
 * The decision functions work only on the lists, times and limits passed in, and return new lists
 * or answers. The timer half calls back through the actions: a repeating prune timer asks for the
 * limits to be enforced, and an expiry timer, aimed with expiryPassTime, asks for expired entries
 * to be removed. Each kind has at most one pending task, held in an optional that is empty when
 * nothing waits.
 */
#include "capture/HistoryRetention.h"

#include "capture/ClipboardFilter.h"
#include "history/RetentionSettings.h"
#include "platform/UserDefaults.h"

#include <algorithm>
#include <cmath>

namespace zelko {

// MARK: Decisions

QList<ClipboardEntry> HistoryRetention::prunedEntries(const QList<ClipboardEntry>& entries, Date now,
                                                      const HistoryLimits& limits) {
    // Tombstones are set apart so that they use up none of the caps, and they end up last in the
    // result.
    QList<ClipboardEntry> live;
    QList<ClipboardEntry> tombstones;
    live.reserve(entries.size());
    for (const ClipboardEntry& entry : entries) {
        if (entry.isDeleted()) {
            // A deletion dated in the future counts as recent.
            if (now - *entry.deletedAt() <= tombstoneRetention)
                tombstones.append(entry);
        } else {
            live.append(entry);
        }
    }
    // The caps run in order: age, files, items, pins. Entries too old are gone before the files
    // are counted, and surplus files before the items are. An entry exactly maxAge away stays.
    if (limits.maxAge) {
        const double maxAge = *limits.maxAge;
        live.removeIf([&](const ClipboardEntry& e) { return !(std::abs(now - e.date()) <= maxAge); });
    }
    if (limits.maxFiles && *limits.maxFiles >= 0) {
        qint64 files = 0;
        const qint64 cap = *limits.maxFiles;
        // Counting runs from the front, so the first files stay. With a cap of 2, the list file A,
        // text, file B, file C loses only file C.
        live.removeIf([&](const ClipboardEntry& e) {
            if (!e.isFileEntry())
                return false;
            return ++files > cap;
        });
    }
    // A negative item cap never comes from the settings; it is taken as no cap rather than as
    // an order to drop the whole history.
    if (limits.maxItems && *limits.maxItems >= 0 && *limits.maxItems < live.size())
        live.resize(static_cast<qsizetype>(*limits.maxItems));
    // Runs after the item cut, which takes entries from the tail whether pinned or not.
    live = limitPinnedEntries(live, limits.maxPinned);
    live.append(tombstones);
    return live;
}

// Pins beyond the cap lose their pin but stay in the list. With a cap of 1, the entries a, P1, P2
// become P1, a, P2, with P2 unpinned. A negative cap counts as 0. Without a cap the order is left
// alone.
QList<ClipboardEntry> HistoryRetention::limitPinnedEntries(const QList<ClipboardEntry>& entries,
                                                           std::optional<qint64> maxPinned) {
    if (!maxPinned)
        return entries;
    const qint64 cap = std::max<qint64>(0, *maxPinned);
    QList<ClipboardEntry> pinned;
    QList<ClipboardEntry> unpinned;
    QList<ClipboardEntry> tombstones;
    qint64 count = 0;
    for (ClipboardEntry entry : entries) {
        if (entry.isDeleted()) {
            tombstones.append(entry);
            continue;
        }
        if (entry.isPinned()) {
            if (count < cap) {
                ++count;
                pinned.append(entry);
                continue;
            }
            entry.setIsPinned(false);
        }
        unpinned.append(entry);
    }
    return pinned + unpinned + tombstones;
}

// Answers whether prunedEntries would alter the list, without building a new one. Both must apply
// the same boundaries and order: a rule changed in only one makes this report needless work or
// miss due work.
bool HistoryRetention::pruningChanges(const QList<ClipboardEntry>& entries, Date now,
                                      const HistoryLimits& limits) {
    qint64 live = 0;
    qint64 files = 0;
    qint64 pinned = 0;
    bool seenTombstone = false;
    bool seenUnpinnedLive = false;
    for (const ClipboardEntry& entry : entries) {
        if (entry.isDeleted()) {
            if (!(now - *entry.deletedAt() <= tombstoneRetention))
                return true;
            seenTombstone = true;
            continue;
        }
        // A live entry after a tombstone: pruning regroups.
        if (seenTombstone)
            return true;
        if (limits.maxAge && !(std::abs(now - entry.date()) <= *limits.maxAge))
            return true;
        ++live;
        if (entry.isFileEntry() && limits.maxFiles && *limits.maxFiles >= 0 && ++files > *limits.maxFiles)
            return true;
        if (limits.maxPinned) {
            if (entry.isPinned()) {
                // With a pin cap, pruning moves pinned entries to the front, so a pinned entry
                // behind an unpinned one is already a change.
                if (seenUnpinnedLive || ++pinned > std::max<qint64>(0, *limits.maxPinned))
                    return true;
            } else {
                seenUnpinnedLive = true;
            }
        }
    }
    // Reaching this point means no live entry fell to the age or file cap, so `live` is the count
    // that the item cap would meet.
    return limits.maxItems && *limits.maxItems >= 0 && *limits.maxItems < live;
}

QList<ClipboardEntry> HistoryRetention::expiredEntries(const QList<ClipboardEntry>& entries, Date now) {
    QList<ClipboardEntry> expired;
    for (const ClipboardEntry& entry : entries) {
        // An entry expiring exactly now counts as expired.
        if (!entry.isDeleted() && entry.expiresAt() && *entry.expiresAt() <= now)
            expired.append(entry);
    }
    return expired;
}

std::optional<Date> HistoryRetention::expiryPassTime(const QList<ClipboardEntry>& entries, Date now) {
    std::optional<Date> earliest;
    for (const ClipboardEntry& entry : entries) {
        if (entry.isDeleted() || !entry.expiresAt())
            continue;
        if (!earliest || *entry.expiresAt() < *earliest)
            earliest = entry.expiresAt();
    }
    if (!earliest)
        return std::nullopt;
    // The wait never starts in the past. An expiry 30 seconds ahead gives now + 30 + slack; one
    // already missed gives now + slack.
    return now + (std::max(0.0, *earliest - now) + expirySlack);
}

// Matches by id, so an entry that was edited or marked deleted but is still listed does not count
// as removed. Going from A, B, C, D to A, C, D shares one entry in front and two at the back,
// which leaves B as the only candidate.
QList<ClipboardEntry> HistoryRetention::removedEntries(const QList<ClipboardEntry>& oldEntries,
                                                       const QList<ClipboardEntry>& newEntries) {
    // Entries both lists share at their ends stay; only the ones between can be gone.
    const auto ends = ClipboardFilter::sharedEnds(oldEntries, newEntries);
    const qsizetype oldEnd = oldEntries.size() - ends.back;
    // Every old entry lies in the shared ends, as after a plain insertion, so nothing can be gone.
    if (ends.front == oldEnd)
        return {};
    const qsizetype newEnd = newEntries.size() - ends.back;
    QSet<QUuid> kept;
    kept.reserve(newEnd - ends.front);
    for (qsizetype i = ends.front; i < newEnd; ++i)
        kept.insert(newEntries[i].id());
    QList<ClipboardEntry> candidates;
    for (qsizetype i = ends.front; i < oldEnd; ++i) {
        if (!kept.contains(oldEntries[i].id()))
            candidates.append(oldEntries[i]);
    }
    if (candidates.isEmpty())
        return {};
    // A candidate may still stand among the shared entries.
    if (candidates.size() > 8) {
        // With many candidates, one set of the shared ids is cheaper than scanning the ends for
        // each of them.
        for (qsizetype i = 0; i < ends.front; ++i)
            kept.insert(newEntries[i].id());
        for (qsizetype i = newEnd; i < newEntries.size(); ++i)
            kept.insert(newEntries[i].id());
        candidates.removeIf([&](const ClipboardEntry& entry) { return kept.contains(entry.id()); });
        return candidates;
    }
    // For up to eight candidates, direct scans avoid building a set of the whole list.
    candidates.removeIf([&](const ClipboardEntry& entry) {
        const auto sameID = [&](const ClipboardEntry& other) { return other.id() == entry.id(); };
        return std::any_of(newEntries.cbegin(), newEntries.cbegin() + ends.front, sameID) ||
               std::any_of(newEntries.cbegin() + newEnd, newEntries.cend(), sameID);
    });
    return candidates;
}

// Settings changes under keys not named here never reach settingsChanged.
bool HistoryRetention::isRetentionSettingKey(const QString& key) {
    for (const char* limitKey : {retention::maxItemsKey, retention::maxAgeValueKey, retention::maxAgeUnitKey,
                                 retention::unlimitedItemsKey, retention::keepForeverKey}) {
        if (key == QLatin1String(limitKey))
            return true;
    }
    return false;
}

// MARK: Timers

HistoryRetention::HistoryRetention(Scheduler& scheduler, UserDefaults& defaults, Actions actions)
    : m_scheduler(scheduler), m_actions(std::move(actions)) {
    // Passing `this` as context lets Qt drop the connection when this object is destroyed.
    connect(&defaults, &UserDefaults::changed, this, [this](const QString& key) {
        if (isRetentionSettingKey(key))
            m_actions.settingsChanged();
    });
}

HistoryRetention::~HistoryRetention() {
    *m_alive = false;
    for (const auto& timer : {m_pruneTask, m_expirationTask}) {
        if (timer)
            m_scheduler.cancel(*timer);
    }
}

// Starts the period afresh. Cancelling first keeps a second call from leaving two repeating
// chains.
void HistoryRetention::startPruneTask() {
    if (m_pruneTask)
        m_scheduler.cancel(*m_pruneTask);
    m_pruneTask.reset();
    armPruneTimer();
}

void HistoryRetention::armPruneTimer() {
    std::weak_ptr<bool> alive = m_alive;
    m_pruneTask = m_scheduler.schedule(prunePeriod, [this, alive] {
        if (alive.expired())
            return;
        // The fired task is forgotten first so that it is not cancelled later. The next one is
        // armed before the action runs, so an action that calls startPruneTask replaces that timer
        // rather than adding another.
        m_pruneTask.reset();
        armPruneTimer();
        m_actions.enforceLimits();
    });
}

// Replaces any earlier expiry timer, and leaves none when no live entry expires. The target is
// fixed from these entries, so call it again after they change; once a pass has fired, nothing
// here arms the next.
void HistoryRetention::scheduleExpiry(const QList<ClipboardEntry>& entries) {
    if (m_expirationTask)
        m_scheduler.cancel(*m_expirationTask);
    m_expirationTask.reset();
    if (const auto target = expiryPassTime(entries, m_scheduler.now()))
        armExpirationTimer(*target);
}

void HistoryRetention::armExpirationTimer(Date target) {
    // Waits far in the future (an expiry set on another device) are covered in steps, so that
    // no single timer needs a delay it cannot express and nothing fires before its time.
    const double remaining = target - m_scheduler.now();
    // A target 2.5 steps away waits one step, another step, then the remaining half, and only that
    // last one removes entries. A target already past gives a wait of 0.
    const bool finalStep = remaining <= expiryWaitStep;
    const double step = finalStep ? std::max(0.0, remaining) : expiryWaitStep;
    std::weak_ptr<bool> alive = m_alive;
    m_expirationTask = m_scheduler.schedule(step, [this, alive, target, finalStep] {
        if (alive.expired())
            return;
        m_expirationTask.reset();
        if (!finalStep) {
            // The remaining time is measured again from the clock, so a timer that fired late does
            // not push back the target.
            armExpirationTimer(target);
            return;
        }
        m_actions.removeExpired(m_scheduler.now());
    });
}

} // namespace zelko
