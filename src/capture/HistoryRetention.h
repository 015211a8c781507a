#pragma once

#include "capture/HistoryLimits.h"
#include "foundation/Date.h"
#include "foundation/Scheduler.h"
#include "history/ClipboardEntry.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUuid>
#include <functional>
#include <memory>
#include <optional>

namespace zelko {

class UserDefaults;

// What the limits and the expiry times take out of the history, and the timers that apply
// them: a prune pass every 15 minutes, one wait for the earliest expiry, and a pass at once when
// a retention setting changes. The list itself stays with its owner, which these call back.
class HistoryRetention : public QObject {
public:
    static constexpr double tombstoneRetention = 604800;
    static constexpr double prunePeriod = 900;
    static constexpr double expirySlack = 0.5;
    // Longest single expiry wait; longer waits are re-armed step by step.
    static constexpr double expiryWaitStep = 86400;

    // MARK: Decisions

    // The live entries within the limits, then the tombstones younger than a week. Pins over
    // the pin cap lose their pin; the pinned ones come first only when there is a pin cap.
    static QList<ClipboardEntry> prunedEntries(const QList<ClipboardEntry>& entries, Date now,
                                               const HistoryLimits& limits);
    static QList<ClipboardEntry> limitPinnedEntries(const QList<ClipboardEntry>& entries,
                                                    std::optional<qint64> maxPinned);
    // Whether `prunedEntries` would change the list: one read-only pass instead of a full copy.
    static bool pruningChanges(const QList<ClipboardEntry>& entries, Date now, const HistoryLimits& limits);
    // The live entries whose expiry time has come.
    static QList<ClipboardEntry> expiredEntries(const QList<ClipboardEntry>& entries, Date now);
    // When the expiry pass runs: half a second after the earliest expiry of a live entry, never
    // before now; absent when no live entry expires.
    static std::optional<Date> expiryPassTime(const QList<ClipboardEntry>& entries, Date now);
    // The entries of `oldEntries` that `newEntries` no longer holds.
    static QList<ClipboardEntry> removedEntries(const QList<ClipboardEntry>& oldEntries,
                                                const QList<ClipboardEntry>& newEntries);
    static bool isRetentionSettingKey(const QString& key);

    // MARK: Timers

    struct Actions {
        // Applies the limits to the list as it is now.
        std::function<void()> enforceLimits;
        // A retention setting changed.
        std::function<void()> settingsChanged;
        // Deletes the entries whose expiry time is before `now`.
        std::function<void(Date now)> removeExpired;
    };

    HistoryRetention(Scheduler& scheduler, UserDefaults& defaults, Actions actions);
    ~HistoryRetention() override;
    HistoryRetention(const HistoryRetention&) = delete;
    HistoryRetention& operator=(const HistoryRetention&) = delete;

    // (Re)starts the periodic prune, the first pass one period from now.
    void startPruneTask();
    // Replaces the expiry wait by one for the earliest expiry of `entries`, or none.
    void scheduleExpiry(const QList<ClipboardEntry>& entries);
    bool hasPendingExpiry() const { return m_expirationTask.has_value(); }

private:
    void armPruneTimer();
    void armExpirationTimer(Date target);

    Scheduler& m_scheduler;
    Actions m_actions;
    std::optional<TimerId> m_pruneTask;
    std::optional<TimerId> m_expirationTask;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace zelko
