#pragma once

#include <QString>
#include <QUrl>
#include <optional>

namespace zelko {

// What opening a file from the history does: hand it to its default application, or show it in
// the file manager. Programs, scripts and desktop entries are never run from the history.
enum class FileOpenAction { open, reveal };

FileOpenAction fileOpenAction(const QString& path);

// The link target of an entry's text: the whole trimmed text as a URL with an http, https,
// mailto or ftp scheme.
std::optional<QUrl> linkTarget(const QString& content);

// Links the program opens: http, https and mailto only.
bool isOpenableLink(const QUrl& url);

} // namespace zelko
