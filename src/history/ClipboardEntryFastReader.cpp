// Reads the history's JSON array straight into entries with simdjson's on-demand parser, for
// the history file at start-up: no tree of the document is built, and each text is unescaped
// once, straight into the form the entry keeps. It reads exactly what the QJsonDocument path
// reads and gives up at anything else (bad input, duplicate or unknown keys, escapes that have no
// UTF-8 form, unusual numbers): the caller then takes that path, which decides and names the
// error.
#include "history/ClipboardEntryFastReader.h"

#include "foundation/Text.h"
#include "foundation/Uuid.h"

#include <QHash>
#include <array>
#include <cmath>
#include <cstring>
#include <simdjson.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zelko {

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

void appendUtf8(QByteArray& out, char32_t c) {
    if (c < 0x80) {
        out.append(char(c));
    } else if (c < 0x800) {
        out.append(char(0xC0 | (c >> 6)));
        out.append(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.append(char(0xE0 | (c >> 12)));
        out.append(char(0x80 | ((c >> 6) & 0x3F)));
        out.append(char(0x80 | (c & 0x3F)));
    } else {
        out.append(char(0xF0 | (c >> 18)));
        out.append(char(0x80 | ((c >> 12) & 0x3F)));
        out.append(char(0x80 | ((c >> 6) & 0x3F)));
        out.append(char(0x80 | (c & 0x3F)));
    }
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

// The JSON string value `value` unescaped into `out` as UTF-8; whether it is all ASCII. Gives up
// at an escape that JSON does not know and at a surrogate escape that has no UTF-8 form.
bool unescape(od::value value, QByteArray& out) {
    od::raw_json_string raw;
    check(value.get_raw_json_string().get(raw));
    const uchar* p = reinterpret_cast<const uchar*>(raw.raw());
    out.resize(0);
    bool ascii = true;
    for (;;) {
        const std::size_t run = plainRun(p, ascii);
        out.append(reinterpret_cast<const char*>(p), qsizetype(run));
        p += run;
        if (*p == '"')
            return ascii;
        ++p; // the backslash
        switch (*p++) {
        case '"':
            out.append('"');
            break;
        case '\\':
            out.append('\\');
            break;
        case '/':
            out.append('/');
            break;
        case 'b':
            out.append('\b');
            break;
        case 'f':
            out.append('\f');
            break;
        case 'n':
            out.append('\n');
            break;
        case 'r':
            out.append('\r');
            break;
        case 't':
            out.append('\t');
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
                ascii = false;
            appendUtf8(out, c);
            break;
        }
        default:
            throw GiveUp{};
        }
    }
}

// One buffer for unescaping every string of the document, so that reading a text touches no
// memory beyond the text's own.
struct Reader {
    QByteArray scratch;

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

ClipboardEntry entryFrom(Reader& r, od::value element) {
    // Most texts are plain ASCII: their bytes are the Latin-1 form the entry keeps.
    std::optional<QByteArray> asciiContent;
    static constexpr std::array<std::string_view, 12> keys{
        "id",           "content",          "date",      "createdAt",
        "updatedAt",    "deletedAt",        "isPinned",  "declaredContentKind",
        "fileMetadata", "richTextMetadata", "sourceApp", "expiresAt"};
    ClipboardEntry::Fields f;
    unsigned required = 0;
    forEachKey(element, keys, [&](std::size_t key, od::value value) {
        switch (key) {
        case 0: {
            if (!unescape(value, r.scratch))
                throw GiveUp{};
            const auto id = parseUuid(QLatin1StringView(r.scratch));
            if (!id)
                throw GiveUp{};
            f.id = *id;
            required |= 1;
            break;
        }
        case 1: {
            // Unescaped straight into the text's own buffer: its raw token is never shorter.
            QByteArray text;
            text.reserve(qsizetype(value.raw_json_token().size()));
            if (unescape(value, text)) {
                // Escapes left room; keep only a little of it.
                if (text.capacity() - text.size() > 64 + text.size() / 8)
                    text.squeeze();
                asciiContent = std::move(text);
            } else {
                f.content = QString::fromUtf8(text);
            }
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
            f.sourceApp = sourceAppFrom(r, value);
            break;
        case 11:
            f.expiresAt = r.date(value);
            break;
        }
    });
    if (required != 15)
        throw GiveUp{};
    if (asciiContent)
        return ClipboardEntry(std::move(f), std::move(*asciiContent));
    return ClipboardEntry(std::move(f));
}

} // namespace

std::optional<QList<ClipboardEntry>> readEntryListFast(const QByteArray& json) {
    // A byte-order mark is left to the other path.
    if (json.startsWith("\xEF\xBB\xBF"))
        return std::nullopt;
    static_assert(ClipboardEntry::jsonReadPadding >= simdjson::SIMDJSON_PADDING);
    // The reader reads a little past the end; a buffer with that room is read where it is.
    // (data_ptr() only looks: it does not detach.)
    const bool padded =
        const_cast<QByteArray&>(json).data_ptr().freeSpaceAtEnd() >= ClipboardEntry::jsonReadPadding;
    simdjson::padded_string copy;
    simdjson::padded_string_view input(json.constData(), std::size_t(json.size()),
                                       std::size_t(json.size()) + ClipboardEntry::jsonReadPadding);
    if (!padded) {
        copy = simdjson::padded_string(json.constData(), std::size_t(json.size()));
        input = copy;
    }
    od::parser parser;
    od::document document;
    if (parser.iterate(input).get(document))
        return std::nullopt;
    try {
        od::array array;
        check(document.get_array().get(array));
        QList<ClipboardEntry> entries;
        Reader reader;
        // Most copies come from a few apps: each app is kept once.
        QHash<QString, ClipboardEntry> entryByApp;
        for (auto element : array) {
            od::value value;
            check(std::move(element).get(value));
            ClipboardEntry entry = entryFrom(reader, value);
            if (const auto& app = entry.sourceApp()) {
                const QString key = app->name + QChar(0x1F) + app->bundleIdentifier.value_or(QString());
                if (const auto known = entryByApp.constFind(key); known != entryByApp.constEnd())
                    entry.shareSourceAppWith(*known);
                else
                    entryByApp.insert(key, entry);
            }
            entries.append(std::move(entry));
        }
        // Nothing may follow the array: the document's position is then past its end.
        if (document.current_location().error() != simdjson::OUT_OF_BOUNDS)
            return std::nullopt;
        return entries;
    } catch (const GiveUp&) {
        return std::nullopt;
    }
}

} // namespace zelko
