#pragma once

#include "platform/StoragePaths.h"

#include <QTemporaryDir>

namespace zelko {

// Storage folders inside one temporary folder that is removed with this object (one per test).
class TemporaryStoragePaths final : public StoragePaths {
public:
    TemporaryStoragePaths();

    bool isValid() const { return m_root.isValid(); }
    QString rootDirectory() const { return m_root.path(); }
    QString applicationSupportDirectory() const override;
    QString temporaryDirectory() const override;
    QString configDirectory() const override;
    QString cacheDirectory() const override;

private:
    QString subfolder(const char* name) const;
    QTemporaryDir m_root;
};

} // namespace zelko
