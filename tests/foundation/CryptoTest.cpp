/*
 * Tests the crypto helpers against published vectors, then at their limits: wrong sizes, altered
 * data, empty input. The AES-GCM tests cover three routes that must agree: sealing in one call,
 * sealing as a stream, and opening either a split box or its combined form of nonce, ciphertext
 * and tag. Failures are compared by CryptoError kind through failureOf(), so a refusal for the
 * wrong reason fails the test too.
 */
#include "foundation/Crypto.h"

#include <gtest/gtest.h>

namespace zelko::crypto {
namespace {

QByteArray hex(const char* text) {
    return QByteArray::fromHex(QByteArray(text));
}

// Runs the operation and returns the kind of the CryptoError it throws, checking on the way that
// the error has a message for the user. Exceptions of other types are not caught here and reach
// the test framework.
template <typename F> CryptoError::Kind failureOf(F&& operation) {
    try {
        operation();
    } catch (const CryptoError& error) {
        EXPECT_FALSE(error.userMessage().isEmpty());
        return error.kind();
    }
    ADD_FAILURE() << "no CryptoError thrown";
    // Only gives the function a value to return; the test has already been marked as failed.
    return CryptoError::Kind::Internal;
}

// Published AES-256-GCM vectors (the GCM submission's test cases 13 to 16).
struct GcmVector {
    const char* name;
    // This and the fields below are hex text, decoded by hex() at the point of use. An empty
    // string stands for no bytes.
    const char* key;
    const char* nonce;
    const char* plaintext;
    const char* associatedData;
    const char* ciphertext;
    const char* tag;
};

const GcmVector gcmVectors[] = {
    {"empty", "0000000000000000000000000000000000000000000000000000000000000000", "000000000000000000000000",
     "", "", "", "530f8afbc74536b9a963b4f1c4cb738b"},
    {"one block", "0000000000000000000000000000000000000000000000000000000000000000",
     "000000000000000000000000", "00000000000000000000000000000000", "", "cea7403d4d606b6e074ec5d3baf39d18",
     "d0d1c8a799996bf0265b98b5d48ab919"},
    {"four blocks", "feffe9928665731c6d6a8f9467308308feffe9928665731c6d6a8f9467308308",
     "cafebabefacedbaddecaf888",
     "d9313225f88406e5a55909c5aff5269a86a7a9531534f7da2e4c303d8a318a721c3c0c95956809532fcf0e2449a6b525b16aedf"
     "5aa0"
     "de657ba637b391aafd255",
     "",
     "522dc1f099567d07f47f37a32a84427d643a8cdcbfe5c0c97598a2bd2555d1aa8cb08e48590dbb3da7b08b1056828838c5f61e6"
     "393ba7"
     "a0abcc9f662898015ad",
     "b094dac5d93471bdec1a502270e3cc6c"},
    {"partial block with associated data", "feffe9928665731c6d6a8f9467308308feffe9928665731c6d6a8f9467308308",
     "cafebabefacedbaddecaf888",
     "d9313225f88406e5a55909c5aff5269a86a7a9531534f7da2e4c303d8a318a721c3c0c95956809532fcf0e2449a6b525b16aedf"
     "5aa0"
     "de657ba637b39",
     "feedfacedeadbeeffeedfacedeadbeefabaddad2",
     "522dc1f099567d07f47f37a32a84427d643a8cdcbfe5c0c97598a2bd2555d1aa8cb08e48590dbb3da7b08b1056828838c5f61e6"
     "393ba7"
     "a0abcc9f662",
     "76fc6ece0f4e1768cddf8853bb2d551b"},
};

TEST(CryptoGcm, MatchesPublishedVectors) {
    for (const auto& v : gcmVectors) {
        SCOPED_TRACE(v.name);
        // The nonce is given explicitly because the expected bytes hold for that nonce only; left
        // out, a fresh one would be used.
        const SealedBox box = aesGcmSeal(hex(v.key), hex(v.plaintext), hex(v.associatedData), hex(v.nonce));
        EXPECT_EQ(box.nonce.toHex(), QByteArray(v.nonce));
        EXPECT_EQ(box.ciphertext.toHex(), QByteArray(v.ciphertext));
        EXPECT_EQ(box.tag.toHex(), QByteArray(v.tag));
        EXPECT_EQ(aesGcmOpen(hex(v.key), box, hex(v.associatedData)), hex(v.plaintext));

        const QByteArray combined = box.combined();
        // Fixes the byte layout of the combined form: 12 bytes of nonce, then the ciphertext, then
        // 16 bytes of tag. Data stored in this form could not be read back if the order changed.
        EXPECT_EQ(combined, hex(v.nonce) + hex(v.ciphertext) + hex(v.tag));
        const SealedBox split = SealedBox::fromCombined(combined);
        EXPECT_EQ(split.nonce, box.nonce);
        EXPECT_EQ(split.ciphertext, box.ciphertext);
        EXPECT_EQ(split.tag, box.tag);
        // The combined form is opened here without associated data, so a vector that has some
        // would fail to authenticate.
        if (!*v.associatedData) {
            EXPECT_EQ(aesGcmOpenCombined(hex(v.key), combined), hex(v.plaintext));
        }
    }
}

TEST(CryptoGcm, SealsInPiecesAndOpensCombinedBoxesInPlace) {
    const QByteArray key = randomBytes(aesKeySize);
    QByteArray message;
    // Builds 48890 bytes of text, a length that is a multiple of neither 7 nor 4096, so those
    // rounds end on a short piece.
    for (int i = 0; i < 10000; ++i)
        message += QByteArray::number(i) + ' ';
    for (const qsizetype piece : {qsizetype(1), qsizetype(7), qsizetype(4096), message.size()}) {
        SCOPED_TRACE(piece);
        AesGcmSealStream stream(key);
        // The stream picks its own nonce, which has to lead the output for the box to be opened
        // later.
        QByteArray combined = stream.nonce();
        QByteArray out;
        for (qsizetype at = 0; at < message.size(); at += piece) {
            stream.update(message.constData() + at, std::min(piece, message.size() - at), out);
            // After each update, out holds the ciphertext of that piece alone, so it is appended
            // every time.
            combined += out;
        }
        // The tag exists only once all the data has gone through, which is why it comes last.
        combined += stream.finish();
        EXPECT_EQ(aesGcmOpen(key, SealedBox::fromCombined(combined)), message);
        // A second QByteArray shares its bytes with the first until one is modified. Decrypting in
        // place must therefore not write through to a buffer the caller still holds.
        const QByteArray kept = combined;
        EXPECT_EQ(aesGcmOpenCombined(key, combined), message);
        EXPECT_EQ(combined, kept); // the caller's bytes stay as they were

        QByteArray flipped = combined;
        // The middle byte lies well inside the ciphertext, away from the nonce and the tag.
        flipped[combined.size() / 2] = char(flipped[combined.size() / 2] ^ 1);
        EXPECT_EQ(failureOf([&] { aesGcmOpenCombined(key, flipped); }),
                  CryptoError::Kind::AuthenticationFailure);
    }
    AesGcmSealStream empty(key);
    // An empty message still yields 12 + 16 = 28 bytes, which is the shortest valid box; one byte
    // less is refused for its size, before any question of authentication.
    const QByteArray nothing = empty.nonce() + empty.finish();
    EXPECT_EQ(aesGcmOpenCombined(key, nothing), QByteArray());
    EXPECT_EQ(failureOf([&] { aesGcmOpenCombined(key, nothing.left(27)); }), CryptoError::Kind::InvalidInput);
    EXPECT_EQ(failureOf([&] { aesGcmOpenCombined(key.left(16), nothing); }),
              CryptoError::Kind::InvalidKeySize);
    EXPECT_EQ(failureOf([&] { AesGcmSealStream(key.left(16)); }), CryptoError::Kind::InvalidKeySize);
}

TEST(CryptoGcm, FreshNonceEverySeal) {
    const QByteArray key = randomBytes(aesKeySize);
    const QByteArray message("the same message");
    const SealedBox first = aesGcmSeal(key, message);
    const SealedBox second = aesGcmSeal(key, message);
    EXPECT_EQ(first.nonce.size(), gcmNonceSize);
    EXPECT_EQ(first.tag.size(), gcmTagSize);
    // Using a nonce twice under one key breaks GCM, so sealing the same message again must give a
    // different nonce and with it a different ciphertext.
    EXPECT_NE(first.nonce, second.nonce);
    EXPECT_NE(first.ciphertext, second.ciphertext);
    EXPECT_EQ(aesGcmOpen(key, first), message);
    EXPECT_EQ(aesGcmOpen(key, SealedBox::fromCombined(second.combined())), message);
}

TEST(CryptoGcm, RefusesAnythingThatDoesNotAuthenticate) {
    const QByteArray key = hex("feffe9928665731c6d6a8f9467308308feffe9928665731c6d6a8f9467308308");
    const QByteArray associated("record-1");
    const SealedBox box = aesGcmSeal(key, QByteArray("secret text"), associated);

    // Each copy below differs from the good box in one place only, so each case shows that this
    // one part is covered by the tag.
    SealedBox flippedCiphertext = box;
    flippedCiphertext.ciphertext[0] = char(flippedCiphertext.ciphertext[0] ^ 1);
    SealedBox flippedTag = box;
    flippedTag.tag[15] = char(flippedTag.tag[15] ^ 0x80);
    SealedBox flippedNonce = box;
    flippedNonce.nonce[0] = char(flippedNonce.nonce[0] ^ 1);
    SealedBox truncated = box;
    // Cutting the ciphertext leaves the nonce and tag sizes valid, so this must fail in
    // authentication and not in a size check.
    truncated.ciphertext.chop(1);
    QByteArray otherKey = key;
    otherKey[31] = char(otherKey[31] ^ 1);

    struct Case {
        const char* name;
        QByteArray key;
        SealedBox box;
        QByteArray associated;
    };
    const Case cases[] = {
        {"ciphertext", key, flippedCiphertext, associated},
        {"tag", key, flippedTag, associated},
        {"nonce", key, flippedNonce, associated},
        {"truncated", key, truncated, associated},
        {"key", otherKey, box, associated},
        {"associated data", key, box, QByteArray("record-2")},
        {"missing associated data", key, box, QByteArray()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(failureOf([&] { aesGcmOpen(c.key, c.box, c.associated); }),
                  CryptoError::Kind::AuthenticationFailure)
            << c.name;
    // The untouched box still opens, so the failures above come from the changes and not from a
    // bad key or box.
    EXPECT_EQ(aesGcmOpen(key, box, associated), QByteArray("secret text"));
}

TEST(CryptoGcm, RefusesWrongSizes) {
    const QByteArray key(32, 'k');
    const SealedBox good = aesGcmSeal(key, QByteArray("x"));
    SealedBox shortNonce = good;
    shortNonce.nonce.chop(1);
    SealedBox shortTag = good;
    shortTag.tag.chop(1);

    using Kind = CryptoError::Kind;
    // 16 bytes would be a valid AES-128 key, but only 32-byte keys are accepted here.
    EXPECT_EQ(failureOf([&] { aesGcmSeal(QByteArray(16, 'k'), "x"); }), Kind::InvalidKeySize);
    EXPECT_EQ(failureOf([&] { aesGcmSeal(QByteArray(33, 'k'), "x"); }), Kind::InvalidKeySize);
    EXPECT_EQ(failureOf([&] { aesGcmSeal(QByteArray(), "x"); }), Kind::InvalidKeySize);
    EXPECT_EQ(failureOf([&] { aesGcmSeal(key, "x", {}, QByteArray(16, 'n')); }), Kind::InvalidNonceSize);
    // An empty nonce passed explicitly is an error. It is not taken as a request for a fresh one,
    // which is what leaving the argument out means.
    EXPECT_EQ(failureOf([&] { aesGcmSeal(key, "x", {}, QByteArray()); }), Kind::InvalidNonceSize);
    EXPECT_EQ(failureOf([&] { aesGcmOpen(QByteArray(31, 'k'), good); }), Kind::InvalidKeySize);
    EXPECT_EQ(failureOf([&] { aesGcmOpen(key, shortNonce); }), Kind::InvalidNonceSize);
    EXPECT_EQ(failureOf([&] { aesGcmOpen(key, shortTag); }), Kind::InvalidInput);
    // A default box has neither nonce nor tag; the nonce is the one reported.
    EXPECT_EQ(failureOf([&] { aesGcmOpen(key, SealedBox{}); }), Kind::InvalidNonceSize);
}

TEST(CryptoGcm, CombinedFormNeedsNonceAndTag) {
    // 27 is one byte short of a 12-byte nonce and a 16-byte tag.
    EXPECT_EQ(failureOf([] { SealedBox::fromCombined(QByteArray(27, 'x')); }),
              CryptoError::Kind::InvalidInput);
    EXPECT_EQ(failureOf([] { SealedBox::fromCombined(QByteArray()); }), CryptoError::Kind::InvalidInput);
    const SealedBox empty = SealedBox::fromCombined(QByteArray(28, 'x'));
    EXPECT_EQ(empty.nonce.size(), 12);
    EXPECT_TRUE(empty.ciphertext.isEmpty());
    EXPECT_EQ(empty.tag.size(), 16);
    // Splitting checks the length only. That the bytes are no genuine box shows up when it is
    // opened.
    EXPECT_EQ(failureOf([&] { aesGcmOpen(QByteArray(32, 'k'), empty); }),
              CryptoError::Kind::AuthenticationFailure);
}

TEST(CryptoHkdf, MatchesPublishedVectors) {
    struct Case {
        const char* name;
        QByteArray inputKey;
        QByteArray salt;
        QByteArray info;
        // 42 bytes is more than one 32-byte SHA-256 block, so the output needs a second block, cut
        // after 10 bytes.
        qsizetype length;
        const char* output;
    };
    const Case cases[] = {
        {"basic", QByteArray(22, 0x0b), hex("000102030405060708090a0b0c"), hex("f0f1f2f3f4f5f6f7f8f9"), 42,
         "3cb25f25faacd57a90434f64d0362f2a2d2d0a90cf1a5a4c5db02d56ecc4c5bf34007208d5b887185865"},
        {"no salt, no info", QByteArray(22, 0x0b), QByteArray(), QByteArray(), 42,
         "8da4e775a563c18f715f802a063c5a31b8a11f5c5ee1879ec3454e5f3c738d2d9d201395faa4b61a96c8"},
        // Empty input key: HMAC(HMAC("salt", ""), "info" 01).
        {"empty input key", QByteArray(), QByteArray("salt"), QByteArray("info"), 32,
         "7aac7b8120501c2c8e1ee50e6cde135361e99ceb9d8d406ac528b9e9175614c0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hkdfSha256(c.inputKey, c.salt, c.info, c.length).toHex(), QByteArray(c.output)) << c.name;
}

TEST(CryptoHkdf, LengthsAndPrefixes) {
    const QByteArray ikm(32, 'i');
    // HKDF numbers its blocks with a single byte starting at 1, so 255 blocks of 32 bytes, 8160 in
    // all, is the most it can give; 8161 is refused below.
    const QByteArray longest = hkdfSha256(ikm, "salt", "info", 255 * 32);
    EXPECT_EQ(longest.size(), 255 * 32);
    // A shorter request gives the start of the longer output, as the length does not enter the
    // derivation.
    EXPECT_EQ(hkdfSha256(ikm, "salt", "info", 1), longest.left(1));
    EXPECT_NE(hkdfSha256(ikm, "salt", "other", 32), longest.left(32));
    for (const qsizetype bad : {qsizetype(0), qsizetype(-1), qsizetype(255 * 32 + 1)})
        EXPECT_EQ(failureOf([&] { hkdfSha256(ikm, "salt", "info", bad); }), CryptoError::Kind::InvalidInput)
            << bad;
}

TEST(CryptoHmac, MatchesPublishedVectors) {
    struct Case {
        QByteArray key;
        QByteArray data;
        const char* mac;
    };
    // The last key, at 131 bytes, is longer than the 64-byte block of SHA-256, so HMAC hashes it
    // before use.
    const Case cases[] = {
        {QByteArray(20, 0x0b), QByteArray("Hi There"),
         "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {QByteArray("Jefe"), QByteArray("what do ya want for nothing?"),
         "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {QByteArray(131, char(0xaa)), QByteArray("Test Using Larger Than Block-Size Key - Hash Key First"),
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hmacSha256(c.key, c.data).toHex(), QByteArray(c.mac)) << c.data.constData();
    // An empty key with empty data is valid input and still gives a full 32-byte code.
    EXPECT_EQ(hmacSha256(QByteArray(), QByteArray()).size(), 32);
}

TEST(CryptoSha256, MatchesPublishedVectors) {
    EXPECT_EQ(sha256("abc").toHex(),
              QByteArray("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    EXPECT_EQ(sha256(QByteArray()).toHex(),
              QByteArray("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"));
    // This message is 56 bytes long; the padding no longer fits in the same 64-byte block, so a
    // second one is hashed.
    EXPECT_EQ(sha256("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq").toHex(),
              QByteArray("248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"));
}

TEST(CryptoRandom, GivesTheRequestedNumberOfBytes) {
    EXPECT_TRUE(randomBytes(0).isEmpty());
    EXPECT_EQ(randomBytes(20).size(), 20);
    // Two equal results by chance are practically impossible with 32 random bytes.
    EXPECT_NE(randomBytes(32), randomBytes(32));
    // A negative count is an error, unlike zero, which gives an empty array.
    EXPECT_EQ(failureOf([] { randomBytes(-1); }), CryptoError::Kind::InvalidInput);
}

TEST(CryptoCompare, ComparesWholeContents) {
    struct Case {
        QByteArray a;
        QByteArray b;
        bool equal;
    };
    // The differences sit at the end, at the start and in the length. The last row differs only
    // after a zero byte, so a comparison that stopped there, as C string functions do, would
    // wrongly report equality.
    const Case cases[] = {
        {QByteArray(), QByteArray(), true},
        {QByteArray("abc"), QByteArray("abc"), true},
        {QByteArray("abc"), QByteArray("abd"), false},
        {QByteArray("xbc"), QByteArray("abc"), false},
        {QByteArray("abc"), QByteArray("abcd"), false},
        {QByteArray("abc"), QByteArray(), false},
        {QByteArray("a\0b", 3), QByteArray("a\0c", 3), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(constantTimeEquals(c.a, c.b), c.equal);
        // Swapping the arguments also tests the shorter array in first place.
        EXPECT_EQ(constantTimeEquals(c.b, c.a), c.equal);
    }
}

} // namespace
} // namespace zelko::crypto
