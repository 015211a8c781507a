#pragma once

#include "platform/Keychain.h"
#include "platform/linux/FileKeychain.h"

#include <QString>
#include <memory>
#include <mutex>

namespace zelko {

// The keychain of one launch: the Secret Service when the session has one, otherwise private
// files (`FileKeychain`). The choice is made at every launch, and neither store ever hides an
// item of the other behind a new one:
// - With a Secret Service, an item that only the files hold is read from there and moved into
//   the Secret Service; an add never puts a second item beside it.
// - Every item that the Secret Service is seen to hold leaves a note in the files folder (an
//   empty file under the item's file name, no secret in it). A launch without a Secret Service
//   reads a noted item that the files lack as unavailable, never as missing, and adds nothing
//   in its place.
class SystemKeychain final : public Keychain {
public:
    // `secretService` null: this launch has none.
    SystemKeychain(std::unique_ptr<Keychain> secretService, QString fileFolder);

    bool usesSecretService() const { return m_secretService != nullptr; }
    const FileKeychain& files() const { return m_files; }

    KeychainCopyResult copyMatching(const KeychainQuery& query) override;
    KeychainStatus update(const KeychainQuery& query, const QByteArray& data) override;
    KeychainStatus add(const KeychainQuery& query, const QByteArray& data,
                       KeychainAccessibility accessibility) override;
    KeychainStatus remove(const KeychainQuery& query) override;
    void requestUnlock(std::function<void()> answered) override;

    // Where the note of an item held by the Secret Service lies.
    QString notePath(const KeychainQuery& query) const;

private:
    // Notes that the Secret Service holds the item, so that a later start without it knows.
    void writeNote(const KeychainQuery& query);
    void removeNote(const KeychainQuery& query);
    bool fileItemExists(const KeychainQuery& query) const;
    // Moves an item that only the files hold into the Secret Service, if it takes it.
    void moveIntoSecretService(const KeychainQuery& query, const QByteArray& data);

    std::unique_ptr<Keychain> m_secretService;
    FileKeychain m_files;
    std::mutex m_mutex;
    bool m_absenceLogged = false;
};

// The Secret Service when the session bus has one; otherwise private files in the folder
// "keychain" of `dataFolder`, which the log announces once.
std::unique_ptr<Keychain> makeSystemKeychain(const QString& dataFolder);

} // namespace zelko
