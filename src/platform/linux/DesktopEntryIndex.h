#pragma once

#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <optional>

namespace zelko {

// One installed application's desktop entry.
struct DesktopEntry {
    QString id;   // "org.kde.kate" for org.kde.kate.desktop; subfolders joined by "-"
    QString path; // the .desktop file
    QString name; // in the default locale's language when the entry has it
    QString startupWMClass;
    QString icon;
    // NoDisplay or Hidden: not for the user's menus.
    bool hidden = false;
};

// What a window says about its application.
struct WindowApplicationHints {
    QString gtkApplicationId; // _GTK_APPLICATION_ID
    QString kdeDesktopFile;   // _KDE_NET_WM_DESKTOP_FILE
    QString wmClassInstance;  // WM_CLASS res_name
    QString wmClassClass;     // WM_CLASS res_class
};

// The installed desktop entries, read from the XDG application folders on first use and again
// whenever one of the folders changes. Safe from any thread.
class DesktopEntryIndex {
public:
    explicit DesktopEntryIndex(QStringList applicationDirectories = standardDirectories());

    static QStringList standardDirectories();

    std::optional<DesktopEntry> entryForId(const QString& id) const;
    // Every entry, in precedence order.
    QList<DesktopEntry> entries() const;
    // Exact match of StartupWMClass first, then ignoring case.
    std::optional<DesktopEntry> entryForStartupWMClass(const QString& wmClass) const;
    // The desktop-file id of a window's application: the GTK application id, the KDE desktop
    // file, a StartupWMClass match, else the lower-cased WM_CLASS.
    std::optional<QString> desktopIdFor(const WindowApplicationHints& hints) const;

    // Reads one desktop entry file; none when it has no [Desktop Entry] group.
    static std::optional<DesktopEntry> parse(const QString& path, const QString& id,
                                             const QString& localeName);

private:
    void refreshIfNeeded() const;

    QStringList m_directories;
    mutable QMutex m_mutex;
    mutable QList<qint64> m_stamps;
    mutable bool m_loaded = false;
    mutable QHash<QString, DesktopEntry> m_byId;
    mutable QList<DesktopEntry> m_entries; // in precedence order
};

} // namespace zelko
