#pragma once

#include <QByteArray>
#include <QString>

namespace zelko {

// Makes the folder and any missing parents exist; the folder itself ends up 0700.
bool createPrivateFolder(const QString& path);
// Writes the whole file in one step (a temporary file that replaces the old one), 0600.
bool writePrivateFileAtomically(const QString& path, const QByteArray& data);

} // namespace zelko
