// Reads the history's JSON array straight into entries with simdjson, for the history file at
// start-up. It reads exactly what the QJsonDocument path reads and gives up at anything else
// (bad input, duplicate keys, escapes that have no UTF-8 form, unusual numbers): the caller then
// takes that path, which decides and names the error.
#include "history/ClipboardEntryFastReader.h"

#include "foundation/Uuid.h"

#include <QHash>
#include <cmath>
#include <simdjson.h>

namespace zelko {

namespace {

namespace dom = simdjson::dom;

struct GiveUp {};

void check(simdjson::error_code error) {
    if (error)
        throw GiveUp{};
}

// Absent when missing or null, as the record rules read it.
bool isAbsent(dom::element value) {
    return value.is_null();
}

QString stringFrom(dom::element value) {
    std::string_view text;
    check(value.get_string().get(text));
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

bool boolFrom(dom::element value) {
    bool flag = false;
    check(value.get_bool().get(flag));
    return flag;
}

// A JSON number as a double, rounded as the QJsonDocument path rounds it.
double numberFrom(dom::element value) {
    int64_t integer = 0;
    uint64_t unsignedInteger = 0;
    double number = 0;
    switch (value.type()) {
    case dom::element_type::INT64:
        check(value.get_int64().get(integer));
        return double(integer);
    case dom::element_type::UINT64:
        check(value.get_uint64().get(unsignedInteger));
        return double(unsignedInteger);
    case dom::element_type::DOUBLE:
        check(value.get_double().get(number));
        return number;
    default:
        throw GiveUp{};
    }
}

Date dateFrom(dom::element value) {
    const double seconds = numberFrom(value);
    if (!std::isfinite(seconds))
        throw GiveUp{};
    return Date(seconds);
}

qint64 int64From(dom::element value) {
    int64_t integer = 0;
    if (value.type() == dom::element_type::INT64) {
        check(value.get_int64().get(integer));
        return integer;
    }
    const double number = numberFrom(value);
    if (number != std::floor(number) || number < -9223372036854775808.0 || number >= 9223372036854775808.0)
        throw GiveUp{};
    return static_cast<qint64>(number);
}

QByteArray bytesFrom(dom::element value) {
    std::string_view text;
    check(value.get_string().get(text));
    auto decoded =
        QByteArray::fromBase64Encoding(QByteArray::fromRawData(text.data(), qsizetype(text.size())),
                                       QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || text.size() % 4 != 0)
        throw GiveUp{};
    return *decoded;
}

// Calls `read(index, value)` for every key of `object` that is one of `keys` and not null; a
// key that comes twice gives up.
template <std::size_t N, typename Read>
void forEachKnownKey(dom::element element, const std::array<std::string_view, N>& keys, Read read) {
    dom::object object;
    check(element.get_object().get(object));
    unsigned seen = 0;
    for (const dom::key_value_pair field : object) {
        for (std::size_t index = 0; index < N; ++index) {
            if (field.key != keys[index])
                continue;
            if (seen & (1u << index))
                throw GiveUp{};
            seen |= 1u << index;
            if (!isAbsent(field.value))
                read(index, field.value);
            break;
        }
    }
}

ClipboardRemoteOrigin remoteOriginFrom(dom::element element) {
    static constexpr std::array<std::string_view, 3> keys{"appName", "deviceName", "platform"};
    ClipboardRemoteOrigin origin;
    bool hasDevice = false;
    forEachKnownKey(element, keys, [&](std::size_t key, dom::element value) {
        switch (key) {
        case 0:
            origin.appName = stringFrom(value);
            break;
        case 1:
            origin.deviceName = stringFrom(value);
            hasDevice = true;
            break;
        case 2:
            origin.platform = stringFrom(value);
            break;
        }
    });
    if (!hasDevice)
        throw GiveUp{};
    return origin;
}

ClipboardSourceApp sourceAppFrom(dom::element element) {
    static constexpr std::array<std::string_view, 3> keys{"name", "bundleIdentifier", "remoteOrigin"};
    ClipboardSourceApp app;
    bool hasName = false;
    forEachKnownKey(element, keys, [&](std::size_t key, dom::element value) {
        switch (key) {
        case 0:
            app.name = stringFrom(value);
            hasName = true;
            break;
        case 1:
            app.bundleIdentifier = stringFrom(value);
            break;
        case 2:
            app.remoteOrigin = remoteOriginFrom(value);
            break;
        }
    });
    if (!hasName)
        throw GiveUp{};
    return app;
}

ClipboardRichTextMetadata richTextFrom(dom::element element) {
    static constexpr std::array<std::string_view, 3> keys{"rtfData", "rtfdData", "htmlData"};
    ClipboardRichTextMetadata rich;
    forEachKnownKey(element, keys, [&](std::size_t key, dom::element value) {
        (key == 0 ? rich.rtfData : key == 1 ? rich.rtfdData : rich.htmlData) = bytesFrom(value);
    });
    return rich;
}

ClipboardFileMetadata fileFrom(dom::element element) {
    static constexpr std::array<std::string_view, 10> keys{
        "displayName",      "fileExtension",      "contentTypeIdentifier", "fileSizeBytes", "originalPath",
        "mirroredFileName", "contentFingerprint", "isReferenceOnly",       "isImage",       "isVideo"};
    ClipboardFileMetadata file;
    unsigned required = 0;
    forEachKnownKey(element, keys, [&](std::size_t key, dom::element value) {
        switch (key) {
        case 0:
            file.displayName = stringFrom(value);
            required |= 1;
            break;
        case 1:
            file.fileExtension = stringFrom(value);
            break;
        case 2:
            file.contentTypeIdentifier = stringFrom(value);
            break;
        case 3:
            file.fileSizeBytes = int64From(value);
            break;
        case 4:
            file.originalPath = stringFrom(value);
            required |= 2;
            break;
        case 5:
            file.mirroredFileName = stringFrom(value);
            break;
        case 6:
            file.contentFingerprint = stringFrom(value);
            break;
        case 7:
            file.isReferenceOnly = boolFrom(value);
            required |= 4;
            break;
        case 8:
            file.isImage = boolFrom(value);
            required |= 8;
            break;
        case 9:
            file.isVideo = boolFrom(value);
            required |= 16;
            break;
        }
    });
    if (required != 31)
        throw GiveUp{};
    return file;
}

ClipboardEntry entryFrom(dom::element element) {
    static constexpr std::array<std::string_view, 12> keys{
        "id",           "content",          "date",      "createdAt",
        "updatedAt",    "deletedAt",        "isPinned",  "declaredContentKind",
        "fileMetadata", "richTextMetadata", "sourceApp", "expiresAt"};
    ClipboardEntry::Fields f;
    unsigned required = 0;
    forEachKnownKey(element, keys, [&](std::size_t key, dom::element value) {
        switch (key) {
        case 0: {
            const auto id = parseUuid(stringFrom(value));
            if (!id)
                throw GiveUp{};
            f.id = *id;
            required |= 1;
            break;
        }
        case 1:
            f.content = stringFrom(value);
            required |= 2;
            break;
        case 2:
            f.date = dateFrom(value);
            required |= 4;
            break;
        case 3:
            f.createdAt = dateFrom(value);
            break;
        case 4:
            f.updatedAt = dateFrom(value);
            break;
        case 5:
            f.deletedAt = dateFrom(value);
            break;
        case 6:
            f.isPinned = boolFrom(value);
            required |= 8;
            break;
        case 7:
            f.declaredContentKind = stringFrom(value);
            break;
        case 8:
            f.fileMetadata = fileFrom(value);
            break;
        case 9:
            f.richTextMetadata = richTextFrom(value);
            break;
        case 10:
            f.sourceApp = sourceAppFrom(value);
            break;
        case 11:
            f.expiresAt = dateFrom(value);
            break;
        }
    });
    if (required != 15)
        throw GiveUp{};
    return ClipboardEntry(std::move(f));
}

} // namespace

std::optional<QList<ClipboardEntry>> readEntryListFast(const QByteArray& json) {
    // A byte-order mark is left to the other path.
    if (json.startsWith("\xEF\xBB\xBF"))
        return std::nullopt;
    // Well below the other parser's nesting limit, so that nothing deeper is read here.
    dom::parser parser;
    if (parser.allocate(std::size_t(json.size()), 512))
        return std::nullopt;
    static_assert(ClipboardEntry::jsonReadPadding >= simdjson::SIMDJSON_PADDING);
    // The reader reads a little past the end; a buffer with that room is read where it is.
    // (data_ptr() only looks: it does not detach.)
    const bool padded =
        const_cast<QByteArray&>(json).data_ptr().freeSpaceAtEnd() >= ClipboardEntry::jsonReadPadding;
    dom::element root;
    if (parser.parse(json.constData(), std::size_t(json.size()), !padded).get(root))
        return std::nullopt;
    dom::array array;
    if (root.get_array().get(array))
        return std::nullopt;
    try {
        QList<ClipboardEntry> entries;
        entries.reserve(qsizetype(array.size()));
        // Most copies come from a few apps: each app is kept once.
        QHash<QString, ClipboardEntry> entryByApp;
        for (const dom::element element : array) {
            ClipboardEntry entry = entryFrom(element);
            if (const auto& app = entry.sourceApp()) {
                const QString key = app->name + QChar(0x1F) + app->bundleIdentifier.value_or(QString());
                if (const auto known = entryByApp.constFind(key); known != entryByApp.constEnd())
                    entry.shareSourceAppWith(*known);
                else
                    entryByApp.insert(key, entry);
            }
            entries.append(std::move(entry));
        }
        return entries;
    } catch (const GiveUp&) {
        return std::nullopt;
    }
}

} // namespace zelko
