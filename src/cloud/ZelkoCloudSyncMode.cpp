/*
 * Maps each sync mode to the text kept in the user defaults and back, and falls back to
 * additionsOnly when no usable text is stored.
 */
#include "cloud/ZelkoCloudSyncMode.h"

#include "platform/UserDefaults.h"

namespace zelko::cloudSyncMode {

QList<ZelkoCloudSyncMode> allModes() {
    // `fromStoredText` searches this list, so a mode left out here could be stored but would not
    // be recognised when read back.
    return {ZelkoCloudSyncMode::additionsOnly, ZelkoCloudSyncMode::full, ZelkoCloudSyncMode::receiveOnly};
}

QString storedText(ZelkoCloudSyncMode mode) {
    switch (mode) {
    case ZelkoCloudSyncMode::additionsOnly:
        return QStringLiteral("additionsOnly");
    case ZelkoCloudSyncMode::full:
        return QStringLiteral("full");
    case ZelkoCloudSyncMode::receiveOnly:
        return QStringLiteral("receiveOnly");
    }
    return QStringLiteral("additionsOnly");
}

std::optional<ZelkoCloudSyncMode> fromStoredText(const QString& text) {
    for (ZelkoCloudSyncMode mode : allModes()) {
        if (storedText(mode) == text)
            return mode;
    }
    return std::nullopt;
}

ZelkoCloudSyncMode current(const UserDefaults& defaults) {
    // A stored "Full" is present but matches no mode, so it ends at the same default as a missing
    // value.
    if (const auto text = defaults.stringValue(defaultsKey)) {
        if (const auto mode = fromStoredText(*text))
            return *mode;
    }
    return ZelkoCloudSyncMode::additionsOnly;
}

} // namespace zelko::cloudSyncMode
