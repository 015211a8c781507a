/*
 * Reads typed values out of parsed JSON and writes compact JSON straight into a byte buffer. A
 * require or optional read looks the key up, then hands the value to one shared as* converter, so
 * both families accept and refuse the same values and differ only over an absent key. Failures
 * throw JsonError. CompactWriter keeps the text, a stack of open arrays and objects, and a flag
 * for a key waiting for its value; beforeValue turns the last two into commas. Its caller must
 * pair begin with end calls and follow a key with one value.
 */
#include "foundation/Json.h"

#include "foundation/Uuid.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <algorithm>
#include <charconv>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <cmath>
#include <cstring>
#include <utility>

namespace zelko::json {

namespace {

// Copies eight code units to `out` as bytes when all of them are ASCII that JSON writes as it is
// (no control character, quote or backslash); otherwise copies nothing.
inline bool copyPlainAscii8(const char16_t* in, char* out) {
#if defined(__SSE2__)
    const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
    // From 0x20 to 0x7F: units - 0x20, wrapping, is at most 0x5F, so the saturated
    // subtraction of 0x5F leaves zero.
    const __m128i shifted = _mm_sub_epi16(units, _mm_set1_epi16(0x20));
    // 0x1F wraps to 0xFFFF and 0xE9 becomes 0xC9; both leave something above zero after 0x5F is
    // taken off, so their lanes fail. A space gives 0 and 0x7F gives 0x5F, the two ends that pass.
    const __m128i inside =
        _mm_cmpeq_epi16(_mm_subs_epu16(shifted, _mm_set1_epi16(0x5F)), _mm_setzero_si128());
    const __m128i special = _mm_or_si128(_mm_cmpeq_epi16(units, _mm_set1_epi16('"')),
                                         _mm_cmpeq_epi16(units, _mm_set1_epi16('\\')));
    if (_mm_movemask_epi8(inside) != 0xFFFF || _mm_movemask_epi8(special) != 0)
        return false;
    // Packing narrows 16 bits to 8 with saturation, which changes nothing for units already known
    // to be at most 0x7F. Only the low eight bytes are stored, so `out` needs room for no more.
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(units, units));
    return true;
#else
    for (int i = 0; i < 8; ++i) {
        const char16_t u = in[i];
        if (u < 0x20 || u >= 0x80 || u == '"' || u == '\\')
            return false;
    }
    for (int i = 0; i < 8; ++i)
        out[i] = char(in[i]);
    return true;
#endif
}

// The same for sixteen Latin-1 characters.
inline bool copyPlainAscii16(const uchar* in, char* out) {
#if defined(__SSE2__)
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
    // Signed: bytes from 0x80 on are negative, so "greater than 0x1F" keeps 0x20 to 0x7F.
    const __m128i inside = _mm_cmpgt_epi8(bytes, _mm_set1_epi8(0x1F));
    const __m128i special =
        _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('"')), _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\\')));
    if (_mm_movemask_epi8(_mm_andnot_si128(special, inside)) != 0xFFFF)
        return false;
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), bytes);
    return true;
#else
    for (int i = 0; i < 16; ++i) {
        const uchar c = in[i];
        if (c < 0x20 || c >= 0x80 || c == '"' || c == '\\')
            return false;
    }
    std::memcpy(out, in, 16);
    return true;
#endif
}

// The longest value, -9223372036854775808, takes 20 characters, so the buffer cannot overflow and
// the error code needs no look.
void appendInteger(QByteArray& out, qint64 number) {
    char buffer[24];
    const auto written = std::to_chars(std::begin(buffer), std::end(buffer), number);
    out.append(buffer, written.ptr - buffer);
}

// Integers beyond this lose precision as JSON numbers.
constexpr double maxExactInteger = 9007199254740992.0; // 2^53

QString quoted(const QString& key) {
    return QLatin1Char('"') + key + QLatin1Char('"');
}

[[noreturn]] void missing(const QString& key) {
    throw JsonError(JsonError::Kind::Missing, key,
                    QStringLiteral("The value for %1 is missing.").arg(quoted(key)));
}

// Both texts go in through one arg call, so a %2 inside the key stays as it is instead of being
// replaced by the second text.
[[noreturn]] void wrongType(const QString& key, const char* expected) {
    throw JsonError(JsonError::Kind::WrongType, key,
                    QStringLiteral("The value for %1 is not %2.").arg(quoted(key), QLatin1String(expected)));
}

[[noreturn]] void malformed(const QString& key, const char* problem) {
    throw JsonError(JsonError::Kind::Malformed, key,
                    QStringLiteral("The value for %1 %2.").arg(quoted(key), QLatin1String(problem)));
}

// A key set to null counts as missing, so a null is reported as Missing and not as WrongType.
QJsonValue required(const QJsonObject& object, const QString& key) {
    const auto it = object.constFind(key);
    if (it == object.constEnd() || it->isUndefined() || it->isNull())
        missing(key);
    return *it;
}

// Absent both when missing and when null.
std::optional<QJsonValue> present(const QJsonObject& object, const QString& key) {
    const auto it = object.constFind(key);
    if (it == object.constEnd() || it->isUndefined() || it->isNull())
        return std::nullopt;
    return *it;
}

QString asString(const QJsonValue& value, const QString& key) {
    if (!value.isString())
        wrongType(key, "a text");
    return value.toString();
}

bool asBool(const QJsonValue& value, const QString& key) {
    if (!value.isBool())
        wrongType(key, "a boolean");
    return value.toBool();
}

double asDouble(const QJsonValue& value, const QString& key) {
    if (!value.isDouble())
        wrongType(key, "a number");
    const double number = value.toDouble();
    if (!std::isfinite(number))
        malformed(key, "is not a finite number");
    return number;
}

// Three tests in turn: 1.5 fails the first, 1e300 the second, and a parsed 9007199254740993 only
// the third, as its double is exactly 2^53. 2^53 itself passes, and so does its negative.
qint64 asInt64(const QJsonValue& value, const QString& key) {
    const double number = asDouble(value, key);
    if (std::trunc(number) != number)
        malformed(key, "is not a whole number");
    if (std::fabs(number) > maxExactInteger)
        malformed(key, "is out of range");
    // Qt keeps integers it parsed exactly; 2^53 + 1 rounds to a double in range but is not.
    const qint64 integer = value.toInteger();
    if (integer > static_cast<qint64>(maxExactInteger) || integer < -static_cast<qint64>(maxExactInteger))
        malformed(key, "is out of range");
    return integer;
}

Date asDate(const QJsonValue& value, const QString& key) {
    return Date(asDouble(value, key));
}

// A text that parseUuid refuses is reported as Malformed, a value that is no text at all as
// WrongType.
QUuid asUuid(const QJsonValue& value, const QString& key) {
    const auto uuid = parseUuid(asString(value, key));
    if (!uuid)
        malformed(key, "is not a valid identifier");
    return *uuid;
}

QJsonObject asObject(const QJsonValue& value, const QString& key) {
    if (!value.isObject())
        wrongType(key, "an object");
    return value.toObject();
}

QJsonArray asArray(const QJsonValue& value, const QString& key) {
    if (!value.isArray())
        wrongType(key, "a list");
    return value.toArray();
}

// Decodes, then encodes again and compares, so one byte string has exactly one accepted text.
// "QR==" holds the same byte as "QQ==" with stray low bits; it would come back as "QQ==" and is
// refused. The empty text gives empty bytes.
QByteArray asBase64(const QJsonValue& value, const QString& key) {
    const QString text = asString(value, key);
    // Padded standard base64 only, as JSON coders write it.
    if (text.size() % 4 != 0)
        malformed(key, "is not valid base64 data");
    auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || QString::fromLatin1(decoded.decoded.toBase64()) != text)
        malformed(key, "is not valid base64 data");
    return std::move(decoded.decoded);
}

// The reader runs only for a value that is there, so absence gives nullopt while a wrong type
// still throws. T has to be named by the caller, since it appears only in the result.
template <typename T, typename Read>
std::optional<T> readOptional(const QJsonObject& object, const QString& key, Read read) {
    const auto value = present(object, key);
    if (!value)
        return std::nullopt;
    return read(*value, key);
}

QJsonDocument parseDocument(const QByteArray& bytes) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        throw JsonError(JsonError::Kind::Malformed, QString(),
                        QStringLiteral("The data is not valid JSON (at offset %1).").arg(error.offset));
    return document;
}

} // namespace

QJsonObject parseObject(const QByteArray& bytes) {
    const QJsonDocument document = parseDocument(bytes);
    if (!document.isObject())
        throw JsonError(JsonError::Kind::Malformed, QString(),
                        QStringLiteral("The data is not a JSON object."));
    return document.object();
}

QJsonArray parseArray(const QByteArray& bytes) {
    const QJsonDocument document = parseDocument(bytes);
    if (!document.isArray())
        throw JsonError(JsonError::Kind::Malformed, QString(),
                        QStringLiteral("The data is not a JSON list."));
    return document.array();
}

// Here and below the key is passed twice: first to find the value, then to name it in the error.
QString requireString(const QJsonObject& object, const QString& key) {
    return asString(required(object, key), key);
}
bool requireBool(const QJsonObject& object, const QString& key) {
    return asBool(required(object, key), key);
}
qint64 requireInt64(const QJsonObject& object, const QString& key) {
    return asInt64(required(object, key), key);
}
double requireDouble(const QJsonObject& object, const QString& key) {
    return asDouble(required(object, key), key);
}
Date requireDate(const QJsonObject& object, const QString& key) {
    return asDate(required(object, key), key);
}
QUuid requireUuid(const QJsonObject& object, const QString& key) {
    return asUuid(required(object, key), key);
}
QJsonObject requireObject(const QJsonObject& object, const QString& key) {
    return asObject(required(object, key), key);
}
QJsonArray requireArray(const QJsonObject& object, const QString& key) {
    return asArray(required(object, key), key);
}
QByteArray requireBase64(const QJsonObject& object, const QString& key) {
    return asBase64(required(object, key), key);
}

// Here and below the same converters serve as in the require reads, so a present value meets equal
// demands: optionalInt64 throws for 1.5 instead of giving nullopt.
std::optional<QString> optionalString(const QJsonObject& object, const QString& key) {
    return readOptional<QString>(object, key, asString);
}
std::optional<bool> optionalBool(const QJsonObject& object, const QString& key) {
    return readOptional<bool>(object, key, asBool);
}
std::optional<qint64> optionalInt64(const QJsonObject& object, const QString& key) {
    return readOptional<qint64>(object, key, asInt64);
}
std::optional<double> optionalDouble(const QJsonObject& object, const QString& key) {
    return readOptional<double>(object, key, asDouble);
}
std::optional<Date> optionalDate(const QJsonObject& object, const QString& key) {
    return readOptional<Date>(object, key, asDate);
}
std::optional<QUuid> optionalUuid(const QJsonObject& object, const QString& key) {
    return readOptional<QUuid>(object, key, asUuid);
}
std::optional<QJsonObject> optionalObject(const QJsonObject& object, const QString& key) {
    return readOptional<QJsonObject>(object, key, asObject);
}
std::optional<QJsonArray> optionalArray(const QJsonObject& object, const QString& key) {
    return readOptional<QJsonArray>(object, key, asArray);
}
std::optional<QByteArray> optionalBase64(const QJsonObject& object, const QString& key) {
    return readOptional<QByteArray>(object, key, asBase64);
}

// An absent value leaves the object alone: it neither writes null nor removes an entry already
// there under the key. A present one replaces such an entry.
void insertOptional(QJsonObject& object, const QString& key, const std::optional<QString>& value) {
    if (value)
        object.insert(key, *value);
}
void insertOptional(QJsonObject& object, const QString& key, const std::optional<bool>& value) {
    if (value)
        object.insert(key, *value);
}
void insertOptional(QJsonObject& object, const QString& key, const std::optional<qint64>& value) {
    if (value)
        object.insert(key, *value);
}
void insertOptional(QJsonObject& object, const QString& key, const std::optional<double>& value) {
    if (value)
        object.insert(key, *value);
}
void insertOptional(QJsonObject& object, const QString& key, const std::optional<Date>& value) {
    if (value)
        object.insert(key, value->toJson());
}

// MARK: Compact writer

CompactWriter::CompactWriter(qsizetype reserve) {
    m_out.reserve(reserve);
}

// Called ahead of every value and key to settle the comma. In {"a":1,"b":2} the key a finds no
// item and marks one, the value 1 clears m_afterKey and adds nothing, and the key b finds an item
// and gets the comma. At the top level the stack is empty, so successive values are not separated.
void CompactWriter::beforeValue() {
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (!m_hasItem.isEmpty()) {
        if (m_hasItem.last())
            m_out.append(',');
        m_hasItem.last() = true;
    }
}

// beforeValue has to come first: the array is itself an item of the list around it, and after the
// push the question would be asked of the new, empty level.
void CompactWriter::beginArray() {
    beforeValue();
    m_out.append('[');
    m_hasItem.append(false);
}

// Needs an open level. The stack does not record whether it is an array or an object, so the
// caller picks the matching end.
void CompactWriter::endArray() {
    m_hasItem.removeLast();
    m_out.append(']');
}

void CompactWriter::beginObject() {
    beforeValue();
    m_out.append('{');
    m_hasItem.append(false);
}

void CompactWriter::endObject() {
    m_hasItem.removeLast();
    m_out.append('}');
}

// Takes the comma itself and sets the flag, so that the value that follows adds none and does not
// count as a second item. The name is copied without escaping.
void CompactWriter::key(QLatin1StringView name) {
    beforeValue();
    m_out.append('"');
    m_out.append(name.data(), name.size());
    m_out.append("\":", 2);
    m_afterKey = true;
}

namespace {

constexpr char hexDigits[] = "0123456789abcdef";

void writeUnicodeEscape(char16_t u, char*& out) {
    *out++ = '\\';
    *out++ = 'u';
    *out++ = hexDigits[(u >> 12) & 0xF];
    *out++ = hexDigits[(u >> 8) & 0xF];
    *out++ = hexDigits[(u >> 4) & 0xF];
    *out++ = hexDigits[u & 0xF];
}

// One character below 0x80, escaped as the JSON document escapes it.
void writeAscii(char16_t u, char*& out) {
    if (u >= 0x20 && u != '"' && u != '\\') {
        *out++ = char(u);
        return;
    }
    const auto pair = [&out](char c) {
        *out++ = '\\';
        *out++ = c;
    };
    switch (u) {
    case '"':
        pair('"');
        break;
    case '\\':
        pair('\\');
        break;
    case '\b':
        pair('b');
        break;
    case '\f':
        pair('f');
        break;
    case '\n':
        pair('n');
        break;
    case '\r':
        pair('r');
        break;
    case '\t':
        pair('t');
        break;
    default:
        writeUnicodeEscape(u, out);
    }
}

} // namespace

// Returns a raw pointer into m_out, so nothing may be appended until closeString has used it. For
// three code units at offset 10 the room is 10 + 2 + 18 = 30, the 2 being both quotes. The caller
// must write no more than maximumBytes.
char* CompactWriter::openString(qsizetype maximumBytes) {
    beforeValue();
    // Cut back after. The room grows by doubling, so that a long list is not moved again for
    // every text.
    const qsizetype start = m_out.size();
    const qsizetype room = start + 2 + maximumBytes;
    if (m_out.capacity() < room)
        m_out.reserve(std::max(room, m_out.capacity() * 2));
    m_out.resize(room);
    // Taken after reserve and resize, either of which can move the buffer.
    char* out = m_out.data() + start;
    *out++ = '"';
    return out;
}

void CompactWriter::closeString(char* out) {
    *out++ = '"';
    // The final length comes from where the pointer stopped; the unused part of the room is
    // dropped.
    m_out.truncate(out - m_out.constData());
}

// Turns UTF-16 into UTF-8 while escaping, in one pass. Plain stretches go by blocks; after a block
// is refused, one character is written and the block copy is tried again from the next.
void CompactWriter::value(QStringView text) {
    // Six bytes per code unit at most (an escaped one).
    char* out = openString(text.size() * 6);
    const char16_t* in = text.utf16();
    const char16_t* const end = in + text.size();
    while (in != end) {
        // Most of a history is plain ASCII, copied eight code units at a time.
        while (end - in >= 8 && copyPlainAscii8(in, out)) {
            in += 8;
            out += 8;
        }
        // The block loop may have used up the text, and the read below would then go past the end.
        if (in == end)
            break;
        const char16_t u = *in++;
        if (u < 0x80) {
            writeAscii(u, out);
        } else if (u < 0x800) {
            *out++ = char(0xC0 | (u >> 6));
            *out++ = char(0x80 | (u & 0x3F));
        } else if (!QChar::isSurrogate(u)) {
            *out++ = char(0xE0 | (u >> 12));
            *out++ = char(0x80 | ((u >> 6) & 0x3F));
            *out++ = char(0x80 | (u & 0x3F));
        } else if (QChar::isHighSurrogate(u) && in != end && QChar::isLowSurrogate(*in)) {
            // Both halves are used up: D83D DE00 gives U+1F600, written F0 9F 98 80. Four bytes
            // for two units stay well within the room.
            const char32_t c = QChar::surrogateToUcs4(u, *in++);
            *out++ = char(0xF0 | (c >> 18));
            *out++ = char(0x80 | ((c >> 12) & 0x3F));
            *out++ = char(0x80 | ((c >> 6) & 0x3F));
            *out++ = char(0x80 | (c & 0x3F));
        } else {
            // A lone surrogate has no UTF-8 form.
            writeUnicodeEscape(u, out);
        }
    }
    closeString(out);
}

// Latin-1 codes equal Unicode code points, so those from 0x80 to 0xFF need exactly two bytes: 0xE9
// becomes C3 A9.
void CompactWriter::value(QLatin1StringView text) {
    // Six bytes per character at most (an escaped one).
    char* out = openString(text.size() * 6);
    const uchar* in = reinterpret_cast<const uchar*>(text.data());
    const uchar* const end = in + text.size();
    while (in != end) {
        while (end - in >= 16 && copyPlainAscii16(in, out)) {
            in += 16;
            out += 16;
        }
        if (in == end)
            break;
        const uchar c = *in++;
        if (c < 0x80) {
            writeAscii(c, out);
        } else {
            *out++ = char(0xC0 | (c >> 6));
            *out++ = char(0x80 | (c & 0x3F));
        }
    }
    closeString(out);
}

void CompactWriter::value(bool flag) {
    beforeValue();
    m_out.append(flag ? QByteArrayView("true") : QByteArrayView("false"));
}

void CompactWriter::value(double number) {
    beforeValue();
    if (!std::isfinite(number)) {
        m_out.append("null");
        return;
    }
    // Whole numbers that a double holds exactly are written as integers.
    if (number == std::floor(number) && std::abs(number) <= maxExactInteger) {
        // The cast is exact in this range. 5.0 is written as 5, and negative zero as 0.
        appendInteger(m_out, static_cast<qint64>(number));
        return;
    }
    // A fraction of magnitude one or more has its point within its shortest digits, so the
    // document writes it without exponent: the shortest fixed form, which dates always take.
    if (number != std::floor(number) && std::abs(number) >= 1.0) {
        char buffer[32];
        const auto written =
            std::to_chars(std::begin(buffer), std::end(buffer), number, std::chars_format::fixed);
        if (written.ec == std::errc()) {
            m_out.append(buffer, written.ptr - buffer);
            return;
        }
    }
    // What is left: fractions between -1 and 1, such as 0.25, and whole numbers beyond 2^53, such
    // as 1e300. Here an exponent may appear.
    m_out.append(QByteArray::number(number, 'g', QLocale::FloatingPointShortest));
}

// Writes all digits even beyond 2^53, a range that asInt64 refuses when reading.
void CompactWriter::value(qint64 number) {
    beforeValue();
    appendInteger(m_out, number);
}

// The base64 alphabet holds no quote, backslash or control character, so the text skips escaping.
void CompactWriter::base64(const QByteArray& bytes) {
    beforeValue();
    m_out.append('"');
    m_out.append(bytes.toBase64());
    m_out.append('"');
}

// Clears the open levels and the waiting key too, so the writer can start a new document even
// after an unfinished one. The reserved room goes with the text.
QByteArray CompactWriter::take() {
    m_hasItem.clear();
    m_afterKey = false;
    return std::exchange(m_out, QByteArray());
}

} // namespace zelko::json
