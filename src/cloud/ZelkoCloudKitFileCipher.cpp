/*
 * Encrypts file assets chunk by chunk into an authenticated format, decrypts them again and moves
 * the result into place. Both directions write to a private temporary file that is deleted when an
 * exception unwinds, and give up its ownership only after the last chunk has gone through.
 * Encryption reads one chunk ahead and decryption counts bytes against the file size; that is how
 * each knows the last chunk, and the two must agree for it to open.
 */
#include "cloud/ZelkoCloudKitFileCipher.h"

#include "cloud/ZelkoCloudCryptoConstants.h"
#include "foundation/AppLocaleState.h"
#include "foundation/Crypto.h"
#include "foundation/LocalPath.h"
#include "foundation/Uuid.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUuid>
#include <QtEndian>
#include <cstdio>

namespace zelko {

namespace {

QString cipherMessage(ZelkoCloudKitFileCipherError::Kind kind) {
    switch (kind) {
    case ZelkoCloudKitFileCipherError::Kind::invalidFile:
        return appLocalizedString(QStringLiteral("Zelko couldn't decrypt this Cloud file."));
    case ZelkoCloudKitFileCipherError::Kind::invalidKey:
        return appLocalizedString(QStringLiteral("Zelko found an invalid Cloud file key."));
    }
    return {};
}

QString fileSystemMessage(ZelkoCloudFileSystemError::Kind kind) {
    switch (kind) {
    case ZelkoCloudFileSystemError::Kind::fileWriteUnknown:
        return appLocalizedString(QStringLiteral("Zelko couldn't create a temporary file."));
    case ZelkoCloudFileSystemError::Kind::fileReadFailed:
        return appLocalizedString(QStringLiteral("Zelko couldn't read the file."));
    case ZelkoCloudFileSystemError::Kind::fileWriteFailed:
        return appLocalizedString(QStringLiteral("Zelko couldn't write the file."));
    }
    return {};
}

} // namespace

ZelkoCloudKitFileCipherError::ZelkoCloudKitFileCipherError(Kind kind)
    : ZelkoError(cipherMessage(kind)), m_kind(kind) {}

ZelkoCloudFileSystemError::ZelkoCloudFileSystemError(Kind kind)
    : ZelkoError(fileSystemMessage(kind)), m_kind(kind) {}

namespace ZelkoCloudKitFileCipher {

namespace {

using CipherKind = ZelkoCloudKitFileCipherError::Kind;
using FsKind = ZelkoCloudFileSystemError::Kind;

// Six bytes of magic and four of chunk size.
constexpr qsizetype headerSize = 10;

// Decryption compares the header as a whole, so a file written with another chunk size is refused
// before any chunk is read.
QByteArray fileHeader() {
    QByteArray header = cloudcrypto::bytes(cloudcrypto::fileMagic);
    char size[4];
    qToBigEndian<quint32>(cloudcrypto::fileChunkSize, size);
    header.append(size, 4);
    return header;
}

// Runs first in both directions, so a key of the wrong length leaves no temporary file behind.
void checkKey(const QByteArray& key) {
    if (key.size() != crypto::aesKeySize)
        throw ZelkoCloudKitFileCipherError(CipherKind::invalidKey);
}

// Reads up to `count` bytes; fewer only at the end of the file.
QByteArray readUpTo(QFile& file, qint64 count) {
    // One read may return less than was asked for, hence the loop; the buffer is cut at the end to
    // what arrived.
    QByteArray out(count, Qt::Uninitialized);
    qint64 filled = 0;
    while (filled < count) {
        const auto got = file.read(out.data() + filled, count - filled);
        if (got < 0)
            throw ZelkoCloudFileSystemError(FsKind::fileReadFailed);
        if (got == 0)
            break;
        filled += got;
    }
    out.truncate(filled);
    return out;
}

void writeAll(QFile& file, const QByteArray& bytes) {
    if (file.write(bytes) != bytes.size())
        throw ZelkoCloudFileSystemError(FsKind::fileWriteFailed);
}

// A new private file in the temporary folder, removed again unless released.
class TemporaryOutput {
public:
    explicit TemporaryOutput(const QString& directory)
        : m_file(QDir(directory).filePath(QStringLiteral("zelko-e2ee-") +
                                          uuidUpperString(QUuid::createUuid()))) {
        // NewOnly makes the open fail if the name is taken, so no existing file is overwritten.
        // When this throws, the destructor does not run, and there is nothing to remove.
        if (!m_file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                         QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            throw ZelkoCloudFileSystemError(FsKind::fileWriteUnknown);
    }
    ~TemporaryOutput() {
        if (!m_released) {
            m_file.close();
            QFile::remove(m_file.fileName());
        }
    }
    TemporaryOutput(const TemporaryOutput&) = delete;
    TemporaryOutput& operator=(const TemporaryOutput&) = delete;

    QFile& file() { return m_file; }
    void finish() {
        // Writes are buffered, so a full disk may show only here; close() alone would not report
        // it to the caller.
        if (!m_file.flush())
            throw ZelkoCloudFileSystemError(FsKind::fileWriteFailed);
        m_file.close();
    }
    QString release() {
        // From here on the caller has to delete or move the file.
        m_released = true;
        return m_file.fileName();
    }

private:
    QFile m_file;
    bool m_released = false;
};

void openForReading(QFile& file) {
    if (!file.open(QIODevice::ReadOnly))
        throw ZelkoCloudFileSystemError(FsKind::fileReadFailed);
}

} // namespace

// Index 2 as the last chunk adds the bytes 00 00 00 00 00 00 00 02 and then 01 to the label.
QByteArray chunkAssociatedData(quint64 index, bool last) {
    QByteArray out = cloudcrypto::bytes(cloudcrypto::fileChunkLabel);
    char position[8];
    qToBigEndian<quint64>(index, position);
    out.append(position, 8);
    out.append(last ? '\1' : '\0');
    return out;
}

QString encryptFile(const QString& sourcePath, const QByteArray& key, const QString& temporaryDirectory) {
    checkKey(key);
    TemporaryOutput output(temporaryDirectory);
    // The file to upload may have a name that is not UTF-8.
    QFile source;
    if (!localpath::openForReading(source, sourcePath))
        throw ZelkoCloudFileSystemError(FsKind::fileReadFailed);

    writeAll(output.file(), fileHeader());
    QByteArray current = readUpTo(source, cloudcrypto::fileChunkSize);
    quint64 index = 0;
    while (true) {
        QByteArray next;
        // Only a full chunk can have a successor. A source of exactly 1 MiB reads an empty next
        // chunk, so index 0 is the last; 2.5 MiB gives chunks of 1, 1 and 0.5 MiB with the flag on
        // index 2. An empty source still produces one sealed chunk, which decryption needs to find
        // an end.
        if (current.size() == qsizetype(cloudcrypto::fileChunkSize))
            next = readUpTo(source, cloudcrypto::fileChunkSize);
        const bool last = next.isEmpty();
        const auto box = crypto::aesGcmSeal(key, current, chunkAssociatedData(index, last));
        const QByteArray combined = box.combined();
        if (combined.size() < qsizetype(cloudcrypto::fileSealedChunkOverhead))
            throw ZelkoCloudKitFileCipherError(CipherKind::invalidFile);
        char length[4];
        qToBigEndian<quint32>(static_cast<quint32>(combined.size()), length);
        writeAll(output.file(), QByteArray(length, 4));
        writeAll(output.file(), combined);
        if (last)
            break;
        current = std::move(next);
        ++index;
    }
    source.close();
    output.finish();
    return output.release();
}

void decryptFile(const QString& sourcePath, const QString& destinationPath, const QByteArray& key,
                 const QString& temporaryDirectory) {
    checkKey(key);
    const QFileInfo info(sourcePath);
    if (!info.exists())
        throw ZelkoCloudFileSystemError(FsKind::fileReadFailed);
    const qint64 fileSize = info.size();

    TemporaryOutput output(temporaryDirectory);
    QFile source(sourcePath);
    openForReading(source);

    // A file shorter than the header gives fewer bytes and fails the same comparison.
    const QByteArray header = readUpTo(source, headerSize);
    if (header != fileHeader())
        throw ZelkoCloudKitFileCipherError(CipherKind::invalidFile);
    qint64 position = headerSize;
    quint64 index = 0;
    while (true) {
        const QByteArray lengthField = readUpTo(source, 4);
        // Reached by a file that is only a header or is cut inside a length field; encryption
        // writes at least one chunk, so neither is complete.
        if (lengthField.size() < 4)
            throw ZelkoCloudKitFileCipherError(CipherKind::invalidFile);
        const quint32 length = qFromBigEndian<quint32>(lengthField.constData());
        // Unsigned wrap-around also rejects lengths below the nonce and tag.
        if (quint32(length - cloudcrypto::fileSealedChunkOverhead) > cloudcrypto::fileChunkSize)
            throw ZelkoCloudKitFileCipherError(CipherKind::invalidFile);
        // The length check above bounds this buffer to one chunk plus its overhead, even when the
        // length field is damaged.
        const QByteArray sealed = readUpTo(source, length);
        if (sealed.size() < qsizetype(length))
            throw ZelkoCloudKitFileCipherError(CipherKind::invalidFile);
        position += 4 + qint64(length);
        // The format stores no chunk count. A file cut cleanly after chunk 3 of 5 makes chunk 3
        // look last here, but it was sealed without the flag and does not open; bytes added after
        // the true last chunk clear its flag and fail the same way.
        const bool last = position == fileSize;
        const auto box = crypto::SealedBox::fromCombined(sealed);
        writeAll(output.file(), crypto::aesGcmOpen(key, box, chunkAssociatedData(index, last)));
        if (last)
            break;
        ++index;
    }
    source.close();
    output.finish();

    // Released before the move, because replaceFile disposes of the source itself, on success and
    // on failure.
    replaceFile(output.release(), destinationPath);
}

void replaceFile(const QString& sourcePath, const QString& destinationPath) {
    const QByteArray source = QFile::encodeName(sourcePath);
    // Any failed rename goes on to the copy, not just one across file systems; if the cause lies
    // elsewhere, the copy reports it.
    if (std::rename(source.constData(), QFile::encodeName(destinationPath).constData()) == 0)
        return;
    // Another file system: a copy staged beside the destination is renamed over it, so the old
    // file stays whole until the new one is complete.
    const auto fail = [&] {
        std::remove(source.constData());
        throw ZelkoCloudFileSystemError(FsKind::fileWriteFailed);
    };
    QFile input(sourcePath);
    if (!input.open(QIODevice::ReadOnly))
        fail();
    QSaveFile output(destinationPath);
    // The fallback would write straight into the destination when no staging file can be created
    // beside it.
    output.setDirectWriteFallback(false);
    if (!output.open(QIODevice::WriteOnly))
        fail();
    bool copied = true;
    while (copied && !input.atEnd()) {
        const QByteArray chunk = input.read(cloudcrypto::fileChunkSize);
        // An empty chunk counts as a failure only together with a read error; a short write fails
        // too.
        copied = !(chunk.isEmpty() && input.error() != QFileDevice::NoError) &&
                 output.write(chunk) == chunk.size();
    }
    input.close();
    // commit() returns false after cancelWriting(), so a failed copy drops the staged file and
    // reaches the fail() below.
    if (!copied)
        output.cancelWriting();
    if (!output.commit())
        fail();
    std::remove(source.constData());
}

} // namespace ZelkoCloudKitFileCipher
} // namespace zelko
