/*
 * Checks how a sync key is wrapped under a recovery key into an envelope and opened again. The
 * envelope carries its own salt, nonce and epoch, so opening it needs just the recovery key text
 * and the user id. The envelope's form is judged before the recovery key is read, and the two
 * failures have different error kinds. Fixed inputs pin the exact output, while the ordinary wrap
 * is checked for fresh randomness.
 */
#include "cloud/ZelkoCloudCrypto.h"
#include "cloud/ZelkoCloudKeyEnvelope.h"

#include <gtest/gtest.h>

using namespace zelko;
namespace cc = zelko::ZelkoCloudCrypto;
using Kind = ZelkoCloudCryptoError::Kind;

namespace {

const QByteArray syncKey =
    QByteArray::fromHex("101112131415161718191a1b1c1d1e1f202122232425262728292a2b2c2d2e2f");
const QByteArray recoveryBytes = QByteArray::fromHex("404142434445464748494a4b4c4d4e4f50515253");
// The text form of recoveryBytes: 32 symbols of 5 bits each carry the 160 bits of 20 bytes. The
// two constants must change together.
const QString recoveryText = QStringLiteral("810M-4GT4-8N34-EJ29-995M-RKAE-9X85-2MJK");
const QString userA = QStringLiteral("user-1");

// Empty when nothing was thrown; exceptions of other types pass through and fail the test.
template <typename F> std::optional<Kind> errorOf(F&& f) {
    try {
        f();
    } catch (const ZelkoCloudCryptoError& error) {
        return error.kind();
    }
    return std::nullopt;
}

// Salt and nonce are passed in, so the result is the same on each run. Tests that damage an
// envelope copy this one first.
ZelkoCloudKeyEnvelope fixedEnvelope() {
    return cc::wrapSyncKeyWith(
        syncKey, recoveryBytes, userA, 3,
        QByteArray::fromHex("808182838485868788898a8b8c8d8e8f909192939495969798999a9b9c9d9e9f"),
        QByteArray::fromHex("c0c1c2c3c4c5c6c7c8c9cacb"));
}

} // namespace

TEST(KeyEnvelopeTest, FixedVectorPinsTheLabels) {
    // Format version, user id and epoch are part of the authenticated data, so an envelope opens
    // only with the values it was sealed with. Changing the label would stop existing envelopes
    // from opening.
    EXPECT_EQ(cc::envelopeAssociatedData(userA, 3), QByteArray("zelko-cloud-key-envelope|1|user-1|3"));
    const auto envelope = fixedEnvelope();
    EXPECT_EQ(envelope.formatVersion, 1);
    EXPECT_EQ(envelope.kdf, QStringLiteral("hkdf-sha256"));
    EXPECT_EQ(envelope.cipher, QStringLiteral("aes-256-gcm"));
    EXPECT_EQ(envelope.encryptionEpoch, 3);
    EXPECT_EQ(envelope.salt, QStringLiteral("gIGCg4SFhoeIiYqLjI2Oj5CRkpOUlZaXmJmam5ydnp8="));
    EXPECT_EQ(envelope.nonce, QStringLiteral("wMHCw8TFxsfIycrL"));
    EXPECT_EQ(envelope.wrappedSyncKey, QStringLiteral("9d4V92JwPcLSjtFChRmK+ctdutGsPPdpon3iY9kk5A8="));
    EXPECT_EQ(envelope.authTag, QStringLiteral("yvDx3GbCARQTV0T+4Ipm3g=="));
    EXPECT_EQ(cc::unwrapSyncKey(envelope, recoveryText, userA), syncKey);
}

TEST(KeyEnvelopeTest, WrapsWithFreshRandomnessAndUnwrapsTypedKeys) {
    const auto first = cc::wrapSyncKey(syncKey, recoveryBytes, userA, 3);
    const auto second = cc::wrapSyncKey(syncKey, recoveryBytes, userA, 3);
    // The same inputs are wrapped twice, so a difference can come only from random values chosen
    // inside wrapSyncKey.
    EXPECT_NE(first.salt, second.salt);
    EXPECT_NE(first.nonce, second.nonce);
    EXPECT_NE(first.wrappedSyncKey, second.wrappedSyncKey);
    for (const auto& typed :
         {recoveryText, recoveryText.toLower(), QStringLiteral("810M 4GT4 8N34 EJ29 995M RKAE 9X85 2MJK"),
          QStringLiteral("8IOM\u20134GT4\u20138N34\u2013EJ29 995M RKAE 9X85 2MJK")}) {
        EXPECT_EQ(cc::unwrapSyncKey(first, typed, userA), syncKey);
        EXPECT_EQ(cc::unwrapSyncKey(second, typed, userA), syncKey);
    }
}

TEST(KeyEnvelopeTest, AnotherUserEpochOrKeyDoesNotOpen) {
    const auto envelope = fixedEnvelope();
    EXPECT_EQ(errorOf([&] { cc::unwrapSyncKey(envelope, recoveryText, QStringLiteral("user-2")); }),
              Kind::invalidRecoveryKey);
    auto otherEpoch = envelope;
    // Only the stated epoch changes, not the ciphertext. The mismatch shows in authentication and
    // is reported just like a wrong recovery key.
    otherEpoch.encryptionEpoch = 4;
    EXPECT_EQ(errorOf([&] { cc::unwrapSyncKey(otherEpoch, recoveryText, userA); }), Kind::invalidRecoveryKey);
    // Correctly formed but made from other bytes, so it decodes and then fails to open the
    // envelope.
    const auto otherKey = cc::formatRecoveryKey(QByteArray(20, '\x07'));
    EXPECT_EQ(errorOf([&] { cc::unwrapSyncKey(envelope, otherKey, userA); }), Kind::invalidRecoveryKey);
    auto tamperedTag = envelope;
    // This is valid base64 for 16 bytes, so the form check accepts it and the failure comes from
    // authentication.
    tamperedTag.authTag = QStringLiteral("AAAAAAAAAAAAAAAAAAAAAA==");
    EXPECT_EQ(errorOf([&] { cc::unwrapSyncKey(tamperedTag, recoveryText, userA); }),
              Kind::invalidRecoveryKey);
    // A malformed Recovery Key with a sound envelope fails in decoding.
    EXPECT_EQ(errorOf([&] { cc::unwrapSyncKey(envelope, QStringLiteral("810M-4GT4"), userA); }),
              Kind::invalidRecoveryKey);
}

TEST(KeyEnvelopeTest, EnvelopeFormIsCheckedBeforeTheRecoveryKey) {
    const auto sound = fixedEnvelope();
    const QString malformedKey = QStringLiteral("not a key");
    const struct {
        const char* name;
        // Changes a copy of the sound envelope in one field, so each case fails for a single
        // reason.
        std::function<void(ZelkoCloudKeyEnvelope&)> damage;
    } cases[] = {
        {"format 2", [](auto& e) { e.formatVersion = 2; }},
        {"kdf upper case", [](auto& e) { e.kdf = QStringLiteral("HKDF-SHA256"); }},
        {"other cipher", [](auto& e) { e.cipher = QStringLiteral("aes-128-gcm"); }},
        {"epoch 0", [](auto& e) { e.encryptionEpoch = 0; }},
        {"11-byte nonce", [](auto& e) { e.nonce = QString::fromLatin1(QByteArray(11, 'n').toBase64()); }},
        {"31-byte salt", [](auto& e) { e.salt = QString::fromLatin1(QByteArray(31, 's').toBase64()); }},
        {"33-byte wrapped key",
         [](auto& e) { e.wrappedSyncKey = QString::fromLatin1(QByteArray(33, 'w').toBase64()); }},
        {"15-byte tag", [](auto& e) { e.authTag = QString::fromLatin1(QByteArray(15, 't').toBase64()); }},
        {"salt without padding", [](auto& e) { e.salt.chop(1); }},
        {"salt with a line break", [](auto& e) { e.salt.insert(8, QLatin1Char('\n')); }},
        {"url-safe alphabet", [](auto& e) { e.wrappedSyncKey.replace(QLatin1Char('+'), QLatin1Char('-')); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto envelope = sound;
        c.damage(envelope);
        // Each case runs with the right recovery key and then with a malformed one. Were the key
        // decoded first, the second call would report invalidRecoveryKey.
        EXPECT_EQ(errorOf([&] { cc::unwrapSyncKey(envelope, recoveryText, userA); }), Kind::invalidEnvelope);
        EXPECT_EQ(errorOf([&] { cc::unwrapSyncKey(envelope, malformedKey, userA); }), Kind::invalidEnvelope);
    }
}

TEST(KeyEnvelopeTest, EnvelopeTravelsAsJson) {
    const auto envelope = fixedEnvelope();
    const auto decoded = ZelkoCloudKeyEnvelope::fromJson(envelope.toJson());
    EXPECT_EQ(decoded, envelope);
    // Opening the decoded copy shows that the fields used for decryption came through JSON
    // unchanged.
    EXPECT_EQ(cc::unwrapSyncKey(decoded, recoveryText, userA), syncKey);
}
