/*
 * Presents two stores as one keychain: private files and, if the session has it, the Secret
 * Service. Reads and updates move file items into the service, and a note file beside them records
 * that the service holds an item. Without the service, that note turns "not found" into "not
 * available", so an item out of reach is not taken for a missing one. The four item operations
 * hold m_mutex from start to end, and the helpers that touch files and notes rely on that.
 */
#include "platform/linux/SystemKeychain.h"

#include "foundation/Log.h"
#include "platform/linux/SecretServiceKeychain.h"

#include <QDir>
#include <QFile>

namespace zelko {

namespace {

// For items that leave the files during a read or an update, where the caller passes no
// accessibility.
constexpr auto accessibility = KeychainAccessibility::AfterFirstUnlockThisDeviceOnly;

} // namespace

SystemKeychain::SystemKeychain(std::unique_ptr<Keychain> secretService, QString fileFolder)
    : m_secretService(std::move(secretService)), m_files(std::move(fileFolder)) {}

// Swaps the suffix of the item's file: "abc.item" loses its last 5 characters and becomes
// "abc.secret-service". This relies on itemPath() ending in ".item".
QString SystemKeychain::notePath(const KeychainQuery& query) const {
    QString path = m_files.itemPath(query);
    path.chop(QStringLiteral(".item").size());
    return path + QStringLiteral(".secret-service");
}

// m_mutex is not taken, so the callback can go straight back into the item operations. Without a
// service it runs before this method returns.
void SystemKeychain::requestUnlock(std::function<void()> answered) {
    // Private files never lock.
    if (m_secretService)
        m_secretService->requestUnlock(std::move(answered));
    else
        answered();
}

bool SystemKeychain::fileItemExists(const KeychainQuery& query) const {
    return QFile::exists(m_files.itemPath(query));
}

void SystemKeychain::removeNote(const KeychainQuery& query) {
    QFile::remove(notePath(query));
}

// The note stays empty; its existence is the whole message. A failure is only logged and does not
// change the result of the item operation that led here.
void SystemKeychain::writeNote(const KeychainQuery& query) {
    const QString path = notePath(query);
    if (QFile::exists(path))
        return;
    const QString& folder = m_files.folder();
    QFile note(path);
    if (!QDir().mkpath(folder) ||
        !QFile::setPermissions(folder,
                               QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner) ||
        !note.open(QIODevice::WriteOnly) ||
        !note.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        qCWarning(lcPlatform, "The note of a secure item in the Secret Service cannot be written in %s",
                  qUtf8Printable(folder));
}

void SystemKeychain::moveIntoSecretService(const KeychainQuery& query, const QByteArray& data) {
    // The order matters: add first, delete the file last. A stop in between leaves the item in
    // both places rather than in neither.
    const KeychainStatus added = m_secretService->add(query, data, accessibility);
    if (added != keychain_status::success) {
        // Locked, or it holds one already: the file's item stays in use where it is.
        qCDebug(lcPlatform, "A secure item stays in the private files for now (status %d)", int(added));
        return;
    }
    writeNote(query);
    m_files.remove(query);
    qCInfo(lcPlatform, "Moved a secure item from the private files into the Secret Service");
}

KeychainCopyResult SystemKeychain::copyMatching(const KeychainQuery& query) {
    std::lock_guard lock(m_mutex);
    // The files come first, since an item still there is the one in use, even if the service holds
    // another under the same query.
    const KeychainCopyResult file = m_files.copyMatching(query);
    if (!m_secretService) {
        if (file.status != keychain_status::itemNotFound || !QFile::exists(notePath(query)))
            return file;
        // Logged once per object, as each read of such an item comes through here.
        if (!m_absenceLogged) {
            m_absenceLogged = true;
            qCWarning(lcPlatform, "A secure item is kept in the Secret Service, which this session does not "
                                  "have; it reads as unavailable");
        }
        return {keychain_status::notAvailable, std::nullopt};
    }
    if (file.status == keychain_status::success) {
        moveIntoSecretService(query, *file.data);
        // The value already read is returned whether or not the move worked.
        return file;
    }
    // Other failures, such as notAvailable after a time-out, are passed on without a note, since
    // they do not tell whether the service holds the item.
    const KeychainCopyResult held = m_secretService->copyMatching(query);
    // Found, or found locked: the Secret Service holds the item.
    if (held.status == keychain_status::success || held.status == keychain_status::interactionNotAllowed)
        writeNote(query);
    // A file that cannot be read now may hold the item: never missing then.
    if (held.status == keychain_status::itemNotFound && file.status != keychain_status::itemNotFound)
        return file;
    return held;
}

KeychainStatus SystemKeychain::update(const KeychainQuery& query, const QByteArray& data) {
    std::lock_guard lock(m_mutex);
    if (!m_secretService) {
        const KeychainStatus status = m_files.update(query, data);
        if (status == keychain_status::itemNotFound && QFile::exists(notePath(query)))
            return keychain_status::notAvailable;
        return status;
    }
    // If the service is locked, its status is returned and a file item keeps its old value.
    KeychainStatus status = m_secretService->update(query, data);
    // The item lives in the files: the new value goes to the Secret Service in its place.
    if (status == keychain_status::itemNotFound && fileItemExists(query))
        status = m_secretService->add(query, data, accessibility);
    if (status == keychain_status::success) {
        writeNote(query);
        // Also needed when the service had the item all along: copyMatching() prefers the file, so
        // a leftover there would hide the value just stored.
        if (fileItemExists(query))
            m_files.remove(query);
    }
    return status;
}

KeychainStatus SystemKeychain::add(const KeychainQuery& query, const QByteArray& data,
                                   KeychainAccessibility itemAccessibility) {
    std::lock_guard lock(m_mutex);
    if (!m_secretService) {
        // Checked before the files are touched: an item added there would later win over the one
        // in the service.
        if (QFile::exists(notePath(query)))
            return keychain_status::notAvailable;
        return m_files.add(query, data, itemAccessibility);
    }
    // The service does not know of file items and would accept a second copy, which reads would
    // then ignore in favour of the file.
    if (fileItemExists(query))
        return keychain_status::duplicateItem;
    const KeychainStatus status = m_secretService->add(query, data, itemAccessibility);
    if (status == keychain_status::success)
        writeNote(query);
    return status;
}

KeychainStatus SystemKeychain::remove(const KeychainQuery& query) {
    std::lock_guard lock(m_mutex);
    // The file copy goes first, whatever the service answers afterwards.
    const KeychainStatus file = m_files.remove(query);
    if (!m_secretService) {
        // The Secret Service's item cannot be reached to delete it.
        if (QFile::exists(notePath(query)))
            return keychain_status::notAvailable;
        return file;
    }
    const KeychainStatus held = m_secretService->remove(query);
    // When the service is locked or does not answer, the note stays, because the item may still be
    // there.
    if (held == keychain_status::success || held == keychain_status::itemNotFound)
        removeNote(query);
    // An item that was only in the files gives success here, although the service reports
    // itemNotFound. If the service is locked, its status is returned even though the file is
    // already gone.
    if (held == keychain_status::itemNotFound && file != keychain_status::itemNotFound)
        return file;
    return held;
}

// The choice is made once, for the life of the returned object. Both cases use the same folder, so
// file items and notes from one session are found by the next, with or without the service.
std::unique_ptr<Keychain> makeSystemKeychain(const QString& dataFolder) {
    const QString folder = QDir(dataFolder).filePath(QStringLiteral("keychain"));
    if (SecretServiceKeychain::isAvailableOnSessionBus())
        return std::make_unique<SystemKeychain>(std::make_unique<SecretServiceKeychain>(), folder);
    qCInfo(lcPlatform, "No Secret Service on the session bus; secure items are kept in private files in %s",
           qUtf8Printable(folder));
    return std::make_unique<SystemKeychain>(nullptr, folder);
}

} // namespace zelko
