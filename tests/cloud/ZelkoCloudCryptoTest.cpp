/*
 * Checks how cloud payloads are sealed with AES-GCM and how a user proves possession of the sync
 * key. All calls share one active context of user, epoch and key: it must be set before sealing,
 * opening or making a proof, and the fixture clears it around each test. Sealing binds the
 * ciphertext to user, epoch and item through associated data, which opening has to rebuild
 * exactly. Two error types tell where a call stopped: ZelkoCloudCryptoError for a missing key or a
 * mismatched envelope, crypto::CryptoError for input the cipher itself refuses. Fixed vectors pin
 * the byte formats.
 */
#include "cloud/ZelkoCloudCrypto.h"
#include "cloud/ZelkoCloudCryptoConstants.h"
#include "cloud/ZelkoCloudPayload.h"
#include "foundation/Crypto.h"
#include "foundation/Uuid.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace zelko;
namespace cc = zelko::ZelkoCloudCrypto;
using Kind = ZelkoCloudCryptoError::Kind;

namespace {

const QUuid itemID = *parseUuid(QStringLiteral("E621E1F8-C36C-495A-93FC-0C247A3E6E5F"));
// Key and nonce have the sizes AES-256-GCM works with here, 32 and 12 bytes. A fixed nonce is only
// for vectors that must come out the same on each run.
const QByteArray fixedKey =
    QByteArray::fromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
const QByteArray fixedNonce = QByteArray::fromHex("a0a1a2a3a4a5a6a7a8a9aaab");
const QByteArray payloadJson = R"({"content":"hello","id":"E621E1F8-C36C-495A-93FC-0C247A3E6E5F"})";

// Returns the kind so that a test can compare it in one line. An exception of another type passes
// through and fails the test. The kind returned when nothing is thrown is one that no caller
// expects, so the comparison fails as well.
template <typename F> Kind cryptoErrorKind(F&& f) {
    try {
        f();
    } catch (const ZelkoCloudCryptoError& error) {
        return error.kind();
    }
    ADD_FAILURE() << "no ZelkoCloudCryptoError";
    return Kind::failedToSealPayload;
}

// The same for errors of the cipher layer. Keeping the two helpers apart lets a test tell a
// refusal before decryption from a failed decryption.
template <typename F> crypto::CryptoError::Kind cipherErrorKind(F&& f) {
    try {
        f();
    } catch (const crypto::CryptoError& error) {
        return error.kind();
    }
    ADD_FAILURE() << "no CryptoError";
    return crypto::CryptoError::Kind::Internal;
}

class ZelkoCloudCryptoTest : public ::testing::Test {
protected:
    void SetUp() override { forgetAll(); }
    void TearDown() override { forgetAll(); }
    // Clearing works only for the user who owns the context, so each user name that a test
    // activates has to be in this list. Otherwise its key would stay active for the next test.
    static void forgetAll() {
        for (const char* user : {"user-1", "user-2", "user-A", "user-B"})
            cc::clearActiveContext(QString::fromLatin1(user));
    }
};

} // namespace

TEST_F(ZelkoCloudCryptoTest, ContextBelongsToOneUserAndEpoch) {
    // Asking whether a key exists answers false without a context, while asking for its epoch or
    // content throws.
    EXPECT_FALSE(cc::hasActiveKey(QStringLiteral("user-A"), 1));
    EXPECT_EQ(cryptoErrorKind([] { cc::activeEpoch(QStringLiteral("user-A")); }), Kind::keyUnavailable);
    EXPECT_EQ(cryptoErrorKind([] { cc::activeContext(QStringLiteral("user-A")); }), Kind::keyUnavailable);

    cc::setActiveContext(QStringLiteral("user-A"), 2, fixedKey);
    EXPECT_TRUE(cc::hasActiveKey(QStringLiteral("user-A"), 2));
    EXPECT_FALSE(cc::hasActiveKey(QStringLiteral("user-A"), 3));
    EXPECT_FALSE(cc::hasActiveKey(QStringLiteral("user-B"), 2));
    EXPECT_EQ(cc::activeEpoch(QStringLiteral("user-A")), 2);
    EXPECT_EQ(cc::activeContext(QStringLiteral("user-A")).key, fixedKey);
    EXPECT_EQ(cryptoErrorKind([] { cc::activeContext(QStringLiteral("user-B")); }), Kind::keyUnavailable);

    // Replaced whole, and cleared only for its own user.
    cc::setActiveContext(QStringLiteral("user-B"), 5, fixedKey);
    // There is one slot, not one per user: setting user-B has already removed user-A. Clearing
    // user-A therefore finds nothing, returns false and leaves user-B's key in place.
    EXPECT_FALSE(cc::hasActiveKey(QStringLiteral("user-A"), 2));
    EXPECT_FALSE(cc::clearActiveContext(QStringLiteral("user-A")));
    EXPECT_TRUE(cc::hasActiveKey(QStringLiteral("user-B"), 5));
    EXPECT_TRUE(cc::clearActiveContext(QStringLiteral("user-B")));
    EXPECT_FALSE(cc::hasActiveKey(QStringLiteral("user-B"), 5));
}

TEST_F(ZelkoCloudCryptoTest, ItemAssociatedDataUsesLabelAndLowerCaseUuid) {
    // The parts are label, format version, user, epoch and item, joined by bars. The UUID was
    // parsed from upper-case text but must appear in lower case. Changing one character here would
    // make payloads sealed earlier fail authentication.
    EXPECT_EQ(cc::itemAssociatedData(QStringLiteral("user-1"), 3, itemID),
              QByteArray("zelko-cloud-item|1|user-1|3|e621e1f8-c36c-495a-93fc-0c247a3e6e5f"));
    // The older form names no item, and the key in the context does not enter the text.
    EXPECT_EQ(cc::legacyPendingAssociatedData({QStringLiteral("user-1"), 3, fixedKey}),
              QByteArray("zelko-cloud-pending|1|user-1|3"));
}

TEST_F(ZelkoCloudCryptoTest, FixedSealVectorOpens) {
    // A seal with a fixed key, nonce and associated data gives these bytes on every device.
    const auto box = crypto::aesGcmSeal(
        fixedKey, payloadJson, cc::itemAssociatedData(QStringLiteral("user-1"), 3, itemID), fixedNonce);
    EXPECT_EQ(
        box.ciphertext.toHex(),
        "9d3a1f422bbf67d11647bdf16f1facb21f8e7532fbd36056be4b10b44eee4447ea5b04cc99617e0966a945e53049c5ba6a2b"
        "057a56e75b4d04684e6be252f8");
    EXPECT_EQ(box.tag.toHex(), "ee7d071393dc0436b1cd777bf9d83de4");

    cc::setActiveContext(QStringLiteral("user-1"), 3, fixedKey);
    // This payload was sealed directly with the cipher. That it opens shows that the opening code
    // builds the same associated data from the user, the epoch and the item ID. The fields go in
    // as format, epoch, ciphertext, nonce and tag.
    const ZelkoCloudEncryptedPayload sealed{1, 3, box.ciphertext, box.nonce, box.tag};
    EXPECT_EQ(cc::openSealedPayloadJson(sealed, itemID, QStringLiteral("user-1")), payloadJson);
}

TEST_F(ZelkoCloudCryptoTest, SealsAndOpensWithFreshNonces) {
    cc::setActiveContext(QStringLiteral("user-1"), 3, fixedKey);
    const auto first = cc::sealPayloadJson(payloadJson, itemID, QStringLiteral("user-1"));
    const auto second = cc::sealPayloadJson(payloadJson, itemID, QStringLiteral("user-1"));
    EXPECT_EQ(first.formatVersion, 1);
    EXPECT_EQ(first.encryptionEpoch, 3);
    // GCM adds no padding, so the ciphertext is exactly as long as the JSON; the nonce and the
    // 16-byte tag travel in separate fields.
    EXPECT_EQ(first.encryptedPayload.size(), payloadJson.size());
    EXPECT_EQ(first.nonce.size(), 12);
    EXPECT_EQ(first.authTag.size(), 16);
    // Two seals of the same text under the same key must differ. A repeated nonce would break
    // GCM's secrecy and its authentication.
    EXPECT_NE(first.nonce, second.nonce);
    EXPECT_NE(first.encryptedPayload, second.encryptedPayload);
    EXPECT_EQ(cc::openSealedPayloadJson(first, itemID, QStringLiteral("user-1")), payloadJson);
    EXPECT_EQ(cc::openSealedPayloadJson(second, itemID, QStringLiteral("user-1")), payloadJson);
}

TEST_F(ZelkoCloudCryptoTest, AnotherUserEpochOrItemFailsAuthentication) {
    cc::setActiveContext(QStringLiteral("user-A"), 3, fixedKey);
    const auto sealed = cc::sealPayloadJson(payloadJson, itemID, QStringLiteral("user-A"));
    // The box takes the nonce first, unlike the payload, which has the ciphertext before it.
    const crypto::SealedBox box{sealed.nonce, sealed.encryptedPayload, sealed.authTag};

    // Each row changes a single part of the associated data while key, nonce, ciphertext and tag
    // stay right, so the failure can only come from that part. The last row differs merely in the
    // capitals of the UUID.
    const struct {
        const char* name;
        QByteArray associatedData;
    } wrong[] = {
        {"other user", cc::itemAssociatedData(QStringLiteral("user-B"), 3, itemID)},
        {"other epoch", cc::itemAssociatedData(QStringLiteral("user-A"), 4, itemID)},
        {"other item", cc::itemAssociatedData(QStringLiteral("user-A"), 3, QUuid::createUuid())},
        {"upper-case uuid", QByteArray("zelko-cloud-item|1|user-A|3|") + uuidUpperString(itemID).toLatin1()},
    };
    for (const auto& c : wrong) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(cipherErrorKind([&] { crypto::aesGcmOpen(fixedKey, box, c.associatedData); }),
                  crypto::CryptoError::Kind::AuthenticationFailure);
    }
    // The counter-check: with the right associated data the same box opens, so the failures above
    // were not caused by a damaged box.
    EXPECT_EQ(crypto::aesGcmOpen(fixedKey, box, cc::itemAssociatedData(QStringLiteral("user-A"), 3, itemID)),
              payloadJson);

    // The same item opened by user B (with the same key material) fails too.
    cc::setActiveContext(QStringLiteral("user-B"), 3, fixedKey);
    EXPECT_EQ(cipherErrorKind([&] { cc::openSealedPayloadJson(sealed, itemID, QStringLiteral("user-B")); }),
              crypto::CryptoError::Kind::AuthenticationFailure);
}

TEST_F(ZelkoCloudCryptoTest, OpeningChecksFormatAndEpoch) {
    cc::setActiveContext(QStringLiteral("user-1"), 3, fixedKey);
    auto sealed = cc::sealPayloadJson(payloadJson, itemID, QStringLiteral("user-1"));
    // The changes are made on copies, so the last check still has an intact payload.
    auto otherFormat = sealed;
    otherFormat.formatVersion = 2;
    EXPECT_EQ(
        cryptoErrorKind([&] { cc::openSealedPayloadJson(otherFormat, itemID, QStringLiteral("user-1")); }),
        Kind::invalidEnvelope);
    auto otherEpoch = sealed;
    // Epoch 2 against the active epoch 3 is reported as a mismatch, which is a different answer
    // from having no key at all.
    otherEpoch.encryptionEpoch = 2;
    EXPECT_EQ(
        cryptoErrorKind([&] { cc::openSealedPayloadJson(otherEpoch, itemID, QStringLiteral("user-1")); }),
        Kind::epochMismatch);
    // The payload is intact here, but the active context belongs to user-1, so for user-2 there is
    // no key.
    EXPECT_EQ(cryptoErrorKind([&] { cc::openSealedPayloadJson(sealed, itemID, QStringLiteral("user-2")); }),
              Kind::keyUnavailable);
}

TEST_F(ZelkoCloudCryptoTest, PayloadsSealAndOpen) {
    ZelkoCloudPayload payload;
    payload.id = itemID;
    payload.content = QStringLiteral("hello");
    payload.sourceDeviceID = QStringLiteral("device-a");
    payload.sourceDeviceName = QStringLiteral("Desk");
    payload.file = ZelkoCloudFileDescriptor{
        QStringLiteral("a.png"), QStringLiteral("png"), std::nullopt, 10, true, false};

    EXPECT_EQ(cryptoErrorKind([&] { cc::sealPayload(payload, QStringLiteral("user-1")); }),
              Kind::keyUnavailable);
    cc::setActiveContext(QStringLiteral("user-1"), 7, fixedKey);
    const auto sealed = cc::sealPayload(payload, QStringLiteral("user-1"));
    EXPECT_EQ(sealed.encryptionEpoch, 7);
    // The sealed size follows from the encoded JSON alone, 1:1, with no header or wrapper inside
    // the ciphertext.
    EXPECT_EQ(sealed.encryptedPayload.size(), payload.encodedJson().size());
    const auto opened = cc::openSealedPayloadJson(sealed, itemID, QStringLiteral("user-1"));
    EXPECT_EQ(ZelkoCloudPayload::fromEncodedJson(opened), payload);

    // An entry of the older queue form opens with whatever context is active.
    const auto legacy = crypto::aesGcmSeal(
        fixedKey, payload.encodedJson(), cc::legacyPendingAssociatedData({QStringLiteral("user-1"), 7, {}}));
    EXPECT_EQ(cc::openLegacyPendingEntry(legacy.combined()), payload);
}

TEST_F(ZelkoCloudCryptoTest, SealingWithoutKeyFails) {
    EXPECT_EQ(cryptoErrorKind([] { cc::sealPayloadJson(payloadJson, itemID, QStringLiteral("user-1")); }),
              Kind::keyUnavailable);
    // A context of another user is no substitute: its key is not used to seal for user-1.
    cc::setActiveContext(QStringLiteral("user-2"), 1, fixedKey);
    EXPECT_EQ(cryptoErrorKind([] { cc::sealPayloadJson(payloadJson, itemID, QStringLiteral("user-1")); }),
              Kind::keyUnavailable);
}

TEST_F(ZelkoCloudCryptoTest, LegacyPendingEntries) {
    // The combined form is one run of bytes: the 12-byte nonce, the ciphertext and the 16-byte
    // tag. Key, nonce and text are those of the other fixed vector, so the ciphertext is the same,
    // and only the tag differs because the associated data does.
    const QByteArray vector =
        QByteArray::fromHex("a0a1a2a3a4a5a6a7a8a9aaab9d3a1f422bbf67d11647bdf16f1facb21f8e7532fbd36056be4b10b4"
                            "4eee4447ea5b04cc99617e09"
                            "66a945e53049c5ba6a2b057a56e75b4d04684e6be252f801eb1b56c5e5dd3144c38dfa9d5fe5ca");
    EXPECT_EQ(cryptoErrorKind([&] { cc::openLegacyPendingEntryJson(vector); }), Kind::keyUnavailable);

    // The context's user is not compared with anything.
    cc::setActiveContext(QStringLiteral("user-1"), 3, fixedKey);
    // The entry itself states neither user nor epoch. Both are taken from the active context, and
    // a context other than the sealing one shows only as a failed authentication.
    EXPECT_EQ(cc::openLegacyPendingEntryJson(vector), payloadJson);

    // Nonce and tag alone need 12 + 16 = 28 bytes, so 27 can't hold a box and are refused as input
    // before anything is authenticated.
    EXPECT_EQ(cipherErrorKind([&] { cc::openLegacyPendingEntryJson(vector.left(27)); }),
              crypto::CryptoError::Kind::InvalidInput);
    // The associated data is right and only the key differs, so this failure is due to the key.
    const auto otherKey = crypto::aesGcmSeal(
        QByteArray(32, 'k'), payloadJson, cc::legacyPendingAssociatedData({QStringLiteral("user-1"), 3, {}}));
    EXPECT_EQ(cipherErrorKind([&] { cc::openLegacyPendingEntryJson(otherKey.combined()); }),
              crypto::CryptoError::Kind::AuthenticationFailure);
}

TEST_F(ZelkoCloudCryptoTest, ProofsAreDeterministicForFixedInputs) {
    const QByteArray syncKey =
        QByteArray::fromHex("101112131415161718191a1b1c1d1e1f202122232425262728292a2b2c2d2e2f");
    EXPECT_EQ(cc::proofVerifier(syncKey), QStringLiteral("EaqUFlh/AhPNJ58pJ2HahMkeWfY/OG0L7L08lOSMDVY="));
    // The verifier is Base64 text of 32 bytes: 11 groups of 4 characters, the last one padded.
    EXPECT_EQ(cc::proofVerifier(syncKey).size(), 44);
    // The key must have exactly 32 bytes. One byte fewer is refused, and so is one more, even if
    // the extra byte is zero; nothing is cut or filled up.
    EXPECT_EQ(cryptoErrorKind([&] { cc::proofVerifier(syncKey.left(31)); }), Kind::keyUnavailable);
    EXPECT_EQ(cryptoErrorKind([&] { cc::proofVerifier(syncKey + '\0'); }), Kind::keyUnavailable);

    EXPECT_EQ(cryptoErrorKind([] { cc::makeProof(QStringLiteral("user-1"), 3, QStringLiteral("m")); }),
              Kind::keyUnavailable);
    cc::setActiveContext(QStringLiteral("user-1"), 3, syncKey);
    const auto message = QStringLiteral("challenge-42|device-7");
    // The expected text pins the whole derivation for this key and message, so a change in any
    // step of it fails here. Unlike sealing, a proof has no random part.
    EXPECT_EQ(cc::makeProof(QStringLiteral("user-1"), 3, message),
              QStringLiteral("QFVJbg/xGfM/siwbUr9jX/Iy29Xq2/BEppxSeKtm6iQ="));
    EXPECT_EQ(cc::makeProof(QStringLiteral("user-1"), 3, message),
              cc::makeProof(QStringLiteral("user-1"), 3, message));
    // Reading the verifier through the active context must give the same text as computing it from
    // the key directly.
    EXPECT_EQ(cc::activeProofVerifier(QStringLiteral("user-1"), 3), cc::proofVerifier(syncKey));
    // A wrong epoch counts as a missing key here, while opening a payload of another epoch reports
    // epochMismatch. Code that handles these errors has to expect both.
    EXPECT_EQ(cryptoErrorKind([&] { cc::makeProof(QStringLiteral("user-1"), 2, message); }),
              Kind::keyUnavailable);
    EXPECT_EQ(cryptoErrorKind([&] { cc::activeProofVerifier(QStringLiteral("user-1"), 4); }),
              Kind::keyUnavailable);
    EXPECT_EQ(cryptoErrorKind([&] { cc::makeProof(QStringLiteral("user-2"), 3, message); }),
              Kind::keyUnavailable);
}

TEST_F(ZelkoCloudCryptoTest, SealingFromManyThreads) {
    // The context is set before any thread starts, and the threads then only read it while sealing
    // and opening at the same time.
    cc::setActiveContext(QStringLiteral("user-1"), 3, fixedKey);
    std::vector<std::thread> threads;
    std::atomic<int> opened{0};
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 50; ++i) {
                const auto sealed = cc::sealPayloadJson(payloadJson, itemID, QStringLiteral("user-1"));
                // The threads only count successes in an atomic, and the one check follows after
                // the join: 4 threads with 50 rounds each must give 200. A round whose text came
                // back wrong would lower the sum.
                if (cc::openSealedPayloadJson(sealed, itemID, QStringLiteral("user-1")) == payloadJson)
                    ++opened;
            }
        });
    // Joining must come before the test ends, as the threads use the counter by reference.
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(opened.load(), 200);
}

TEST_F(ZelkoCloudCryptoTest, ErrorsCarryMessagesWithoutSecrets) {
    for (auto kind : {Kind::keyUnavailable, Kind::failedToSealPayload, Kind::randomGenerationFailed,
                      Kind::invalidEnvelope, Kind::invalidRecoveryKey, Kind::epochMismatch}) {
        const ZelkoCloudCryptoError error(kind);
        // A kind without its own message would leave the user with an empty error.
        EXPECT_FALSE(error.userMessage().isEmpty());
        EXPECT_EQ(error, ZelkoCloudCryptoError(kind));
    }
    try {
        // Decoding has to refuse this text; if it returns normally, the next line fails the test.
        cc::decodeRecoveryKey(QStringLiteral("810M-4GT4-8N34-EJ29-995M-RKAE-9X85-2MJ"));
        FAIL();
    } catch (const ZelkoCloudCryptoError& error) {
        // Error texts can end up in logs or on screen, so neither the user message nor what() may
        // repeat the tested groups of the entered recovery key.
        EXPECT_FALSE(error.userMessage().contains(QStringLiteral("810M")));
        EXPECT_FALSE(QString::fromUtf8(error.what()).contains(QStringLiteral("4GT4")));
    }
}
