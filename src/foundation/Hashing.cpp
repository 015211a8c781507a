/*
 * Turns text or bytes into lower-case hexadecimal digests; text is hashed by its UTF-8 bytes.
 */
#include "foundation/Hashing.h"

#include "foundation/Crypto.h"

namespace zelko {

QString sha256HexOfText(const QString& text) {
    return sha256HexString(text.toUtf8());
}

QString sha256HexString(const QByteArray& bytes) {
    return QString::fromLatin1(crypto::sha256(bytes).toHex());
}

QString fnv1a64HexString(const QString& text) {
    quint64 hash = 0xcbf29ce484222325ULL;
    for (const char byte : text.toUtf8()) {
        // Through quint8, since a negative char would be sign-extended and flip the upper 56 bits.
        hash ^= static_cast<quint8>(byte);
        hash *= 0x100000001b3ULL;
    }
    // Written like any unsigned number: no leading zeros.
    return QString::number(hash, 16);
}

} // namespace zelko
