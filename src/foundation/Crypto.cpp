/*
 * Wraps OpenSSL's EVP interface for AES-256-GCM, HKDF, HMAC and SHA-256, adds random bytes and a
 * comparison, and turns failed library calls into CryptoError. The one-shot cipher functions check
 * sizes before they create a context, then feed it key and nonce, associated data, text and the
 * final step in that order, because GCM authenticates associated data ahead of the text. The
 * stream spreads the same sequence over its constructor, `update` and `finish`. Library objects
 * sit in unique_ptrs, so a throw at any step frees them.
 */
#include "foundation/Crypto.h"

#include <cstring>
#include <limits>
#include <memory>
#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/kdf.h>
#include <openssl/params.h>
#include <openssl/rand.h>

namespace zelko::crypto {

namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;
using Kdf = std::unique_ptr<EVP_KDF, decltype(&EVP_KDF_free)>;
using KdfContext = std::unique_ptr<EVP_KDF_CTX, decltype(&EVP_KDF_CTX_free)>;
using Mac = std::unique_ptr<EVP_MAC, decltype(&EVP_MAC_free)>;
using MacContext = std::unique_ptr<EVP_MAC_CTX, decltype(&EVP_MAC_CTX_free)>;

// Messages are read as Latin-1, one character per byte, so a UTF-8 literal with non-ASCII letters
// would come out garbled.
[[noreturn]] void fail(CryptoError::Kind kind, const char* message) {
    throw CryptoError(kind, QString::fromLatin1(message));
}

[[noreturn]] void internal(const char* what) {
    fail(CryptoError::Kind::Internal, what);
}

const unsigned char* bytes(const QByteArray& data) {
    return reinterpret_cast<const unsigned char*>(data.constData());
}

// The non-const `data()` detaches a shared QByteArray first, so writes through this pointer never
// reach other copies of it. The pointer is valid until the array is resized or reassigned.
unsigned char* bytes(QByteArray& data) {
    return reinterpret_cast<unsigned char*>(data.data());
}

// EVP update calls take an int length while QByteArray sizes are qsizetype; without this check a
// size above 2147483647 would be cut to a wrong value.
int intLength(const QByteArray& data) {
    if (data.size() > std::numeric_limits<int>::max())
        fail(CryptoError::Kind::InvalidInput, "The data is too large to encrypt.");
    return static_cast<int>(data.size());
}

// OpenSSL gets the key as a bare pointer and reads 32 bytes from it for AES-256, so a shorter
// array would be read past its end. This must run before any init call.
void checkKey(const QByteArray& key) {
    if (key.size() != aesKeySize)
        fail(CryptoError::Kind::InvalidKeySize, "The encryption key has the wrong size.");
}

CipherContext newCipherContext() {
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context)
        internal("The encryption context could not be created.");
    return context;
}

} // namespace

SealedBox SealedBox::fromCombined(const QByteArray& combined) {
    if (combined.size() < gcmNonceSize + gcmTagSize)
        fail(CryptoError::Kind::InvalidInput, "The encrypted data is too short.");
    SealedBox box;
    box.nonce = combined.left(gcmNonceSize);
    // For 40 bytes the nonce is bytes 0 to 11, the ciphertext the 12 bytes from offset 12, and the
    // tag the last 16. Exactly 28 bytes give an empty ciphertext, which is valid.
    box.ciphertext = combined.mid(gcmNonceSize, combined.size() - gcmNonceSize - gcmTagSize);
    box.tag = combined.right(gcmTagSize);
    return box;
}

SealedBox aesGcmSeal(const QByteArray& key, const QByteArray& plaintext, const QByteArray& associatedData,
                     const std::optional<QByteArray>& nonce) {
    checkKey(key);
    SealedBox box;
    // A nonce given by the caller must never repeat under the same key: in GCM, reuse exposes
    // relations between the plaintexts and lets tags be forged.
    if (nonce) {
        if (nonce->size() != gcmNonceSize)
            fail(CryptoError::Kind::InvalidNonceSize, "The encryption nonce has the wrong size.");
        box.nonce = *nonce;
    } else {
        box.nonce = randomBytes(gcmNonceSize);
    }

    const int plaintextLength = intLength(plaintext);
    const int associatedLength = intLength(associatedData);
    auto context = newCipherContext();
    // Cipher, key and nonce go in together; 12 bytes is GCM's default nonce length, so no separate
    // call has to set it.
    if (EVP_EncryptInit_ex2(context.get(), EVP_aes_256_gcm(), bytes(key), bytes(box.nonce), nullptr) != 1)
        internal("The encryption could not start.");
    int length = 0;
    // A null output pointer tells EVP that the input is associated data: it is authenticated but
    // not encrypted. It has to come before the first byte of plaintext.
    if (associatedLength > 0 &&
        EVP_EncryptUpdate(context.get(), nullptr, &length, bytes(associatedData), associatedLength) != 1)
        internal("The associated data could not be authenticated.");
    // GCM works as a stream cipher without padding, so the ciphertext is as long as the plaintext.
    box.ciphertext.resize(plaintext.size());
    int written = 0;
    if (plaintextLength > 0) {
        if (EVP_EncryptUpdate(context.get(), bytes(box.ciphertext), &length, bytes(plaintext),
                              plaintextLength) != 1)
            internal("The data could not be encrypted.");
        written = length;
    }
    // Adds no bytes in GCM, but completes the tag, which can't be read before this call.
    if (EVP_EncryptFinal_ex(context.get(), bytes(box.ciphertext) + written, &length) != 1)
        internal("The encryption could not finish.");
    written += length;
    box.ciphertext.resize(written);
    box.tag.resize(gcmTagSize);
    if (EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, gcmTagSize, bytes(box.tag)) != 1)
        internal("The authentication tag could not be read.");
    return box;
}

// Takes the same steps as `aesGcmSeal`, with the expected tag handed over before the final step,
// which does the comparison. Key, nonce and associated data must equal those used for sealing.
QByteArray aesGcmOpen(const QByteArray& key, const SealedBox& box, const QByteArray& associatedData) {
    checkKey(key);
    if (box.nonce.size() != gcmNonceSize)
        fail(CryptoError::Kind::InvalidNonceSize, "The encryption nonce has the wrong size.");
    if (box.tag.size() != gcmTagSize)
        fail(CryptoError::Kind::InvalidInput, "The authentication tag has the wrong size.");

    const int ciphertextLength = intLength(box.ciphertext);
    const int associatedLength = intLength(associatedData);
    auto context = newCipherContext();
    if (EVP_DecryptInit_ex2(context.get(), EVP_aes_256_gcm(), bytes(key), bytes(box.nonce), nullptr) != 1)
        internal("The decryption could not start.");
    int length = 0;
    if (associatedLength > 0 &&
        EVP_DecryptUpdate(context.get(), nullptr, &length, bytes(associatedData), associatedLength) != 1)
        internal("The associated data could not be authenticated.");
    // Holds unverified plaintext from the update until the final step succeeds.
    QByteArray plaintext(box.ciphertext.size(), Qt::Uninitialized);
    int written = 0;
    if (ciphertextLength > 0) {
        if (EVP_DecryptUpdate(context.get(), bytes(plaintext), &length, bytes(box.ciphertext),
                              ciphertextLength) != 1)
            internal("The data could not be decrypted.");
        written = length;
    }
    // The control call takes a non-const pointer and `box` is const, so it gets a local copy.
    QByteArray tag = box.tag;
    if (EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, gcmTagSize, bytes(tag)) != 1)
        internal("The authentication tag could not be set.");
    if (EVP_DecryptFinal_ex(context.get(), bytes(plaintext) + written, &length) != 1) {
        // Nothing of an unauthenticated plaintext leaves this function.
        OPENSSL_cleanse(plaintext.data(), static_cast<size_t>(plaintext.size()));
        fail(CryptoError::Kind::AuthenticationFailure, "The encrypted data could not be authenticated.");
    }
    plaintext.resize(written + length);
    return plaintext;
}

// `combined` is taken by value: a caller that moves its array in avoids a copy, and one that keeps
// it finds its own bytes unchanged.
QByteArray aesGcmOpenCombined(const QByteArray& key, QByteArray combined) {
    checkKey(key);
    if (combined.size() < gcmNonceSize + gcmTagSize)
        fail(CryptoError::Kind::InvalidInput, "The encrypted data is too short.");
    // A box of 100 bytes has 72 bytes of ciphertext: `text` starts at offset 12 and the tag at
    // offset 84.
    const qsizetype length = combined.size() - gcmNonceSize - gcmTagSize;
    if (length > std::numeric_limits<int>::max())
        fail(CryptoError::Kind::InvalidInput, "The data is too large to encrypt.");
    // Detaches the buffer if it is shared; the pointers below stay valid because nothing resizes
    // it until the plaintext has been moved.
    unsigned char* data = bytes(combined);
    unsigned char* text = data + gcmNonceSize;
    auto context = newCipherContext();
    if (EVP_DecryptInit_ex2(context.get(), EVP_aes_256_gcm(), bytes(key), data, nullptr) != 1)
        internal("The decryption could not start.");
    // GCM deciphers in place; the plaintext then moves over the nonce.
    int written = 0;
    if (length > 0 && EVP_DecryptUpdate(context.get(), text, &written, text, int(length)) != 1)
        internal("The data could not be decrypted.");
    // The tag is read straight from the buffer; decryption wrote just `length` bytes from `text`,
    // so the tag behind them is still intact.
    if (EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, gcmTagSize, text + length) != 1)
        internal("The authentication tag could not be set.");
    int finalLength = 0;
    if (EVP_DecryptFinal_ex(context.get(), text + written, &finalLength) != 1) {
        // Nothing of an unauthenticated plaintext leaves this function.
        OPENSSL_cleanse(data, static_cast<size_t>(combined.size()));
        fail(CryptoError::Kind::AuthenticationFailure, "The encrypted data could not be authenticated.");
    }
    // Source and target overlap whenever the text is longer than 12 bytes, which `memcpy` doesn't
    // allow. In the 100-byte example, 72 bytes move from offset 12 to 0 and the array then shrinks
    // to 72.
    std::memmove(data, text, size_t(written + finalLength));
    combined.resize(written + finalLength);
    return combined;
}

// Defined here so that the header needs no OpenSSL types.
struct AesGcmSealStream::Context {
    CipherContext cipher = newCipherContext();
};

AesGcmSealStream::AesGcmSealStream(const QByteArray& key)
    : m_context(std::make_unique<Context>()), m_nonce(randomBytes(gcmNonceSize)) {
    // The members are built before this check; when it throws, they are destroyed again and no
    // stream exists.
    checkKey(key);
    if (EVP_EncryptInit_ex2(m_context->cipher.get(), EVP_aes_256_gcm(), bytes(key), bytes(m_nonce),
                            nullptr) != 1)
        internal("The encryption could not start.");
}

// Defaulted here and not in the header, because unique_ptr needs the complete `Context` to delete
// it.
AesGcmSealStream::~AesGcmSealStream() = default;

// The context carries the cipher position and the running tag from call to call, so pieces must
// arrive in plaintext order, but may be cut at any length. A piece of size 0 leaves `out` empty
// and the stream unchanged.
void AesGcmSealStream::update(const char* plaintext, qsizetype size, QByteArray& out) {
    if (size > std::numeric_limits<int>::max())
        fail(CryptoError::Kind::InvalidInput, "The data is too large to encrypt.");
    out.resize(size);
    int length = 0;
    if (size > 0 && EVP_EncryptUpdate(m_context->cipher.get(), bytes(out), &length,
                                      reinterpret_cast<const unsigned char*>(plaintext), int(size)) != 1)
        internal("The data could not be encrypted.");
    out.resize(length);
}

QByteArray AesGcmSealStream::finish() {
    // GCM holds nothing back: the final step gives no more ciphertext.
    unsigned char rest[16];
    int length = 0;
    // Any bytes given here would be missing from the output the caller has already collected, so a
    // nonzero length counts as a failure.
    if (EVP_EncryptFinal_ex(m_context->cipher.get(), rest, &length) != 1 || length != 0)
        internal("The encryption could not finish.");
    QByteArray tag(gcmTagSize, Qt::Uninitialized);
    if (EVP_CIPHER_CTX_ctrl(m_context->cipher.get(), EVP_CTRL_GCM_GET_TAG, gcmTagSize, bytes(tag)) != 1)
        internal("The authentication tag could not be read.");
    return tag;
}

// The same inputs give the same key, and a different `info` gives an independent key from the same
// input. Lengths from 1 to 255 * 32 = 8160 bytes are accepted; 8161 throws.
QByteArray hkdfSha256(const QByteArray& inputKey, const QByteArray& salt, const QByteArray& info,
                      qsizetype outputLength) {
    // HKDF can give at most 255 blocks of the hash's size.
    if (outputLength <= 0 || outputLength > 255 * 32)
        fail(CryptoError::Kind::InvalidInput, "The requested key length is not possible.");
    Kdf kdf(EVP_KDF_fetch(nullptr, OSSL_KDF_NAME_HKDF, nullptr), &EVP_KDF_free);
    if (!kdf)
        internal("Key derivation is not available.");
    KdfContext context(EVP_KDF_CTX_new(kdf.get()), &EVP_KDF_CTX_free);
    if (!context)
        internal("The key derivation context could not be created.");

    // OpenSSL reads these buffers only; the casts satisfy its non-const parameter type.
    char digest[] = "SHA256";
    // Room for digest, key, salt, info and the end marker. Without a salt four slots are filled,
    // and `count` keeps them free of gaps.
    OSSL_PARAM params[5];
    int count = 0;
    // Length 0 makes OpenSSL measure the string itself.
    params[count++] = OSSL_PARAM_construct_utf8_string(OSSL_KDF_PARAM_DIGEST, digest, 0);
    params[count++] = OSSL_PARAM_construct_octet_string(
        OSSL_KDF_PARAM_KEY, const_cast<char*>(inputKey.constData()), static_cast<size_t>(inputKey.size()));
    if (!salt.isEmpty())
        params[count++] = OSSL_PARAM_construct_octet_string(
            OSSL_KDF_PARAM_SALT, const_cast<char*>(salt.constData()), static_cast<size_t>(salt.size()));
    params[count++] = OSSL_PARAM_construct_octet_string(
        OSSL_KDF_PARAM_INFO, const_cast<char*>(info.constData()), static_cast<size_t>(info.size()));
    // The derivation reads the list up to this marker, so it must follow the last entry.
    params[count] = OSSL_PARAM_construct_end();

    QByteArray output(outputLength, Qt::Uninitialized);
    if (EVP_KDF_derive(context.get(), bytes(output), static_cast<size_t>(output.size()), params) != 1)
        internal("The key could not be derived.");
    return output;
}

QByteArray hmacSha256(const QByteArray& key, const QByteArray& data) {
    Mac mac(EVP_MAC_fetch(nullptr, OSSL_MAC_NAME_HMAC, nullptr), &EVP_MAC_free);
    if (!mac)
        internal("Message authentication is not available.");
    MacContext context(EVP_MAC_CTX_new(mac.get()), &EVP_MAC_CTX_free);
    if (!context)
        internal("The message authentication context could not be created.");
    char digest[] = "SHA256";
    OSSL_PARAM params[] = {OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digest, 0),
                           OSSL_PARAM_construct_end()};
    // An empty key still needs a valid pointer.
    static const unsigned char emptyKey = 0;
    const unsigned char* keyBytes = key.isEmpty() ? &emptyKey : bytes(key);
    if (EVP_MAC_init(context.get(), keyBytes, static_cast<size_t>(key.size()), params) != 1)
        internal("The message authentication could not start.");
    // Empty data skips the update; init and final alone give the valid code of an empty message.
    if (!data.isEmpty() && EVP_MAC_update(context.get(), bytes(data), static_cast<size_t>(data.size())) != 1)
        internal("The message could not be authenticated.");
    QByteArray output(32, Qt::Uninitialized);
    size_t written = 0;
    if (EVP_MAC_final(context.get(), bytes(output), &written, static_cast<size_t>(output.size())) != 1)
        internal("The message authentication could not finish.");
    output.resize(static_cast<qsizetype>(written));
    return output;
}

// Hashes in one call without a context of its own; empty data is valid and gives the digest of the
// empty message.
QByteArray sha256(const QByteArray& data) {
    QByteArray output(32, Qt::Uninitialized);
    unsigned int written = 0;
    if (EVP_Digest(data.constData(), static_cast<size_t>(data.size()), bytes(output), &written, EVP_sha256(),
                   nullptr) != 1)
        internal("The digest could not be computed.");
    output.resize(static_cast<qsizetype>(written));
    return output;
}

QByteArray randomBytes(qsizetype count) {
    if (count < 0 || count > std::numeric_limits<int>::max())
        fail(CryptoError::Kind::InvalidInput, "The requested number of random bytes is not possible.");
    QByteArray output(count, Qt::Uninitialized);
    // The result is checked because the array is uninitialized: on failure the caller gets an
    // exception, never leftover memory as a key or nonce. A count of 0 returns an empty array
    // without asking OpenSSL.
    if (count > 0 && RAND_bytes(bytes(output), static_cast<int>(count)) != 1)
        internal("The system could not provide random bytes.");
    return output;
}

bool constantTimeEquals(const QByteArray& a, const QByteArray& b) {
    // Different sizes return at once, so the timing may reveal the length but not the content.
    if (a.size() != b.size())
        return false;
    if (a.isEmpty())
        return true;
    // Goes through every byte even after a difference, where `memcmp` may stop early.
    return CRYPTO_memcmp(a.constData(), b.constData(), static_cast<size_t>(a.size())) == 0;
}

} // namespace zelko::crypto
