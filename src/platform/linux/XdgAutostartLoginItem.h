#pragma once

#include "platform/LoginItem.h"

#include <QString>
#include <functional>

namespace zelko {

// The login item as an XDG autostart entry: "<config home>/autostart/<desktop-file id>.desktop",
// whose Exec starts this program by its absolute path. Enabled while the file exists and is not
// marked Hidden=true.
class XdgAutostartLoginItem final : public LoginItem {
public:
    // `configHome`: $XDG_CONFIG_HOME (else ~/.config); `executablePath` gives the program's own
    // absolute path, empty when it cannot be told.
    XdgAutostartLoginItem(QString configHome, QString desktopFileId, std::function<QString()> executablePath);

    // The desktop's own configuration folder.
    static QString standardConfigHome();
    // `path` as one argument of an Exec line: quoted, with the characters the Desktop Entry
    // rules reserve escaped, and "%" doubled so that it is no field code.
    static QString quotedExecArgument(const QString& path);

    QString entryPath() const;
    Status status() const override;
    std::optional<QString> setEnabled(bool enabled) override;

private:
    QString entryText(const QString& executable) const;

    QString m_configHome;
    QString m_desktopFileId;
    std::function<QString()> m_executablePath;
};

} // namespace zelko
