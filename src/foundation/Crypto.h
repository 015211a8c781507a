#pragma once

#include "foundation/ZelkoError.h"

#include <QByteArray>
#include <memory>
#include <optional>

namespace zelko::crypto {

constexpr qsizetype aesKeySize = 32;
constexpr qsizetype gcmNonceSize = 12;
constexpr qsizetype gcmTagSize = 16;

class CryptoError : public ZelkoError {
public:
    enum class Kind {
        InvalidKeySize,
        InvalidNonceSize,
        InvalidInput,          // a combined box shorter than nonce + tag, a bad length request
        AuthenticationFailure, // wrong key, tampered bytes or other associated data
        Internal,              // the crypto library refused an operation
    };
    CryptoError(Kind kind, QString message) : ZelkoError(std::move(message)), m_kind(kind) {}
    Kind kind() const noexcept { return m_kind; }

private:
    Kind m_kind;
};

// An AES-256-GCM box: 12-byte nonce, ciphertext and 16-byte tag. The combined form is their
// concatenation in that order.
struct SealedBox {
    QByteArray nonce;
    QByteArray ciphertext;
    QByteArray tag;

    QByteArray combined() const { return nonce + ciphertext + tag; }
    // Splits a combined box; throws InvalidInput for fewer than 28 bytes.
    static SealedBox fromCombined(const QByteArray& combined);
};

// Seals with a fresh random nonce unless one is given (tests pin it). Throws CryptoError.
SealedBox aesGcmSeal(const QByteArray& key, const QByteArray& plaintext,
                     const QByteArray& associatedData = {},
                     const std::optional<QByteArray>& nonce = std::nullopt);
// Opens and authenticates; throws CryptoError (AuthenticationFailure on any mismatch).
QByteArray aesGcmOpen(const QByteArray& key, const SealedBox& box, const QByteArray& associatedData = {});
// The same for a combined box, opened where it lies: the plaintext is returned in the box's own
// buffer, so that a large file is not held three times over. Throws CryptoError.
QByteArray aesGcmOpenCombined(const QByteArray& key, QByteArray combined);

// Seals a long plaintext piece by piece into the combined form: `nonce()`, then the output of
// each `update` in order, then `finish()`'s tag. The same bytes as `aesGcmSeal(...).combined()`
// for the pieces' concatenation. Throws CryptoError.
class AesGcmSealStream {
public:
    explicit AesGcmSealStream(const QByteArray& key);
    ~AesGcmSealStream();
    AesGcmSealStream(const AesGcmSealStream&) = delete;
    AesGcmSealStream& operator=(const AesGcmSealStream&) = delete;

    const QByteArray& nonce() const { return m_nonce; }
    // Ciphertext of `plaintext` into `out`, which is resized to it (its capacity is kept).
    void update(const char* plaintext, qsizetype size, QByteArray& out);
    // The tag; nothing may be added afterwards.
    QByteArray finish();

private:
    struct Context;
    std::unique_ptr<Context> m_context;
    QByteArray m_nonce;
};

QByteArray hkdfSha256(const QByteArray& inputKey, const QByteArray& salt, const QByteArray& info,
                      qsizetype outputLength);
QByteArray hmacSha256(const QByteArray& key, const QByteArray& data);
QByteArray sha256(const QByteArray& data);
// Cryptographically secure random bytes; throws CryptoError when the system source fails.
QByteArray randomBytes(qsizetype count);
// Comparison whose time does not depend on where the inputs differ.
bool constantTimeEquals(const QByteArray& a, const QByteArray& b);

} // namespace zelko::crypto
