#pragma once

#include "cloud/ZelkoCloudPendingQueue.h"

namespace zelko {

class SecureItemStore;

// The upload queue's storage on the program's secure items and mirror files.
class SecureItemPendingQueueStorage final : public ZelkoCloudPendingQueueStorage {
public:
    explicit SecureItemPendingQueueStorage(const SecureItemStore& store) : m_store(store) {}

    SecureRead readSecureItem(const QString& itemName) override;
    bool writeSecureItem(const QByteArray& bytes, const QString& itemName) override;
    std::optional<QByteArray> readMirrorFile(const QString& itemName) override;
    void writeMirror(const QByteArray& bytes, const QString& itemName) override;
    void removeMirror(const QString& itemName) override;

private:
    const SecureItemStore& m_store;
};

} // namespace zelko
