#pragma once

#include <QString>
#include <QUuid>
#include <optional>

namespace zelko {

// The folder "files" of the storage root: stored copies of copied files and the files that
// arrive from other devices.

// "files"/name in the storage root; absent without a root, and for a name that is not a plain
// file name (empty, "." or "..", or holding a slash), so a stored name never leads elsewhere.
// Nothing is created.
std::optional<QString> mirroredFileURL(const std::optional<QString>& storageRoot, const QString& name);

// Copies the file into the files folder under a name no other copy has, and gives that name.
// Never replaces an existing file: the copy is created exclusively, with a new name on collision.
std::optional<QString> copyFileIntoMirror(const std::optional<QString>& storageRoot, const QString& source);
// The same into a files folder given directly.
std::optional<QString> copyFileIntoFolder(const QString& folder, const QString& source);

// Copies `source` into a file that this call creates, readable by its owner only. Either path
// may keep bytes that are not UTF-8 (see LocalPath.h).
enum class CopyOutcome { Copied, Exists, Failed };
CopyOutcome copyFileExclusively(const QString& source, const QString& destination);

// A location in `folder` for a copy of `source`: its own name when that is free, else the name
// with "-" and 6 random lower-case hex digits before the extension.
QString uniqueDestinationURL(const QString& folder, const QString& source);

// Where the Cloud's file of item `id` is downloaded: "cloud-<id in lower case>-<file name with
// slashes as hyphens, or "file">" in the files folder. Nothing is created.
std::optional<QString> cloudMirroredFileURL(const std::optional<QString>& storageRoot, const QUuid& id,
                                            const QString& fileName);

} // namespace zelko
