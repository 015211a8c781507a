#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace zelko {

class UserDefaults;

// What this machine sends to the Cloud. Stored by its text under "zelkoCloudSyncMode".
enum class ZelkoCloudSyncMode {
    additionsOnly, // new and changed items are shared; deletions stay here
    full,          // items and their deletions are shared
    receiveOnly,   // nothing is sent
};

namespace cloudSyncMode {

inline const QString defaultsKey = QStringLiteral("zelkoCloudSyncMode");

QList<ZelkoCloudSyncMode> allModes();
QString storedText(ZelkoCloudSyncMode mode);
// Exactly the three stored texts, case-sensitive; anything else is no mode.
std::optional<ZelkoCloudSyncMode> fromStoredText(const QString& text);
// The mode in force: the stored one, else additionsOnly.
ZelkoCloudSyncMode current(const UserDefaults& defaults);

} // namespace cloudSyncMode
} // namespace zelko
