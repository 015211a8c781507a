#pragma once

#include <QString>

namespace zelko {

// Where the program keeps its files.
class StoragePaths {
public:
    virtual ~StoragePaths() = default;
    // The program's data folder ($XDG_DATA_HOME/zelko, i.e. ~/.local/share/zelko); the
    // counterpart of Application Support. Created on demand, 0700.
    virtual QString applicationSupportDirectory() const = 0;
    // The private temporary folder ($XDG_RUNTIME_DIR/zelko, else ~/.cache/zelko/tmp), 0700;
    // never the shared /tmp.
    virtual QString temporaryDirectory() const = 0;
    // Where the settings file lives ($XDG_CONFIG_HOME/zelko).
    virtual QString configDirectory() const = 0;
    // The private cache folder ($XDG_CACHE_HOME/zelko, i.e. ~/.cache/zelko), 0700: for files
    // that entries refer to and that must outlive the session, unlike the temporary folder,
    // which is emptied at logout.
    virtual QString cacheDirectory() const = 0;
};

// Makes `path` (and its parents) exist, and sets the folder itself to 0700. False on failure.
bool ensurePrivateDirectory(const QString& path);

} // namespace zelko
