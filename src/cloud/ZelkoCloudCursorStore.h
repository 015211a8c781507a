#pragma once

#include "history/LocalMirrorStore.h"

#include <functional>

#include <QByteArray>
#include <QString>
#include <optional>

namespace zelko {

// Where one sync cursor (opaque bytes) lives between launches: the mirror file of `storeKey`,
// with the mirror file of `legacyStoreKey` as the older place.
struct ZelkoCloudCursorStore {
    QString storeKey;
    QString legacyStoreKey;
    LocalMirrorStore mirror;

    // The coordinator's change cursor; the server client clears the same files.
    static ZelkoCloudCursorStore syncCursor(LocalMirrorStore mirror);
    // The sync server's item cursor of the server import.
    static ZelkoCloudCursorStore legacyBridgeCursor(LocalMirrorStore mirror);

    // The stored cursor; one found only in the legacy place is moved to `storeKey` first.
    // Never fails: an unreadable cursor is absent.
    std::optional<QByteArray> load() const;
    void save(const QByteArray& cursor) const;
    // Removes both files.
    void clear() const;
};

// The item type word of a payload's content kind: "link", "code", "number", "image", "file" or
// "text", compared in lower case.
QString cloudItemTypeForContentKind(const std::optional<QString>& contentKind);

// This computer's display name: the name `readName` gives (hostnamed's pretty name), trimmed;
// "Computer" in the interface language when that is empty. Read afresh at each use.
QString currentMacName(const std::function<QString()>& readName);

} // namespace zelko
