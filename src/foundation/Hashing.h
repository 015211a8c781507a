#pragma once

#include <QByteArray>
#include <QString>

namespace zelko {

// SHA-256 of the text's UTF-8 bytes as 64 lower-case hexadecimal characters.
QString sha256HexOfText(const QString& text);
// SHA-256 of the bytes as 64 lower-case hexadecimal characters.
QString sha256HexString(const QByteArray& bytes);
// FNV-1a 64-bit of the text's UTF-8 bytes in lower-case hexadecimal without leading zeros.
QString fnv1a64HexString(const QString& text);

} // namespace zelko
