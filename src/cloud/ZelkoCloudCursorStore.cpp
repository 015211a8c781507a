/*
 * Keeps sync cursors in mirror files under a current and a legacy key, and holds two helpers that
 * always yield a usable word or name. Loading may write, since it moves a legacy cursor to the
 * current key.
 */
#include "cloud/ZelkoCloudCursorStore.h"

#include "foundation/AppLocaleState.h"

namespace zelko {

ZelkoCloudCursorStore ZelkoCloudCursorStore::syncCursor(LocalMirrorStore mirror) {
    return {QStringLiteral("zelko.cloud.syncCursor"), QStringLiteral("zelkoCloudServerChangeToken"),
            std::move(mirror)};
}

ZelkoCloudCursorStore ZelkoCloudCursorStore::legacyBridgeCursor(LocalMirrorStore mirror) {
    return {QStringLiteral("zelko.cloud.legacyBridgeCursor"),
            QStringLiteral("zelko.cloud.legacyBridgeCursor.unused"), std::move(mirror)};
}

std::optional<QByteArray> ZelkoCloudCursorStore::load() const {
    if (auto current = mirror.read(storeKey))
        return current;
    auto legacy = mirror.read(legacyStoreKey);
    if (!legacy)
        return std::nullopt;
    // Written before the legacy file is removed, so an interruption between the two steps does not
    // lose the cursor.
    mirror.write(*legacy, storeKey);
    mirror.remove(legacyStoreKey);
    return legacy;
}

void ZelkoCloudCursorStore::save(const QByteArray& cursor) const {
    mirror.write(cursor, storeKey);
}

void ZelkoCloudCursorStore::clear() const {
    mirror.remove(storeKey);
    // A legacy file left behind would be picked up by the next load and bring the cleared cursor
    // back.
    mirror.remove(legacyStoreKey);
}

// "URL" gives "link" and "files" gives "file"; a missing or unknown kind gives "text".
QString cloudItemTypeForContentKind(const std::optional<QString>& contentKind) {
    if (!contentKind)
        return QStringLiteral("text");
    const QString kind = contentKind->toLower();
    if (kind == QLatin1String("link") || kind == QLatin1String("url"))
        return QStringLiteral("link");
    if (kind == QLatin1String("code") || kind == QLatin1String("number") || kind == QLatin1String("image"))
        return kind;
    if (kind == QLatin1String("file") || kind == QLatin1String("files"))
        return QStringLiteral("file");
    return QStringLiteral("text");
}

QString currentMacName(const std::function<QString()>& readName) {
    // Calling an empty std::function throws, so a missing reader is treated like a blank name.
    const QString name = readName ? readName().trimmed() : QString();
    return name.isEmpty() ? appLocalizedString(QStringLiteral("Computer")) : name;
}

} // namespace zelko
