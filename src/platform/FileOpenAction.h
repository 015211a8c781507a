#pragma once

#include <QString>
#include <QUrl>

namespace zelko {

// What opening a file from the history does: hand it to its default application, or show it in
// the file manager. Programs, scripts and desktop entries are never run from the history.
enum class FileOpenAction { open, reveal };

FileOpenAction fileOpenAction(const QString& path);

// Links the program opens: http, https and mailto only.
bool isOpenableLink(const QUrl& url);

} // namespace zelko
