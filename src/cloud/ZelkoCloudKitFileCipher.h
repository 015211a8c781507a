#pragma once

#include "foundation/ZelkoError.h"

#include <QByteArray>
#include <QString>

namespace zelko {

// A Cloud file that is not in the encrypted asset format, or a file key of the wrong size.
class ZelkoCloudKitFileCipherError : public ZelkoError {
public:
    enum class Kind { invalidFile, invalidKey };
    explicit ZelkoCloudKitFileCipherError(Kind kind);
    Kind kind() const noexcept { return m_kind; }
    bool operator==(const ZelkoCloudKitFileCipherError& other) const noexcept {
        return m_kind == other.m_kind;
    }

private:
    Kind m_kind;
};

// A file that could not be created, opened, read, written or moved.
class ZelkoCloudFileSystemError : public ZelkoError {
public:
    enum class Kind { fileWriteUnknown, fileReadFailed, fileWriteFailed };
    explicit ZelkoCloudFileSystemError(Kind kind);
    Kind kind() const noexcept { return m_kind; }

private:
    Kind m_kind;
};

// The encrypted form of file assets: the header "ZLKOF1" + chunk size, then chunk records of
// (length, nonce, ciphertext, tag). Each chunk of 1 MiB is sealed with AES-256-GCM under the
// file key and bound to its position and to whether it is the last one, so reordered, dropped
// or appended chunks fail authentication. Memory stays bounded by two chunks.
namespace ZelkoCloudKitFileCipher {

// Encrypts `sourcePath` into a new file "zelko-e2ee-<UUID>" in `temporaryDirectory` and returns
// its path; the caller deletes it after use. Throws ZelkoCloudKitFileCipherError,
// ZelkoCloudFileSystemError and crypto::CryptoError.
QString encryptFile(const QString& sourcePath, const QByteArray& key, const QString& temporaryDirectory);

// Decrypts `sourcePath` to `destinationPath`, replacing a file there only once every chunk has
// been opened; a failure leaves the destination untouched. A chunk that fails authentication
// throws crypto::CryptoError (AuthenticationFailure); a damaged layout ZelkoCloudKitFileCipherError.
void decryptFile(const QString& sourcePath, const QString& destinationPath, const QByteArray& key,
                 const QString& temporaryDirectory);

// Puts the file at `sourcePath` in place of `destinationPath` with one rename; across file systems
// a copy staged beside the destination is renamed over it. The old destination stays whole until
// then, and the source is gone afterwards, on failure too (ZelkoCloudFileSystemError).
void replaceFile(const QString& sourcePath, const QString& destinationPath);

// The 32 bytes each chunk is bound to: label, index (big-endian 64-bit), last-chunk flag.
QByteArray chunkAssociatedData(quint64 index, bool last);

} // namespace ZelkoCloudKitFileCipher
} // namespace zelko
