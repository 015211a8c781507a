// Reads the history's JSON array straight into entries with simdjson's on-demand parser, for
// the history file at start-up: no tree of the document is built, and each text is unescaped
// once, straight into the form the entry keeps. It reads exactly what the QJsonDocument path
// reads and gives up at anything else (bad input, duplicate or unknown keys, escapes that have no
// UTF-8 form, unusual numbers): the caller then takes that path, which decides and names the
// error.
#include "history/ClipboardEntryFastReader.h"

#include "foundation/Text.h"
#include "foundation/Uuid.h"
#include "history/PrivateFiles.h"

#include <QHash>
#include <array>
#include <cmath>
#include <cstring>
#include <simdjson.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zelko {

// What the reader sets in entries it has built.
class ClipboardEntryReaderAccess {
public:
    static void setLatin1Text(ClipboardEntry& entry, QByteArray text) {
        entry.d->latin1 = true;
        entry.d->latin1Content = std::move(text);
    }
    static void setText(ClipboardEntry& entry, QString text) {
        ClipboardEntry::setContent(*entry.d, std::move(text));
    }
    static void shareSourceApp(ClipboardEntry& entry, const ClipboardEntry& owner) {
        entry.d->sourceApp = owner.d->sourceApp;
    }
};

namespace {

namespace od = simdjson::ondemand;

struct GiveUp {};

void check(simdjson::error_code error) {
    if (error)
        throw GiveUp{};
}

char16_t hexUnit(const uchar* at) {
    int unit = 0;
    for (int i = 0; i < 4; ++i) {
        const int digit = text::hexDigitValue(at[i]);
        if (digit < 0)
            throw GiveUp{};
        unit = unit * 16 + digit;
    }
    return char16_t(unit);
}

std::size_t utf8Encode(char32_t c, char* out) {
    if (c < 0x80) {
        out[0] = char(c);
        return 1;
    }
    if (c < 0x800) {
        out[0] = char(0xC0 | (c >> 6));
        out[1] = char(0x80 | (c & 0x3F));
        return 2;
    }
    if (c < 0x10000) {
        out[0] = char(0xE0 | (c >> 12));
        out[1] = char(0x80 | ((c >> 6) & 0x3F));
        out[2] = char(0x80 | (c & 0x3F));
        return 3;
    }
    out[0] = char(0xF0 | (c >> 18));
    out[1] = char(0x80 | ((c >> 12) & 0x3F));
    out[2] = char(0x80 | ((c >> 6) & 0x3F));
    out[3] = char(0x80 | (c & 0x3F));
    return 4;
}

// How many bytes from `at` on are neither a quote nor a backslash, and whether they are all
// ASCII. The document is padded, so reading sixteen bytes before its closing quote stays
// within its buffer.
std::size_t plainRun(const uchar* at, bool& ascii) {
    const uchar* p = at;
#if defined(__SSE2__)
    for (;;) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const int stops = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('"')),
                                                         _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\\'))));
        const int high = _mm_movemask_epi8(bytes);
        if (stops) {
            const int length = __builtin_ctz(unsigned(stops));
            if (high & ((1 << length) - 1))
                ascii = false;
            return std::size_t(p - at) + std::size_t(length);
        }
        if (high)
            ascii = false;
        p += 16;
    }
#else
    while (*p != '"' && *p != '\\') {
        if (*p >= 0x80)
            ascii = false;
        ++p;
    }
    return std::size_t(p - at);
#endif
}

// What one JSON string holds beside its text.
struct StringShape {
    bool ascii = true;
    // Whether its text differs from its raw bytes.
    bool escaped = false;
    // Its closing quote.
    const uchar* end = nullptr;
};

// Hands the text of the JSON string starting at `p` (just after its opening quote), unescaped
// to UTF-8, to `put(bytes, size)` piece by piece. Gives up at an escape that JSON does not know
// and at a surrogate escape that has no UTF-8 form. Each escape is longer than what it stands
// for, so `put` may write over the string's own bytes behind `p`.
template <typename Put> StringShape walkString(const uchar* p, Put&& put) {
    StringShape shape;
    for (;;) {
        const std::size_t run = plainRun(p, shape.ascii);
        if (run)
            put(reinterpret_cast<const char*>(p), run);
        p += run;
        if (*p == '"') {
            shape.end = p;
            return shape;
        }
        shape.escaped = true;
        ++p; // the backslash
        char plain = 0;
        switch (*p++) {
        case '"':
            plain = '"';
            break;
        case '\\':
            plain = '\\';
            break;
        case '/':
            plain = '/';
            break;
        case 'b':
            plain = '\b';
            break;
        case 'f':
            plain = '\f';
            break;
        case 'n':
            plain = '\n';
            break;
        case 'r':
            plain = '\r';
            break;
        case 't':
            plain = '\t';
            break;
        case 'u': {
            const char16_t unit = hexUnit(p);
            p += 4;
            char32_t c = unit;
            if (QChar::isHighSurrogate(unit)) {
                if (p[0] != '\\' || p[1] != 'u')
                    throw GiveUp{};
                const char16_t low = hexUnit(p + 2);
                if (!QChar::isLowSurrogate(low))
                    throw GiveUp{};
                p += 6;
                c = QChar::surrogateToUcs4(unit, low);
            } else if (QChar::isLowSurrogate(unit)) {
                throw GiveUp{};
            }
            if (c >= 0x80)
                shape.ascii = false;
            char utf8[4];
            put(utf8, utf8Encode(c, utf8));
            continue;
        }
        default:
            throw GiveUp{};
        }
        put(&plain, 1);
    }
}

// The JSON string value `value` unescaped into `out` as UTF-8; whether it is all ASCII.
bool unescape(od::value value, QByteArray& out) {
    od::raw_json_string raw;
    check(value.get_raw_json_string().get(raw));
    out.resize(0);
    return walkString(reinterpret_cast<const uchar*>(raw.raw()),
                      [&out](const char* bytes, std::size_t size) { out.append(bytes, qsizetype(size)); })
        .ascii;
}

// UTF-8 text of Latin-1 characters only, narrowed to Latin-1 over its own bytes; its length, or
// none (and nothing changed) when a character is beyond Latin-1.
std::optional<std::size_t> narrowToLatin1InPlace(uchar* p, std::size_t size) {
    // The text is valid UTF-8: a lead byte C2 or C3 has its one continuation byte after it.
    for (std::size_t i = 0; i < size; ++i) {
        if (p[i] < 0x80)
            continue;
        if (p[i] != 0xC2 && p[i] != 0xC3)
            return std::nullopt;
        ++i;
    }
    std::size_t to = 0;
    for (std::size_t i = 0; i < size; ++i, ++to) {
        if (p[i] < 0x80) {
            p[to] = p[i];
        } else {
            p[to] = uchar((p[i] & 0x1F) << 6 | (p[i + 1] & 0x3F));
            ++i;
        }
    }
    return to;
}

// One buffer for unescaping every string of the document, so that reading a text touches no
// memory beyond the text's own.
struct Reader {
    // Where an entry's text lies in the document, for taking it once the document is read.
    struct Text {
        const uchar* start = nullptr;
        StringShape shape;
        qsizetype entry = 0;
    };

    QByteArray scratch;
    QList<ClipboardEntry> entries;
    std::vector<Text> texts;
    // Most copies come from a few apps, written alike to the byte: each is read once, and the
    // entries share the first one's record. By its JSON, which lies in the document.
    QHash<QByteArrayView, qsizetype> appOwnerByJson;
    simdjson::ondemand::parser appParser;

    // Reads the source app into `f`, or names the entry whose app is the same.
    std::optional<qsizetype> sourceApp(od::value value, ClipboardEntry::Fields& f);

    QString string(od::value value) {
        unescape(value, scratch);
        return QString::fromUtf8(scratch);
    }

    bool boolean(od::value value) {
        bool flag = false;
        check(value.get_bool().get(flag));
        return flag;
    }

    // A JSON number as a double, rounded as the QJsonDocument path rounds it.
    double number(od::value value) {
        od::number_type type;
        check(value.get_number_type().get(type));
        switch (type) {
        case od::number_type::signed_integer: {
            int64_t integer = 0;
            check(value.get_int64().get(integer));
            return double(integer);
        }
        case od::number_type::unsigned_integer: {
            uint64_t integer = 0;
            check(value.get_uint64().get(integer));
            return double(integer);
        }
        case od::number_type::floating_point_number: {
            double number = 0;
            check(value.get_double().get(number));
            return number;
        }
        }
        throw GiveUp{};
    }

    Date date(od::value value) {
        const double seconds = number(value);
        if (!std::isfinite(seconds))
            throw GiveUp{};
        return Date(seconds);
    }

    qint64 int64(od::value value) {
        od::number_type type;
        check(value.get_number_type().get(type));
        if (type == od::number_type::signed_integer) {
            int64_t integer = 0;
            check(value.get_int64().get(integer));
            return integer;
        }
        const double whole = number(value);
        if (whole != std::floor(whole) || whole < -9223372036854775808.0 || whole >= 9223372036854775808.0)
            throw GiveUp{};
        return static_cast<qint64>(whole);
    }

    QByteArray bytes(od::value value) {
        unescape(value, scratch);
        auto decoded = QByteArray::fromBase64Encoding(scratch, QByteArray::Base64Encoding |
                                                                   QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded || scratch.size() % 4 != 0)
            throw GiveUp{};
        return *decoded;
    }
};

// Calls `read(index, value)` for every key of `object` that is one of `keys` and not null; a
// key that comes twice, or one that is not among `keys` (it would not be read), gives up.
template <std::size_t N, typename Read>
void forEachKey(od::value element, const std::array<std::string_view, N>& keys, Read read) {
    od::object object;
    check(element.get_object().get(object));
    unsigned seen = 0;
    for (auto result : object) {
        od::field field;
        check(std::move(result).get(field));
        // Known keys are plain ASCII: an escaped spelling of one is left to the other path.
        const char* key = field.key().raw();
        std::size_t index = 0;
        while (index < N && !(std::memcmp(key, keys[index].data(), keys[index].size()) == 0 &&
                              key[keys[index].size()] == '"'))
            ++index;
        if (index == N || (seen & (1u << index)))
            throw GiveUp{};
        seen |= 1u << index;
        od::value value = field.value();
        bool isNull = false;
        check(value.is_null().get(isNull));
        if (!isNull)
            read(index, value);
    }
}

ClipboardRemoteOrigin remoteOriginFrom(Reader& r, od::value element) {
    static constexpr std::array<std::string_view, 3> keys{"appName", "deviceName", "platform"};
    ClipboardRemoteOrigin origin;
    bool hasDevice = false;
    forEachKey(element, keys, [&](std::size_t key, od::value value) {
        switch (key) {
        case 0:
            origin.appName = r.string(value);
            break;
        case 1:
            origin.deviceName = r.string(value);
            hasDevice = true;
            break;
        case 2:
            origin.platform = r.string(value);
            break;
        }
    });
    if (!hasDevice)
        throw GiveUp{};
    return origin;
}

ClipboardSourceApp sourceAppFrom(Reader& r, od::value element) {
    static constexpr std::array<std::string_view, 3> keys{"name", "bundleIdentifier", "remoteOrigin"};
    ClipboardSourceApp app;
    bool hasName = false;
    forEachKey(element, keys, [&](std::size_t key, od::value value) {
        switch (key) {
        case 0:
            app.name = r.string(value);
            hasName = true;
            break;
        case 1:
            app.bundleIdentifier = r.string(value);
            break;
        case 2:
            app.remoteOrigin = remoteOriginFrom(r, value);
            break;
        }
    });
    if (!hasName)
        throw GiveUp{};
    return app;
}

std::optional<qsizetype> Reader::sourceApp(od::value value, ClipboardEntry::Fields& f) {
    od::object object;
    check(value.get_object().get(object));
    std::string_view json;
    check(object.raw_json().get(json));
    const QByteArrayView key(json.data(), qsizetype(json.size()));
    if (const auto owner = appOwnerByJson.constFind(key); owner != appOwnerByJson.constEnd())
        return *owner;
    // New: read on its own, which checks all of it.
    const simdjson::padded_string copy(json);
    od::document document;
    check(appParser.iterate(copy).get(document));
    od::value root;
    check(document.get_value().get(root));
    f.sourceApp = sourceAppFrom(*this, root);
    appOwnerByJson.insert(key, entries.size());
    return std::nullopt;
}

ClipboardRichTextMetadata richTextFrom(Reader& r, od::value element) {
    static constexpr std::array<std::string_view, 3> keys{"rtfData", "rtfdData", "htmlData"};
    ClipboardRichTextMetadata rich;
    forEachKey(element, keys, [&](std::size_t key, od::value value) {
        (key == 0 ? rich.rtfData : key == 1 ? rich.rtfdData : rich.htmlData) = r.bytes(value);
    });
    return rich;
}

ClipboardFileMetadata fileFrom(Reader& r, od::value element) {
    static constexpr std::array<std::string_view, 10> keys{
        "displayName",      "fileExtension",      "contentTypeIdentifier", "fileSizeBytes", "originalPath",
        "mirroredFileName", "contentFingerprint", "isReferenceOnly",       "isImage",       "isVideo"};
    ClipboardFileMetadata file;
    unsigned required = 0;
    forEachKey(element, keys, [&](std::size_t key, od::value value) {
        switch (key) {
        case 0:
            file.displayName = r.string(value);
            required |= 1;
            break;
        case 1:
            file.fileExtension = r.string(value);
            break;
        case 2:
            file.contentTypeIdentifier = r.string(value);
            break;
        case 3:
            file.fileSizeBytes = r.int64(value);
            break;
        case 4:
            file.originalPath = r.string(value);
            required |= 2;
            break;
        case 5:
            file.mirroredFileName = r.string(value);
            break;
        case 6:
            file.contentFingerprint = r.string(value);
            break;
        case 7:
            file.isReferenceOnly = r.boolean(value);
            required |= 4;
            break;
        case 8:
            file.isImage = r.boolean(value);
            required |= 8;
            break;
        case 9:
            file.isVideo = r.boolean(value);
            required |= 16;
            break;
        }
    });
    if (required != 31)
        throw GiveUp{};
    return file;
}

// The 36 characters of an id as the history writes it, unescaped; none for anything else.
std::optional<QUuid> plainUuid(const uchar* p) {
    static constexpr auto digits = [] {
        std::array<signed char, 256> table{};
        table.fill(-1);
        for (int c = 0; c < 256; ++c)
            table[std::size_t(c)] = static_cast<signed char>(text::hexDigitValue(char16_t(c)));
        return table;
    }();
    if (p[36] != '"' || p[8] != '-' || p[13] != '-' || p[18] != '-' || p[23] != '-')
        return std::nullopt;
    uchar bytes[16];
    int byte = 0;
    for (int i = 0; i < 36; i += 2) {
        if (i == 8 || i == 13 || i == 18 || i == 23)
            ++i;
        const int high = digits[p[i]];
        const int low = digits[p[i + 1]];
        if ((high | low) < 0)
            return std::nullopt;
        bytes[byte++] = uchar(high << 4 | low);
    }
    return QUuid::fromRfc4122(QByteArrayView(bytes, 16));
}

ClipboardEntry entryFrom(Reader& r, od::value element) {
    static constexpr std::array<std::string_view, 12> keys{
        "id",           "content",          "date",      "createdAt",
        "updatedAt",    "deletedAt",        "isPinned",  "declaredContentKind",
        "fileMetadata", "richTextMetadata", "sourceApp", "expiresAt"};
    ClipboardEntry::Fields f;
    Reader::Text text;
    std::optional<qsizetype> appOwner;
    unsigned required = 0;
    forEachKey(element, keys, [&](std::size_t key, od::value value) {
        switch (key) {
        case 0: {
            od::raw_json_string raw;
            check(value.get_raw_json_string().get(raw));
            std::optional<QUuid> id = plainUuid(reinterpret_cast<const uchar*>(raw.raw()));
            if (!id) {
                // Escaped, or no id at all: the slow way decides.
                if (!unescape(value, r.scratch))
                    throw GiveUp{};
                id = parseUuid(QLatin1StringView(r.scratch));
            }
            if (!id)
                throw GiveUp{};
            f.id = *id;
            required |= 1;
            break;
        }
        case 1: {
            // Only looked at here: the text is taken once the whole document has been read.
            od::raw_json_string raw;
            check(value.get_raw_json_string().get(raw));
            text.start = reinterpret_cast<const uchar*>(raw.raw());
            text.shape = walkString(text.start, [](const char*, std::size_t) {});
            required |= 2;
            break;
        }
        case 2:
            f.date = r.date(value);
            required |= 4;
            break;
        case 3:
            f.createdAt = r.date(value);
            break;
        case 4:
            f.updatedAt = r.date(value);
            break;
        case 5:
            f.deletedAt = r.date(value);
            break;
        case 6:
            f.isPinned = r.boolean(value);
            required |= 8;
            break;
        case 7:
            f.declaredContentKind = r.string(value);
            break;
        case 8:
            f.fileMetadata = fileFrom(r, value);
            break;
        case 9:
            f.richTextMetadata = richTextFrom(r, value);
            break;
        case 10:
            appOwner = r.sourceApp(value, f);
            break;
        case 11:
            f.expiresAt = r.date(value);
            break;
        }
    });
    if (required != 15)
        throw GiveUp{};
    ClipboardEntry entry(std::move(f), QByteArray());
    if (appOwner)
        ClipboardEntryReaderAccess::shareSourceApp(entry, r.entries.at(*appOwner));
    text.entry = r.entries.size();
    r.texts.push_back(text);
    return entry;
}

// Takes every entry's text out of `buffer`, which no one else holds and which the reading is
// done with. The texts are unescaped and moved to the buffer's front one after the other, each
// ended with a zero byte as a QByteArray's data is, and the entries keep them as slices of the
// buffer; the rest of it (names, dates, the JSON itself) goes back to the system. Texts beyond
// Latin-1 become UTF-16 copies.
void takeTexts(Reader& r, QByteArray& buffer) {
    char* const base = buffer.data();
    const char* const read = std::as_const(buffer).constData();
    char* to = base;
    for (const Reader::Text& text : r.texts) {
        // Each text starts at or after `to`, and its unescaped form is never longer than it.
        const uchar* from =
            reinterpret_cast<const uchar*>(base + (reinterpret_cast<const char*>(text.start) - read));
        std::size_t size = std::size_t(text.shape.end - text.start);
        if (text.shape.escaped) {
            char* out = to;
            walkString(from, [&out](const char* bytes, std::size_t count) {
                std::memmove(out, bytes, count);
                out += count;
            });
            size = std::size_t(out - to);
        } else if (reinterpret_cast<const char*>(from) != to) {
            std::memmove(to, from, size);
        }
        uchar* const start = reinterpret_cast<uchar*>(to);
        ClipboardEntry& entry = r.entries[text.entry];
        if (!text.shape.ascii) {
            const std::optional<std::size_t> narrowed = narrowToLatin1InPlace(start, size);
            if (!narrowed) {
                ClipboardEntryReaderAccess::setText(entry, QString::fromUtf8(to, qsizetype(size)));
                continue;
            }
            size = *narrowed;
        }
        to[size] = 0;
        QByteArray::DataPointer slice = buffer.data_ptr();
        slice.ptr = to;
        slice.size = qsizetype(size);
        ClipboardEntryReaderAccess::setLatin1Text(entry, QByteArray(std::move(slice)));
        to += size + 1;
    }
    const char* const end = base + buffer.size() + buffer.data_ptr().freeSpaceAtEnd();
    releasePages(to, end - to);
}

} // namespace

std::optional<QList<ClipboardEntry>> readEntryListFast(const QByteArray& json) {
    return readEntryListFast(json, entryListPieceBytes);
}

std::optional<QList<ClipboardEntry>> readEntryListFast(const QByteArray& json, qsizetype pieceBytes) {
    // A copy with room for the padding, which then holds the texts.
    QByteArray own;
    own.reserve(json.size() + ClipboardEntry::jsonReadPadding);
    own.append(json);
    return readEntryListFastInPlace(own, pieceBytes);
}

namespace {

// Reads the entries of `piece`, a JSON array, into `reader`; gives up at anything the whole
// document's reading would give up at.
void readArray(Reader& reader, od::parser& parser, const char* piece, std::size_t size,
               std::size_t capacity) {
    od::document document;
    check(parser.iterate(simdjson::padded_string_view(piece, size, capacity)).get(document));
    od::array array;
    check(document.get_array().get(array));
    for (auto element : array) {
        od::value value;
        check(std::move(element).get(value));
        reader.entries.append(entryFrom(reader, value));
    }
    // Nothing may follow the array: the document's position is then past its end.
    if (document.current_location().error() != simdjson::OUT_OF_BOUNDS)
        throw GiveUp{};
}

// Where an entry ends and the next begins: `},{"` lies nowhere else in a document this reader
// reads, since a quote within a string is always escaped and no entry holds an array. Cut
// anywhere else (an array of objects deeper down), a piece is no array of entries it reads, and
// it gives up as it would on the whole document.
constexpr QByteArrayView entrySeparator("},{\"");

// The parser indexes every structural character of what it reads, and reserves four bytes for
// each byte before it knows how many: the document is read in pieces of about `pieceBytes`, each
// cut at an entry's end and closed into an array of its own for the time it is read, so that the
// index stays as small as one piece.
bool readInPieces(Reader& reader, QByteArray& json, qsizetype pieceBytes) {
    char* const data = json.data();
    const qsizetype size = json.size();
    const std::size_t capacity = std::size_t(size) + ClipboardEntry::jsonReadPadding;
    od::parser parser;
    // Each piece is read, the first even when the document is empty.
    for (qsizetype start = 0;;) {
        qsizetype cut = -1;
        if (size - start > pieceBytes) {
            const qsizetype separator =
                QByteArrayView(data, size)
                    .indexOf(entrySeparator, std::max(start + 1, start + pieceBytes - 1));
            if (separator >= 0)
                cut = separator + 1;
        }
        const qsizetype end = cut >= 0 ? cut + 1 : size;
        // The padding is there to read even when the document is empty.
        const char before = data[start];
        // A piece after the first starts at the comma before its first entry, and one before the
        // last ends at the comma after its last: both stand for the brackets while it is read.
        if (start > 0)
            data[start] = '[';
        if (cut >= 0)
            data[cut] = ']';
        const std::size_t length = std::size_t(end - start);
        bool read = true;
        try {
            // Room for a little more than a piece, so that pieces of about the same size share it.
            if (length > parser.capacity())
                check(
                    parser.allocate(std::max(length, std::size_t(pieceBytes) + std::size_t(pieceBytes) / 4)));
            readArray(reader, parser, data + start, length, capacity - std::size_t(start));
        } catch (const GiveUp&) {
            read = false;
        }
        data[start] = before;
        if (cut >= 0)
            data[cut] = ',';
        if (!read)
            return false;
        if (cut < 0)
            return true;
        start = cut;
    }
}

} // namespace

std::optional<QList<ClipboardEntry>> readEntryListFastInPlace(QByteArray& json) {
    return readEntryListFastInPlace(json, entryListPieceBytes);
}

std::optional<QList<ClipboardEntry>> readEntryListFastInPlace(QByteArray& json, qsizetype pieceBytes) {
    // A byte-order mark is left to the other path.
    if (json.startsWith("\xEF\xBB\xBF"))
        return std::nullopt;
    static_assert(ClipboardEntry::jsonReadPadding >= simdjson::SIMDJSON_PADDING);
    // The reader reads a little past the end, and the texts are taken over the buffer's own
    // bytes: anything shared or without that room is read from a copy.
    if (!json.isDetached() || json.data_ptr().freeSpaceAtEnd() < ClipboardEntry::jsonReadPadding)
        return readEntryListFast(json, pieceBytes);
    Reader reader;
    if (!readInPieces(reader, json, std::max<qsizetype>(1, pieceBytes)))
        return std::nullopt;
    // Read to the end: only now may the buffer change.
    takeTexts(reader, json);
    return std::move(reader.entries);
}

} // namespace zelko
