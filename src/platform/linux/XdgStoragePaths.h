#pragma once

#include "platform/StoragePaths.h"

namespace zelko {

// The XDG base folders of the user, each with a "zelko" folder of its own:
// data in $XDG_DATA_HOME (~/.local/share), settings in $XDG_CONFIG_HOME (~/.config), private
// temporary work in $XDG_RUNTIME_DIR, else in $XDG_CACHE_HOME/zelko/tmp (~/.cache); cached files
// in $XDG_CACHE_HOME/zelko. Never /tmp.
// Folders are created 0700 when asked for.
class XdgStoragePaths final : public StoragePaths {
public:
    XdgStoragePaths();

    QString applicationSupportDirectory() const override;
    QString temporaryDirectory() const override;
    QString configDirectory() const override;
    QString cacheDirectory() const override;

private:
    QString m_data;
    QString m_temporary;
    QString m_config;
    QString m_cache;
};

} // namespace zelko
