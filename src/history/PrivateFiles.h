#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <functional>

namespace zelko {

// Makes the folder and any missing parents exist; the folder itself ends up 0700.
bool createPrivateFolder(const QString& path);
// Writes the whole file in one step (a temporary file that replaces the old one), 0600.
bool writePrivateFileAtomically(const QString& path, const QByteArray& data);
// The same with the contents written by `write`, piece by piece; nothing replaces the old file
// unless `write` returns true.
bool writePrivateFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& write);

// Asks for huge pages for a large buffer about to be filled once, page by page: it spares most of
// the page faults, which cost more than the filling itself where memory is slow to map (virtual
// machines). Advice only: nothing else changes.
void adviseHugePages(char* data, qsizetype size);
// Gives the whole pages between `data` and `data + size` back to the system, for the unused
// rest of a large buffer that is kept: what is read there afterwards is zeros.
void releasePages(char* data, qsizetype size);

} // namespace zelko
