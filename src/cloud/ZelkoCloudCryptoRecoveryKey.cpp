/*
 * Turns the raw bytes of a Recovery Key into grouped text, and typed text back into bytes.
 * Decoding runs in stages: ignorable characters are dropped, the rest is upper-cased and must be
 * ASCII, then each character becomes five bits that are packed into bytes. Both directions use the
 * same alphabet and put the most significant bit first, so they must change together.
 */
#include "cloud/ZelkoCloudCrypto.h"

#include "cloud/ZelkoCloudCryptoConstants.h"

#include <QChar>
#include <QStringList>
#include <array>

namespace zelko::ZelkoCloudCrypto {

namespace {

using Kind = ZelkoCloudCryptoError::Kind;

// A character's index is its five-bit value. I, L, O and U are absent; recoveryKeyDigitValue reads
// the first three as 1, 1 and 0, while U is refused.
constexpr std::string_view recoveryKeyAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
static_assert(recoveryKeyAlphabet.size() == 32);

// Every kind of dash that people type or that text systems substitute for "-".
constexpr std::array<char32_t, 12> recoveryKeySeparators = {
    0x002D, 0x058A, 0x2010, 0x2011, 0x2012, 0x2013, 0x2014, 0x2015, 0x2212, 0xFE58, 0xFE63, 0xFF0D,
};

bool isWhitespaceOrNewline(char32_t scalar) {
    // Line breaks have the control category, so the switch below would miss them. Tab is not
    // matched here; isControl drops it.
    if ((scalar >= 0x000A && scalar <= 0x000D) || scalar == 0x0085)
        return true;
    switch (QChar::category(scalar)) {
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

bool isSeparator(char32_t scalar) {
    for (auto separator : recoveryKeySeparators)
        if (separator == scalar)
            return true;
    return false;
}

bool isControl(char32_t scalar) {
    const auto category = QChar::category(scalar);
    return category == QChar::Other_Control || category == QChar::Other_Format;
}

bool isInvisible(char32_t scalar) {
    return scalar == 0x200B || scalar == 0x2060 || scalar == 0xFEFF;
}

} // namespace

// Example: the single byte 0xFF gives 11111, "Z", and leaves 111, which is padded to 11100, "W",
// so the text is "ZW".
QString formatRecoveryKey(const QByteArray& bytes) {
    QString characters;
    characters.reserve((bytes.size() * 8 + 4) / 5);
    quint32 buffer = 0;
    int bufferedBits = 0;
    for (char byte : bytes) {
        buffer = (buffer << 8) | static_cast<quint8>(byte);
        bufferedBits += 8;
        while (bufferedBits >= 5) {
            bufferedBits -= 5;
            characters += QChar::fromLatin1(recoveryKeyAlphabet[(buffer >> bufferedBits) & 0x1F]);
        }
        // Keeps just the unread bits, at most four, so the buffer never holds more than 12 bits
        // after the next shift.
        buffer &= (1u << bufferedBits) - 1;
    }
    // Leftover bits are filled with zeros on the right. A 20-byte key has 160 bits, a multiple of
    // five, and does not come here.
    if (bufferedBits > 0)
        characters += QChar::fromLatin1(recoveryKeyAlphabet[(buffer << (5 - bufferedBits)) & 0x1F]);

    QStringList groups;
    for (qsizetype i = 0; i < characters.size(); i += 4)
        groups << characters.mid(i, 4);
    return groups.join(QLatin1Char('-'));
}

QList<char32_t> recoveryKeyScalars(const QString& text) {
    QList<char32_t> kept;
    for (char32_t scalar : text.toUcs4()) {
        if (isWhitespaceOrNewline(scalar) || isSeparator(scalar) || isControl(scalar) || isInvisible(scalar))
            continue;
        kept.append(scalar);
    }
    return kept;
}

bool containsNonASCIIScalar(const QString& text) {
    for (char32_t scalar : text.toUcs4())
        if (scalar > 0x7F)
            return true;
    return false;
}

QString normalizeRecoveryKey(const QString& text) {
    const auto scalars = recoveryKeyScalars(text);
    const auto upper = QString::fromUcs4(scalars.constData(), scalars.size()).toUpper();
    // Tested after upper-casing, which can itself turn a letter into ASCII: dotless i (U+0131)
    // becomes "I".
    if (containsNonASCIIScalar(upper))
        throw ZelkoCloudCryptoError(Kind::invalidRecoveryKey);
    return upper;
}

// Expects upper-case input, as normalizeRecoveryKey gives it; a lower-case letter has no value.
std::optional<int> recoveryKeyDigitValue(char32_t character) {
    if (character == U'O')
        character = U'0';
    else if (character == U'I' || character == U'L')
        character = U'1';
    // Must come before the cast to char, which would cut U+0141 down to 0x41 and read it as "A".
    if (character > 0x7F)
        return std::nullopt;
    const auto position = recoveryKeyAlphabet.find(static_cast<char>(character));
    if (position == std::string_view::npos)
        return std::nullopt;
    return static_cast<int>(position);
}

QByteArray decodeRecoveryKey(const QString& text) {
    const auto normalized = normalizeRecoveryKey(text);
    // 32 characters of five bits are exactly 160 bits, or 20 bytes, so no bits are left over at
    // the end.
    if (normalized.size() != 32)
        throw ZelkoCloudCryptoError(Kind::invalidRecoveryKey);
    QByteArray out;
    out.reserve(cloudcrypto::recoveryKeySize);
    quint32 accumulator = 0;
    int bits = 0;
    for (QChar character : normalized) {
        const auto value = recoveryKeyDigitValue(character.unicode());
        if (!value)
            throw ZelkoCloudCryptoError(Kind::invalidRecoveryKey);
        // For "ZW" the accumulator reaches 31 * 32 + 28 = 1020 with 10 bits; shifting by two
        // yields the byte 0xFF and two bits wait for the next character.
        accumulator = (accumulator << 5) | static_cast<quint32>(*value);
        bits += 5;
        if (bits >= 8) {
            bits -= 8;
            out.append(static_cast<char>((accumulator >> bits) & 0xFF));
            accumulator = bits == 0 ? 0 : accumulator & ((1u << bits) - 1);
        }
    }
    if (out.size() != cloudcrypto::recoveryKeySize)
        throw ZelkoCloudCryptoError(Kind::invalidRecoveryKey);
    return out;
}

} // namespace zelko::ZelkoCloudCrypto
