/*
 * Encrypts and decrypts real files in a temporary folder and checks the bytes on disk, the kind of
 * error and what is left behind. The fixture's encrypt and decrypt pass byte arrays through files
 * named plain, sealed and out, so tests can damage the sealed bytes in between. Layout faults are
 * expected as cipher errors, changed content as authentication failures and missing files as file
 * system errors. After success and failure alike, the working folder is expected to be empty.
 */
#include "cloud/ZelkoCloudKitFileCipher.h"
#include "foundation/Crypto.h"
#include "foundation/LocalPath.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace zelko;
namespace fc = zelko::ZelkoCloudKitFileCipher;
using CipherKind = ZelkoCloudKitFileCipherError::Kind;

namespace {

// Plaintext bytes in a full chunk. The sealed file's header carries the same number, as
// LayoutBySize checks.
constexpr qsizetype chunk = 1048576;
const QByteArray fileKey =
    QByteArray::fromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");

class FileCipherTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString tmp;

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        tmp = dir.filePath(QStringLiteral("tmp"));
        ASSERT_TRUE(QDir().mkpath(tmp));
    }

    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    // A failed ASSERT here returns from this helper only; the calling test goes on.
    static void write(const QString& file, const QByteArray& bytes) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    // Gives empty bytes when the file cannot be opened, so a missing file and an empty one look
    // the same to the caller.
    static QByteArray read(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Repeatable bytes starting 7, 38, 69. The sequence repeats after 256 bytes, which divides the
    // chunk size, so full chunks of one file hold equal plaintext.
    static QByteArray pattern(qsizetype size) {
        QByteArray bytes(size, Qt::Uninitialized);
        for (qsizetype i = 0; i < size; ++i)
            bytes[i] = static_cast<char>((i * 31 + 7) & 0xFF);
        return bytes;
    }

    QByteArray encrypt(const QByteArray& plain) {
        write(path("plain"), plain);
        const auto encrypted = fc::encryptFile(path("plain"), fileKey, tmp);
        EXPECT_TRUE(encrypted.startsWith(tmp + QStringLiteral("/zelko-e2ee-")));
        const auto bytes = read(encrypted);
        // The encrypted file is left to the caller, so it is removed here; otherwise
        // temporaryFolderIsEmpty would report it.
        QFile::remove(encrypted);
        return bytes;
    }

    // Decrypts `encrypted` to path("out") and returns the plaintext.
    QByteArray decrypt(const QByteArray& encrypted, const QByteArray& key = fileKey) {
        // When decryptFile throws, the exception leaves this helper before the read, and
        // path("out") keeps whatever it held.
        write(path("sealed"), encrypted);
        fc::decryptFile(path("sealed"), path("out"), key, tmp);
        return read(path("out"));
    }

    bool temporaryFolderIsEmpty() const { return QDir(tmp).entryList(QDir::Files | QDir::Hidden).isEmpty(); }
};

quint32 lengthAt(const QByteArray& bytes, qsizetype offset) {
    return qFromBigEndian<quint32>(bytes.constData() + offset);
}

// Other exception types pass through and fail the test. The value returned after ADD_FAILURE only
// satisfies the return type, since the test has already failed.
template <typename F> CipherKind cipherKind(F&& f) {
    try {
        f();
    } catch (const ZelkoCloudKitFileCipherError& error) {
        return error.kind();
    }
    ADD_FAILURE() << "no ZelkoCloudKitFileCipherError";
    return CipherKind::invalidKey;
}

// False both when nothing is thrown and when a CryptoError of another kind is.
template <typename F> bool failsAuthentication(F&& f) {
    try {
        f();
    } catch (const crypto::CryptoError& error) {
        return error.kind() == crypto::CryptoError::Kind::AuthenticationFailure;
    }
    return false;
}

} // namespace

TEST_F(FileCipherTest, ChunkAssociatedDataAndFixedVector) {
    // The label is followed by the chunk index as eight big-endian bytes and one byte that is 1
    // for the final chunk: 23 + 8 + 1 = 32 bytes.
    EXPECT_EQ(fc::chunkAssociatedData(2, true),
              QByteArray("zelko-cloud-file-chunk1") + QByteArray::fromHex("000000000000000201"));
    EXPECT_EQ(fc::chunkAssociatedData(0, false).size(), 32);
    // A file written by another device with a fixed nonce.
    const QByteArray vector =
        QByteArray::fromHex("5a4c4b4f46310010000000000026a0a1a2a3a4a5a6a7a8a9aaab8e7d10412aeb64d60e0"
                            "0ba463d2ec7324c78272f06fdd8b4e733");
    EXPECT_EQ(decrypt(vector), QByteArray("hello file"));
}

TEST_F(FileCipherTest, LayoutBySize) {
    // An empty file still gets one record: 10 header bytes, a 4-byte length and 28 bytes of
    // sealing overhead make 42. The length field counts the overhead but not itself.
    const auto empty = encrypt({});
    ASSERT_EQ(empty.size(), 42);
    EXPECT_EQ(empty.left(6), QByteArray("ZLKOF1"));
    EXPECT_EQ(lengthAt(empty, 6), 1048576u);
    EXPECT_EQ(lengthAt(empty, 10), 28u);
    EXPECT_EQ(decrypt(empty), QByteArray());

    // Exactly one full chunk stays a single record, with no empty record after it. Its length
    // field is 1048576 + 28 = 1048604.
    const auto full = encrypt(pattern(chunk));
    EXPECT_EQ(full.size(), 10 + 4 + chunk + 28);
    EXPECT_EQ(lengthAt(full, 10), 1048604u);
    EXPECT_EQ(decrypt(full), pattern(chunk));

    // One byte more opens a second record, whose length field of 1 + 28 = 29 sits right after the
    // first record.
    const auto twoChunks = encrypt(pattern(chunk + 1));
    EXPECT_EQ(twoChunks.size(), 10 + (4 + chunk + 28) + (4 + 1 + 28));
    EXPECT_EQ(lengthAt(twoChunks, 10 + 4 + chunk + 28), 29u);
    EXPECT_EQ(decrypt(twoChunks), pattern(chunk + 1));

    const auto threeChunks = pattern(2 * chunk + 12345);
    EXPECT_EQ(decrypt(encrypt(threeChunks)), threeChunks);
    EXPECT_TRUE(temporaryFolderIsEmpty());
}

TEST_F(FileCipherTest, EncryptsAFileWhoseNameIsNotUtf8) {
    // The bytes ff and fe cannot occur in UTF-8, so the name has to survive the trip through
    // QString and back to the file system unchanged.
    const QString raw = localpath::fromBytes(QFile::encodeName(dir.path()) + "/bad-\xff\xfe.bin");
    QFile out;
    ASSERT_TRUE(localpath::createForWriting(out, raw));
    out.write(pattern(chunk + 5));
    out.close();
    const QString encrypted = fc::encryptFile(raw, fileKey, tmp);
    EXPECT_EQ(decrypt(read(encrypted)), pattern(chunk + 5));
}

TEST_F(FileCipherTest, FreshNoncesEveryTime) {
    const auto plain = pattern(1000);
    // Same key and same plaintext, so equal output would mean a repeated nonce.
    EXPECT_NE(encrypt(plain), encrypt(plain));
}

TEST_F(FileCipherTest, KeySizeIsCheckedFirst) {
    for (int size : {31, 33}) {
        // The source does not exist either, so getting invalidKey shows that the key length is
        // tested before the file is opened.
        EXPECT_EQ(cipherKind([&] { fc::encryptFile(path("missing"), QByteArray(size, 'k'), tmp); }),
                  CipherKind::invalidKey);
        EXPECT_EQ(
            cipherKind([&] { fc::decryptFile(path("missing"), path("out"), QByteArray(size, 'k'), tmp); }),
            CipherKind::invalidKey);
    }
    // A wrong key of the right length passes that test and is noticed only when the data is
    // authenticated.
    const auto sealed = encrypt(pattern(100));
    EXPECT_TRUE(failsAuthentication([&] { decrypt(sealed, QByteArray(32, 'x')); }));
}

TEST_F(FileCipherTest, DamagedLayoutsAreInvalidFiles) {
    const auto sealed = encrypt(pattern(100));
    auto wrongChunkSize = sealed;
    // Offset 6 holds the chunk size and offset 10 the first record's length. Writing through
    // data() detaches the copy, so sealed stays intact for the other cases.
    qToBigEndian<quint32>(1048577, wrongChunkSize.data() + 6);
    auto wrongMagic = sealed;
    wrongMagic[0] = 'X';
    auto shortLength = sealed;
    // 27 is one less than the overhead of an empty chunk; 1048605 below is one more than a full
    // chunk can need.
    qToBigEndian<quint32>(27, shortLength.data() + 10);
    auto longLength = sealed;
    qToBigEndian<quint32>(1048605, longLength.data() + 10);

    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"header only", sealed.left(10)},
        {"short header", sealed.left(9)},
        {"wrong magic", wrongMagic},
        {"chunk size 1048577", wrongChunkSize},
        {"length 27", shortLength},
        {"length 1048605", longLength},
        {"length field cut", sealed.left(12)},
        {"chunk body cut", sealed.left(sealed.size() - 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(cipherKind([&] { decrypt(c.bytes); }), CipherKind::invalidFile);
    }
    EXPECT_TRUE(temporaryFolderIsEmpty());
}

TEST_F(FileCipherTest, TruncatedOrExtendedFilesFailAuthentication) {
    const auto sealed = encrypt(pattern(chunk + 10));
    // The cut falls exactly between two records, so the layout is still well formed. The remaining
    // chunk was sealed as not final, and as the last one it no longer matches its associated data.
    EXPECT_TRUE(failsAuthentication([&] { decrypt(sealed.left(10 + 4 + chunk + 28)); }));
    // With a byte after it, the last record no longer ends the file, which contradicts the final
    // flag it was sealed with.
    EXPECT_TRUE(failsAuthentication([&] { decrypt(sealed + '\0'); }));
    auto flipped = sealed;
    // Offset 40 lies inside the first record, whose body starts at 14.
    flipped[40] = static_cast<char>(flipped[40] ^ 1);
    EXPECT_TRUE(failsAuthentication([&] { decrypt(flipped); }));
    EXPECT_TRUE(temporaryFolderIsEmpty());
}

TEST_F(FileCipherTest, DestinationReplacedOnlyOnSuccess) {
    write(path("out"), "old contents");
    const auto sealed = encrypt(pattern(5000));
    auto damaged = sealed;
    // Changes the last byte of the only record, so the length checks still pass and the failure
    // comes from authentication.
    damaged[damaged.size() - 1] = static_cast<char>(damaged[damaged.size() - 1] ^ 1);
    EXPECT_TRUE(failsAuthentication([&] { decrypt(damaged); }));
    EXPECT_EQ(read(path("out")), QByteArray("old contents"));
    EXPECT_EQ(decrypt(sealed), pattern(5000));
    EXPECT_TRUE(temporaryFolderIsEmpty());
}

TEST_F(FileCipherTest, MissingSourceIsAFileSystemError) {
    EXPECT_THROW(fc::encryptFile(path("missing"), fileKey, tmp), ZelkoCloudFileSystemError);
    EXPECT_THROW(fc::decryptFile(path("missing"), path("out"), fileKey, tmp), ZelkoCloudFileSystemError);
    EXPECT_THROW(fc::encryptFile(path("missing"), fileKey, path("no-such-folder")),
                 ZelkoCloudFileSystemError);
    EXPECT_TRUE(temporaryFolderIsEmpty());
}

// The destination is replaced by one rename, also from another file system (the private
// temporary folder is often a tmpfs): the old file stays whole until the new one is complete.
TEST_F(FileCipherTest, ReplacingAFileNeverRemovesTheOldOneFirst) {
    // If this folder cannot be made, the loop covers only the source on the destination's own file
    // system.
    QTemporaryDir shared(QStringLiteral("/dev/shm/zelko-test-XXXXXX"));
    QStringList sourceFolders{tmp};
    if (shared.isValid())
        sourceFolders.append(shared.path());
    const QString destination = dir.filePath(QStringLiteral("out.bin"));
    for (const QString& folder : sourceFolders) {
        SCOPED_TRACE(folder.toStdString());
        write(destination, "old");
        const QString source = QDir(folder).filePath(QStringLiteral("new.bin"));
        write(source, QByteArray(chunk + 3, 'n'));
        fc::replaceFile(source, destination);
        EXPECT_EQ(read(destination), QByteArray(chunk + 3, 'n'));
        EXPECT_FALSE(QFile::exists(source));

        // Puts the old contents back, so that a failed replacement can be seen to leave them
        // alone.
        write(destination, "old");
        EXPECT_THROW(fc::replaceFile(QDir(folder).filePath(QStringLiteral("missing.bin")), destination),
                     ZelkoCloudFileSystemError);
        EXPECT_EQ(read(destination), QByteArray("old"));
    }
    // Hidden files are listed as well, so a partial copy left beside the destination would show
    // up. The tmp folder is a directory and is not listed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("out.bin")});
}
