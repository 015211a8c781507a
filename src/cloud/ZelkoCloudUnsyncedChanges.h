#pragma once

#include <QList>
#include <QUuid>

namespace zelko {

class UserDefaults;

// Ids of history entries whose change is not yet in the upload queue, oldest first; kept across
// restarts under "zelko.cloud.unsyncedChangeIDs".
struct ZelkoCloudUnsyncedChanges {
    static constexpr qsizetype limit = 2000;
    static const QString defaultsKey;

    QList<QUuid> ids;

    // The stored ids in order; texts that are not UUIDs are skipped, duplicates kept.
    static QList<QUuid> load(const UserDefaults& defaults);
    // Appends the ids not listed yet, keeps the newest `limit` and saves. Empty input does nothing.
    void insert(const QList<QUuid>& newIDs, UserDefaults& defaults);
    void save(UserDefaults& defaults) const;
};

} // namespace zelko
