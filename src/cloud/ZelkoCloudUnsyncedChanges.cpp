/*
 * Keeps a bounded, ordered list of entry ids in the user defaults. `insert` works on `ids` alone
 * and then saves the whole list, so the result of `load` has to be put there first, or the stored
 * ids are replaced.
 */
#include "cloud/ZelkoCloudUnsyncedChanges.h"

#include "foundation/Uuid.h"
#include "platform/UserDefaults.h"

#include <QSet>

namespace zelko {

const QString ZelkoCloudUnsyncedChanges::defaultsKey = QStringLiteral("zelko.cloud.unsyncedChangeIDs");

QList<QUuid> ZelkoCloudUnsyncedChanges::load(const UserDefaults& defaults) {
    QList<QUuid> result;
    const auto texts = defaults.stringArrayValue(defaultsKey);
    if (!texts)
        return result;
    for (const QString& text : *texts) {
        if (const auto id = parseUuid(text))
            result.append(*id);
    }
    return result;
}

void ZelkoCloudUnsyncedChanges::insert(const QList<QUuid>& newIDs, UserDefaults& defaults) {
    if (newIDs.isEmpty())
        return;
    QSet<QUuid> listed(ids.begin(), ids.end());
    for (const QUuid& id : newIDs) {
        if (listed.contains(id))
            continue;
        // Also catches an id that occurs twice within `newIDs`.
        listed.insert(id);
        ids.append(id);
    }
    // The oldest ids stand in front and go first: 1999 ids plus 3 new ones make 2002, so the first
    // 2 are removed.
    if (ids.size() > limit)
        ids.remove(0, ids.size() - limit);
    save(defaults);
}

void ZelkoCloudUnsyncedChanges::save(UserDefaults& defaults) const {
    QStringList texts;
    texts.reserve(ids.size());
    for (const QUuid& id : ids)
        texts.append(uuidUpperString(id));
    defaults.setStringArray(defaultsKey, texts);
}

} // namespace zelko
