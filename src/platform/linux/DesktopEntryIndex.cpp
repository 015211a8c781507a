/*
 * Builds an in-memory list of the installed .desktop files and answers lookups by id, by window
 * class or by a window's hints. A lookup that reads the list takes the mutex and lets
 * `refreshIfNeeded` compare folder timestamps first; when one differs, all folders are scanned
 * again through `parse`. Results are copied out, so a later rescan cannot change what a caller
 * holds. The order of the folders decides which file wins when two give the same id.
 */
#include "platform/linux/DesktopEntryIndex.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

namespace zelko {

namespace {

// For "Name[pt_BR]" with base "Name" this takes 11 - 4 - 2 = 5 characters from position 5. A plain
// "Name" and an empty "Name[]" both give an empty string, which `parse` reads as no localized
// name.
QString localizedKeySuffix(const QString& key, const QString& base) {
    // "Name[pt_BR]" -> "pt_BR"
    if (key.size() > base.size() + 2 && key.startsWith(base) && key.at(base.size()) == QLatin1Char('[') &&
        key.endsWith(QLatin1Char(']')))
        return key.mid(base.size() + 1, key.size() - base.size() - 2);
    return QString();
}

// A missing folder stamps as -1, so creating it later changes the stamp and causes a rescan.
qint64 stampOf(const QString& directory) {
    const QFileInfo info(directory);
    return info.exists() ? info.lastModified().toMSecsSinceEpoch() : -1;
}

} // namespace

DesktopEntryIndex::DesktopEntryIndex(QStringList applicationDirectories)
    : m_directories(std::move(applicationDirectories)) {}

QStringList DesktopEntryIndex::standardDirectories() {
    return QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
}

std::optional<DesktopEntry> DesktopEntryIndex::parse(const QString& path, const QString& id,
                                                     const QString& localeName) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    // "pt_BR" gives "pt", so an entry that has only Name[pt] still gets a translated name.
    const QString language = localeName.section(QLatin1Char('_'), 0, 0);
    DesktopEntry entry;
    entry.id = id;
    entry.path = path;
    QString plainName;
    QString languageName;
    QString exactName;
    bool inMainGroup = false;
    bool sawMainGroup = false;
    // Desktop files are small; a bound keeps a broken one from costing much.
    int lines = 0;
    while (!file.atEnd() && ++lines < 5000) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            // Another group, such as "[Desktop Action new]", turns this off again, so its own Name
            // and Icon do not overwrite those of the application.
            inMainGroup = line == QLatin1String("[Desktop Entry]");
            sawMainGroup = sawMainGroup || inMainGroup;
            continue;
        }
        if (!inMainGroup)
            continue;
        // Only the first "=" splits the line, so a value may contain more of them. A line with
        // none, or with nothing before it, is skipped.
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0)
            continue;
        const QString key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        if (key == QLatin1String("Name")) {
            plainName = value;
        } else if (key == QLatin1String("StartupWMClass")) {
            entry.startupWMClass = value;
        } else if (key == QLatin1String("Icon")) {
            entry.icon = value;
        } else if (key == QLatin1String("NoDisplay") || key == QLatin1String("Hidden")) {
            // Either key set to "true" is enough, and a later "false" does not undo it.
            entry.hidden = entry.hidden || value == QLatin1String("true");
        } else if (const QString suffix = localizedKeySuffix(key, QStringLiteral("Name"));
                   !suffix.isEmpty()) {
            if (suffix == localeName)
                exactName = value;
            else if (suffix == language)
                languageName = value;
        }
    }
    if (!sawMainGroup)
        return std::nullopt;
    // With locale pt_BR the choice is Name[pt_BR], then Name[pt], then Name, in whatever order the
    // file lists them.
    entry.name = !exactName.isEmpty() ? exactName : !languageName.isEmpty() ? languageName : plainName;
    return entry;
}

// Call with `m_mutex` held: it rewrites the members that all lookups share.
void DesktopEntryIndex::refreshIfNeeded() const {
    QList<qint64> stamps;
    for (const QString& directory : m_directories)
        stamps.append(stampOf(directory));
    if (m_loaded && stamps == m_stamps)
        return;
    // These stamps were read before the scan, so a folder whose stamp changes during the scan is
    // read again on the next lookup.
    m_stamps = stamps;
    m_loaded = true;
    m_byId.clear();
    m_entries.clear();
    const QString localeName = QLocale().name();
    for (const QString& directory : m_directories) {
        const QDir root(directory);
        QDirIterator it(directory, {QStringLiteral("*.desktop")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // "kde/kate.desktop" below the folder becomes the id "kde-kate".
            QString id = root.relativeFilePath(path);
            id.chop(8); // ".desktop"
            id.replace(QLatin1Char('/'), QLatin1Char('-'));
            if (m_byId.contains(id))
                continue; // an earlier folder takes precedence
            // A file that `parse` turns down is not recorded, so a later folder can still supply
            // that id. Hidden entries are recorded and do block later ones.
            if (auto entry = parse(path, id, localeName)) {
                m_byId.insert(id, *entry);
                m_entries.append(*entry);
            }
        }
    }
}

std::optional<DesktopEntry> DesktopEntryIndex::entryForId(const QString& id) const {
    QMutexLocker lock(&m_mutex);
    refreshIfNeeded();
    const auto it = m_byId.constFind(id);
    if (it == m_byId.constEnd())
        return std::nullopt;
    return *it;
}

QList<DesktopEntry> DesktopEntryIndex::entries() const {
    QMutexLocker lock(&m_mutex);
    refreshIfNeeded();
    return m_entries;
}

std::optional<DesktopEntry> DesktopEntryIndex::entryForStartupWMClass(const QString& wmClass) const {
    // Entries without the key hold an empty class, so an empty argument would match the first of
    // them.
    if (wmClass.isEmpty())
        return std::nullopt;
    QMutexLocker lock(&m_mutex);
    refreshIfNeeded();
    for (const auto& entry : std::as_const(m_entries))
        if (entry.startupWMClass == wmClass)
            return entry;
    for (const auto& entry : std::as_const(m_entries))
        if (!entry.startupWMClass.isEmpty() &&
            entry.startupWMClass.compare(wmClass, Qt::CaseInsensitive) == 0)
            return entry;
    return std::nullopt;
}

// Takes no lock itself, because `entryForStartupWMClass` locks the mutex, which is not recursive.
// The id need not belong to an installed entry: only the StartupWMClass matches come from the
// index.
std::optional<QString> DesktopEntryIndex::desktopIdFor(const WindowApplicationHints& hints) const {
    if (!hints.gtkApplicationId.isEmpty())
        return hints.gtkApplicationId;
    if (!hints.kdeDesktopFile.isEmpty()) {
        // Both a full path ending in "org.kde.kate.desktop" and the bare "org.kde.kate" give
        // "org.kde.kate".
        QString id = QFileInfo(hints.kdeDesktopFile).fileName();
        if (id.endsWith(QLatin1String(".desktop")))
            id.chop(8);
        if (!id.isEmpty())
            return id;
    }
    if (const auto entry = entryForStartupWMClass(hints.wmClassClass))
        return entry->id;
    if (const auto entry = entryForStartupWMClass(hints.wmClassInstance))
        return entry->id;
    if (!hints.wmClassClass.isEmpty())
        return hints.wmClassClass.toLower();
    if (!hints.wmClassInstance.isEmpty())
        return hints.wmClassInstance.toLower();
    return std::nullopt;
}

} // namespace zelko
