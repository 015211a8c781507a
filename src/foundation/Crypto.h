#pragma once

#include "foundation/ZelkoError.h"

#include <QByteArray>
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

QByteArray hkdfSha256(const QByteArray& inputKey, const QByteArray& salt, const QByteArray& info,
                      qsizetype outputLength);
QByteArray hmacSha256(const QByteArray& key, const QByteArray& data);
QByteArray sha256(const QByteArray& data);
// Cryptographically secure random bytes; throws CryptoError when the system source fails.
QByteArray randomBytes(qsizetype count);
// Comparison whose time does not depend on where the inputs differ.
bool constantTimeEquals(const QByteArray& a, const QByteArray& b);

} // namespace zelko::crypto
