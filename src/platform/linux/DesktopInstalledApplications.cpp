/*
 * Presents the desktop entry index as the program's list of installed applications, converting
 * entries on each call and caching nothing here, so changes the index picks up show in the next
 * call.
 */
#include "platform/linux/DesktopInstalledApplications.h"

#include "platform/linux/DesktopEntryIndex.h"

namespace zelko {

namespace {

InstalledApplication fromEntry(const DesktopEntry& entry) {
    return InstalledApplication{entry.id, entry.name, entry.icon, entry.path};
}

} // namespace

// Without an index it makes its own over the standard folders, so `m_index` is never null.
DesktopInstalledApplications::DesktopInstalledApplications(std::shared_ptr<const DesktopEntryIndex> index)
    : m_index(index ? std::move(index) : std::make_shared<DesktopEntryIndex>()) {}

QList<InstalledApplication> DesktopInstalledApplications::applications() const {
    QList<InstalledApplication> list;
    for (const auto& entry : m_index->entries())
        if (!entry.hidden && !entry.id.isEmpty())
            list.append(fromEntry(entry));
    return list;
}

// Unlike the list, this also finds hidden entries, so an id taken from a window still resolves to
// a name and icon.
std::optional<InstalledApplication> DesktopInstalledApplications::application(const QString& id) const {
    if (id.isEmpty())
        return std::nullopt;
    const auto entry = m_index->entryForId(id);
    if (!entry)
        return std::nullopt;
    return fromEntry(*entry);
}

} // namespace zelko
