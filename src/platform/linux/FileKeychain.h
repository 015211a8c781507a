#pragma once

#include "platform/Keychain.h"

#include <QString>
#include <mutex>

namespace zelko {

// Generic-password items as private files, for sessions without any Secret Service: one 0600
// file per item in a 0700 folder of the private data folder. A file that cannot be read now
// answers `notAvailable`, never `itemNotFound`; a file that was read but is not an item is
// damaged for good: it is renamed aside (suffix ".damaged"), logged, and the item then reads as
// not found. There are no access groups.
class FileKeychain final : public Keychain {
public:
    explicit FileKeychain(QString folder);

    const QString& folder() const { return m_folder; }

    KeychainCopyResult copyMatching(const KeychainQuery& query) override;
    KeychainStatus update(const KeychainQuery& query, const QByteArray& data) override;
    KeychainStatus add(const KeychainQuery& query, const QByteArray& data,
                       KeychainAccessibility accessibility) override;
    KeychainStatus remove(const KeychainQuery& query) override;

    // The file that holds the item of `query`, whether or not it exists.
    QString itemPath(const KeychainQuery& query) const;

private:
    KeychainStatus store(const KeychainQuery& query, const QByteArray& data);

    QString m_folder;
    std::mutex m_mutex;
};

} // namespace zelko
