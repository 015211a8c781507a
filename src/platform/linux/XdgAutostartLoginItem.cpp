/*
 * Turns starting at login on and off by writing or removing one desktop entry in the autostart
 * folder. No state is kept beside that file: each status question looks at the disk again, so a
 * change made by another program is noticed. The program's own path is asked for whenever it is
 * needed, and without an absolute one no entry is written.
 */
#include "platform/linux/XdgAutostartLoginItem.h"

#include "foundation/AppLocaleState.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace zelko {

namespace {

// Reads just the [Desktop Entry] group, and the first Hidden key there decides. A file that cannot
// be opened counts as not hidden, so `status` reports it as enabled.
bool isHiddenEntry(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    bool inMainGroup = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            // Any other group header, such as one for a desktop action, switches the search off
            // until the main group returns.
            inMainGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (!inMainGroup)
            continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // Spaces around the sign are allowed, so "Hidden = true" matches. A commented line
        // "#Hidden=true" has the key "#Hidden" and does not.
        if (equals > 0 && line.left(equals).trimmed() == QLatin1String("Hidden"))
            return line.mid(equals + 1).trimmed() == QLatin1String("true");
    }
    return false;
}

} // namespace

XdgAutostartLoginItem::XdgAutostartLoginItem(QString configHome, QString desktopFileId,
                                             std::function<QString()> executablePath)
    : m_configHome(std::move(configHome)), m_desktopFileId(std::move(desktopFileId)),
      m_executablePath(std::move(executablePath)) {}

QString XdgAutostartLoginItem::standardConfigHome() {
    const QString configured = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!configured.isEmpty() && QDir::isAbsolutePath(configured))
        return configured;
    return QDir::homePath() + QStringLiteral("/.config");
}

QString XdgAutostartLoginItem::quotedExecArgument(const QString& path) {
    // Inside double quotes, `"`, "`", "$" and "\" take a backslash; the file's own escape rules
    // then double every backslash. "%" outside a field code is written "%%".
    QString quoted;
    for (const QChar c : path) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    // Runs after the loop so that the backslashes added there are doubled too. The path /opt/a$b%c
    // becomes /opt/a\$b%c, then /opt/a\\$b%c, and ends as "/opt/a\\$b%%c"; a backslash in the path
    // itself ends as four.
    quoted.replace(QLatin1String("\\"), QLatin1String("\\\\"));
    quoted.replace(QLatin1String("%"), QLatin1String("%%"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString XdgAutostartLoginItem::entryPath() const {
    return m_configHome + QStringLiteral("/autostart/") + m_desktopFileId + QStringLiteral(".desktop");
}

LoginItem::Status XdgAutostartLoginItem::status() const {
    const QString path = entryPath();
    // The entry is checked before the program's path, so an existing one reads as enabled even
    // when that path cannot be told. A hidden entry is treated like a missing one.
    if (QFileInfo::exists(path) && !isHiddenEntry(path))
        return Status::Enabled;
    const QString executable = m_executablePath ? m_executablePath() : QString();
    if (executable.isEmpty() || !QDir::isAbsolutePath(executable))
        return Status::NotFound;
    return Status::NotRegistered;
}

// Both values go in through a single `arg` call. A path with "%2" in it still holds that text
// after quoting, and a second, chained call would put the icon name there.
QString XdgAutostartLoginItem::entryText(const QString& executable) const {
    // Newlines in a path cannot be written in a desktop entry's value.
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Zelko\n"
                          "Exec=%1\n"
                          "Icon=%2\n"
                          "Terminal=false\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(quotedExecArgument(executable), m_desktopFileId);
}

// Returns nothing on success and a message for the user on failure. Switching off when there is no
// entry is a success.
std::optional<QString> XdgAutostartLoginItem::setEnabled(bool enabled) {
    const QString path = entryPath();
    if (!enabled) {
        if (QFileInfo::exists(path) && !QFile::remove(path))
            return appLocalizedString(QStringLiteral("Zelko couldn't remove its autostart entry."));
        return std::nullopt;
    }
    const QString executable = m_executablePath ? m_executablePath() : QString();
    if (executable.isEmpty() || !QDir::isAbsolutePath(executable) || executable.contains(QLatin1Char('\n')) ||
        executable.contains(QLatin1Char('\r')))
        return appLocalizedString(QStringLiteral("Zelko couldn't find its own program file."));
    // QSaveFile does not create folders, and a new account may have no autostart folder yet.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return appLocalizedString(QStringLiteral("Zelko couldn't write its autostart entry."));
    // The text goes to a temporary file that replaces the entry on commit, so a failed write
    // leaves the earlier entry whole. An entry marked hidden is replaced entirely and thereby
    // enabled again.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(entryText(executable).toUtf8()) < 0 || !file.commit())
        return appLocalizedString(QStringLiteral("Zelko couldn't write its autostart entry."));
    return std::nullopt;
}

} // namespace zelko
