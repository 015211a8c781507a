// Opens the history file with nothing of the program but the memory keychain: the names are
// hashed here, the box is opened with OpenSSL and the JSON is read key by key.
#include "HistoryStoreFixture.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <openssl/evp.h>

using namespace zelko;
using namespace zelko::testing;

namespace {

QString hex(const QByteArray& bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// Splits the combined form into a 12-byte nonce, the ciphertext and a 16-byte tag, then decrypts
// it. The result is nullopt when the key or the box has the wrong size or the tag does not match.
// A box of exactly 28 bytes is accepted and stands for an empty plaintext.
std::optional<QByteArray> openAesGcm(const QByteArray& key, const QByteArray& combined) {
    if (key.size() != 32 || combined.size() < 28)
        return std::nullopt;
    const QByteArray nonce = combined.left(12);
    const QByteArray ciphertext = combined.mid(12, combined.size() - 28);
    // Not const, because the OpenSSL control call takes a pointer to mutable data even when it
    // just reads the tag.
    QByteArray tag = combined.right(16);
    // GCM adds no padding, so the plaintext is exactly as long as the ciphertext and the buffer
    // needs no spare block.
    QByteArray plaintext(ciphertext.size(), Qt::Uninitialized);
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    int length = 0;
    // The order matters: the cipher is chosen first, then the nonce length, and then the key and
    // nonce are set. The tag has to be in place before the final call, which is where it is
    // checked; until that succeeds the decrypted bytes are unverified. The chain stops at the
    // first step that fails.
    bool ok =
        EVP_DecryptInit_ex(context, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
        EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_SET_IVLEN, 12, nullptr) == 1 &&
        EVP_DecryptInit_ex(context, nullptr, nullptr, reinterpret_cast<const unsigned char*>(key.constData()),
                           reinterpret_cast<const unsigned char*>(nonce.constData())) == 1 &&
        EVP_DecryptUpdate(context, reinterpret_cast<unsigned char*>(plaintext.data()), &length,
                          reinterpret_cast<const unsigned char*>(ciphertext.constData()),
                          int(ciphertext.size())) == 1 &&
        EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_SET_TAG, 16, tag.data()) == 1 &&
        EVP_DecryptFinal_ex(context, reinterpret_cast<unsigned char*>(plaintext.data()) + length, &length) ==
            1;
    // Freed before the result is looked at, so the failing path does not leak it.
    EVP_CIPHER_CTX_free(context);
    if (!ok)
        return std::nullopt;
    return plaintext;
}

using HistoryFileFormatTest = HistoryStoreFixture;

} // namespace

// Spells out the names, the sealed layout and the JSON keys by hand instead of calling the store's
// helpers. A change to the format that the store itself can still read back therefore fails here,
// where it would slip through a plain save and reload.
TEST_F(HistoryFileFormatTest, IndependentReaderOpensTheFile) {
    {
        // The inner block destroys the store, which waits for its last write, so the file is
        // complete before it is opened below.
        auto store = makeStore();
        store->save(entriesOfEveryKind());
    }

    // The key: the generic-password item under the hashed service and account.
    const QString salt = QStringLiteral("quartz-moorland-bud-r4|");
    // The service name is the first 32 hex digits of the digest, that is 16 of its 32 bytes; the
    // account name below keeps all 64 digits.
    const QString service = hex((salt + scope).toUtf8()).left(32);
    const QString account = hex((salt + scope + QStringLiteral("|historyEncryptionKey")).toUtf8());
    const std::optional<QByteArray> key = keychain.item(service, account);
    ASSERT_TRUE(key.has_value());
    ASSERT_EQ(key->size(), 32);

    // The file: storage root "sys-" + 12 digits, then the fixed digest name with ".bin".
    const QString folder = QStringLiteral("sys-") + hex("cinder-gloam-fjor-r4|" + scope.toUtf8()).left(12);
    const QString dataFolder = dir.filePath(QStringLiteral("data"));
    QFile file(dataFolder + QLatin1Char('/') + folder + QLatin1Char('/') +
               hex("gnomon|gnomon-bramble-knol-r4") + QStringLiteral(".bin"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::optional<QByteArray> plaintext = openAesGcm(*key, file.readAll());
    ASSERT_TRUE(plaintext.has_value());

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(*plaintext, &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError);
    ASSERT_TRUE(document.isArray());
    const QJsonArray array = document.array();
    // Guards the fixed positions used below, which go up to 8.
    ASSERT_EQ(array.size(), entriesOfEveryKind().size());

    // Compact JSON.
    EXPECT_FALSE(plaintext->contains('\n'));

    const QJsonObject pinned = array.at(0).toObject();
    // QJsonObject returns its keys sorted, so this compares the set of keys and not their order in
    // the file. Fields that are not set, such as expiresAt, must leave no key at all rather than a
    // null.
    EXPECT_EQ(QStringList(pinned.keys()),
              QStringList({"content", "createdAt", "date", "id", "isPinned", "sourceApp", "updatedAt"}));
    EXPECT_EQ(pinned.value("id").toString(), QStringLiteral("6B1F0C1E-2B6A-4E43-9D4B-2F7D1A0C9E11"));
    EXPECT_EQ(pinned.value("content").toString(),
              QStringLiteral("Pinned text with caf\u00e9, \u0441\u043b\u043e\u0432\u043e and \U0001F600"));
    // Dates: seconds since 2001 as JSON numbers, fractions kept exactly.
    EXPECT_TRUE(pinned.value("date").isDouble());
    EXPECT_EQ(pinned.value("date").toDouble(), 800000000.125);
    EXPECT_EQ(pinned.value("createdAt").toDouble(), 799000000.5);
    EXPECT_EQ(pinned.value("updatedAt").toDouble(), 800000001.75);
    EXPECT_EQ(pinned.value("isPinned").toBool(), true);
    // Comparing the whole object also proves that the missing remote origin left no key behind.
    EXPECT_EQ(pinned.value("sourceApp").toObject(),
              QJsonObject({{"name", "Text Editor"}, {"bundleIdentifier", "org.gnome.TextEditor"}}));

    const QJsonObject link = array.at(1).toObject();
    EXPECT_EQ(link.value("declaredContentKind").toString(), QStringLiteral("url"));
    EXPECT_EQ(link.value("expiresAt").toDouble(), 800003700.0);
    // Absent createdAt and updatedAt are written as the date.
    EXPECT_EQ(link.value("createdAt").toDouble(), 800000100.0);
    EXPECT_EQ(link.value("updatedAt").toDouble(), 800000100.0);
    EXPECT_FALSE(link.contains("deletedAt"));

    // Bytes: standard Base64 with padding.
    const QJsonObject rich = array.at(2).toObject().value("richTextMetadata").toObject();
    // The expected text is encoded again from the same literal as in the sample list; the two must
    // be changed together.
    EXPECT_EQ(rich.value("rtfData").toString(),
              QString::fromLatin1(QByteArray("{\\rtf1\\ansi {\\b Bold} words}").toBase64()));
    EXPECT_EQ(rich.value("htmlData").toString(),
              QString::fromLatin1(QByteArray("<b>Bold</b> words\x00\xff", 19).toBase64()));
    EXPECT_FALSE(rich.contains("rtfdData"));
    EXPECT_EQ(array.at(2).toObject().value("sourceApp").toObject().value("remoteOrigin").toObject(),
              QJsonObject({{"appName", "Notes"}, {"deviceName", "Ana's phone"}, {"platform", "iOS"}}));
    EXPECT_EQ(array.at(3).toObject().value("richTextMetadata").toObject().value("htmlData").toString(),
              QString());

    const QJsonObject image = array.at(4).toObject().value("fileMetadata").toObject();
    EXPECT_EQ(image.value("fileSizeBytes").toInteger(), 9'007'199'254'740'991);
    EXPECT_EQ(image.value("isImage").toBool(), true);
    EXPECT_EQ(image.value("isReferenceOnly").toBool(), false);
    EXPECT_EQ(image.value("contentTypeIdentifier").toString(), QStringLiteral("image/png"));
    const QJsonObject reference = array.at(5).toObject().value("fileMetadata").toObject();
    // The four fields without a value are missing, while the flags are written even when false:
    // isImage is false for this entry and still has its key.
    EXPECT_EQ(QStringList(reference.keys()),
              QStringList({"displayName", "isImage", "isReferenceOnly", "isVideo", "originalPath"}));

    const QJsonObject tombstone = array.at(7).toObject();
    // A deleted entry stays in the file with its date of deletion instead of being dropped from
    // the list.
    EXPECT_EQ(tombstone.value("deletedAt").toDouble(), 800000800.0);
    EXPECT_EQ(array.at(8).toObject().value("date").toDouble(), -12.5);
}
