#include "cloud/SecureItemPendingQueueStorage.h"

#include "history/SecureItemStore.h"

namespace zelko {

ZelkoCloudPendingQueueStorage::SecureRead
SecureItemPendingQueueStorage::readSecureItem(const QString& itemName) {
    const SecureItemReadResult result = m_store.read(itemName);
    switch (result.kind) {
    case SecureItemReadResult::Kind::Found:
        return {SecureReadStatus::found, result.data};
    case SecureItemReadResult::Kind::Unavailable:
        return {SecureReadStatus::unavailable, {}};
    case SecureItemReadResult::Kind::Missing:
        break;
    }
    return {SecureReadStatus::missing, {}};
}

bool SecureItemPendingQueueStorage::writeSecureItem(const QByteArray& bytes, const QString& itemName) {
    // The primary query, else the plain one; then the legacy copies and the mirror go.
    return m_store.write(bytes, itemName);
}

std::optional<QByteArray> SecureItemPendingQueueStorage::readMirrorFile(const QString& itemName) {
    // Unwraps the mirror record; the queue accepts bare content too.
    return m_store.mirror().read(itemName);
}

void SecureItemPendingQueueStorage::writeMirror(const QByteArray& bytes, const QString& itemName) {
    m_store.mirror().write(bytes, itemName);
}

void SecureItemPendingQueueStorage::removeMirror(const QString& itemName) {
    m_store.mirror().remove(itemName);
}

} // namespace zelko
