#include "foundation/Uuid.h"

#include "foundation/Text.h"

namespace zelko {

namespace {

// The history holds one id per entry: they are read digit by digit, without a string.
template <typename Text> std::optional<QUuid> parseDigits(const Text& text) {
    if (text.size() != 36)
        return std::nullopt;
    uchar bytes[16];
    int byte = 0;
    for (qsizetype i = 0; i < 36;) {
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (text.at(i) != QLatin1Char('-'))
                return std::nullopt;
            ++i;
            continue;
        }
        const int high = text::hexDigitValue(QChar(text.at(i)).unicode());
        const int low = text::hexDigitValue(QChar(text.at(i + 1)).unicode());
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes[byte++] = uchar(high << 4 | low);
        i += 2;
    }
    return QUuid::fromRfc4122(QByteArrayView(bytes, 16));
}

} // namespace

std::optional<QUuid> parseUuid(const QString& text) {
    return parseDigits(text);
}

std::optional<QUuid> parseUuid(QLatin1StringView text) {
    return parseDigits(text);
}

QString uuidLowerString(const QUuid& uuid) {
    return uuid.toString(QUuid::WithoutBraces).toLower();
}

QString uuidUpperString(const QUuid& uuid) {
    return uuid.toString(QUuid::WithoutBraces).toUpper();
}

} // namespace zelko
