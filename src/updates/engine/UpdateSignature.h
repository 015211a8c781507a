#pragma once

#include <QByteArray>

namespace zelko {

constexpr qsizetype ed25519PublicKeySize = 32;
constexpr qsizetype ed25519SignatureSize = 64;

// Whether `signature` is a valid Ed25519 signature of exactly `message` under the raw 32-byte
// `publicKey`. Any malformed key or signature is simply "not valid".
bool isValidEd25519Signature(const QByteArray& publicKey, const QByteArray& message,
                             const QByteArray& signature);

} // namespace zelko
