#pragma once

#include <QString>
#include <optional>

namespace zelko {

class StoragePaths;

// The application identifier, trimmed; "direct" when it is empty. Computed once per process.
QString storageScopeIdentifier();
// The scope rule applied to a given identifier.
QString storageScopeIdentifier(const QString& applicationIdentifier);

// The private folder that holds the history file, the mirror files and the stored file copies:
// the data folder + "sys-" and 12 hex digits derived from the scope. Absent without a data
// folder. Not created here.
std::optional<QString> storageRootDirectory(const StoragePaths& paths);
std::optional<QString> storageRootDirectory(const QString& dataFolder, const QString& scope);

} // namespace zelko
