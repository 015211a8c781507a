#include "history/ClipboardEntry.h"

#include "foundation/Json.h"
#include "foundation/Text.h"
#include "foundation/Uuid.h"
#include "history/ClipboardEntryFastReader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>
#include <QVariant>
#include <cmath>

namespace zelko {

namespace {

// Readers with the record rules: a required key must be present and not null; an optional key
// reads as absent when missing or null; a wrong type is an error naming the key. Kept local so
// the entry format does not shift with the general JSON helpers.

[[noreturn]] void throwMissing(const QString& key) {
    throw JsonError(JsonError::Kind::Missing, key, QStringLiteral("Missing value for key \"%1\"").arg(key));
}

[[noreturn]] void throwWrongType(const QString& key, const char* expected) {
    throw JsonError(JsonError::Kind::WrongType, key,
                    QStringLiteral("Key \"%1\" does not hold %2").arg(key, QLatin1String(expected)));
}

// Nested records report their keys with the parent's key in front ("fileMetadata.isImage").
template <typename Read> auto readNested(const QString& parentKey, Read read) {
    try {
        return read();
    } catch (const JsonError& error) {
        const QString key = parentKey + QLatin1Char('.') + error.key();
        QString message = error.userMessage();
        message.replace(QLatin1Char('"') + error.key() + QLatin1Char('"'),
                        QLatin1Char('"') + key + QLatin1Char('"'));
        throw JsonError(error.kind(), key, message);
    }
}

std::optional<QJsonValue> present(const QJsonObject& object, const QString& key) {
    const auto it = object.constFind(key);
    if (it == object.constEnd() || it->isNull() || it->isUndefined())
        return std::nullopt;
    return *it;
}

QJsonValue required(const QJsonObject& object, const QString& key) {
    auto value = present(object, key);
    if (!value)
        throwMissing(key);
    return *value;
}

QString stringFrom(const QJsonValue& value, const QString& key) {
    if (!value.isString())
        throwWrongType(key, "a string");
    return value.toString();
}

bool boolFrom(const QJsonValue& value, const QString& key) {
    if (!value.isBool())
        throwWrongType(key, "a Boolean");
    return value.toBool();
}

Date dateFrom(const QJsonValue& value, const QString& key) {
    const auto date = Date::fromJson(value);
    if (!date)
        throwWrongType(key, "a date number");
    return *date;
}

qint64 int64From(const QJsonValue& value, const QString& key) {
    if (!value.isDouble())
        throwWrongType(key, "an integer");
    // Whole numbers only; large integers keep their exact value.
    const QVariant variant = value.toVariant();
    if (variant.typeId() == QMetaType::LongLong)
        return variant.toLongLong();
    const double number = value.toDouble();
    // 2^63 is the first double beyond the qint64 range.
    if (number != std::floor(number) || number < -9223372036854775808.0 || number >= 9223372036854775808.0)
        throwWrongType(key, "an integer");
    return static_cast<qint64>(number);
}

QByteArray bytesFrom(const QJsonValue& value, const QString& key) {
    if (!value.isString())
        throwWrongType(key, "base64 data");
    auto decoded = QByteArray::fromBase64Encoding(
        value.toString().toLatin1(), QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || value.toString().size() % 4 != 0)
        throwWrongType(key, "base64 data");
    return *decoded;
}

QJsonObject objectFrom(const QJsonValue& value, const QString& key) {
    if (!value.isObject())
        throwWrongType(key, "an object");
    return value.toObject();
}

QString requiredString(const QJsonObject& o, const QString& key) {
    return stringFrom(required(o, key), key);
}
bool requiredBool(const QJsonObject& o, const QString& key) {
    return boolFrom(required(o, key), key);
}
Date requiredDate(const QJsonObject& o, const QString& key) {
    return dateFrom(required(o, key), key);
}
std::optional<QString> optionalString(const QJsonObject& o, const QString& key) {
    if (auto v = present(o, key))
        return stringFrom(*v, key);
    return std::nullopt;
}
std::optional<Date> optionalDate(const QJsonObject& o, const QString& key) {
    if (auto v = present(o, key))
        return dateFrom(*v, key);
    return std::nullopt;
}
std::optional<qint64> optionalInt64(const QJsonObject& o, const QString& key) {
    if (auto v = present(o, key))
        return int64From(*v, key);
    return std::nullopt;
}
std::optional<QByteArray> optionalBytes(const QJsonObject& o, const QString& key) {
    if (auto v = present(o, key))
        return bytesFrom(*v, key);
    return std::nullopt;
}
template <typename Record> std::optional<Record> optionalRecord(const QJsonObject& o, const QString& key) {
    if (auto v = present(o, key)) {
        const QJsonObject nested = objectFrom(*v, key);
        return readNested(key, [&] { return Record::fromJson(nested); });
    }
    return std::nullopt;
}

void put(QJsonObject& o, const QString& key, const std::optional<QString>& value) {
    if (value)
        o.insert(key, *value);
}
void put(QJsonObject& o, const QString& key, const std::optional<Date>& value) {
    if (value)
        o.insert(key, value->toJson());
}
void put(QJsonObject& o, const QString& key, const std::optional<qint64>& value) {
    if (value)
        o.insert(key, QJsonValue(*value));
}
void put(QJsonObject& o, const QString& key, const std::optional<QByteArray>& value) {
    if (value)
        o.insert(key, QString::fromLatin1(value->toBase64()));
}
template <typename Record>
void putRecord(QJsonObject& o, const QString& key, const std::optional<Record>& value) {
    if (value)
        o.insert(key, value->toJson());
}

bool sameText(const QString& a, const QString& b) {
    return text::canonicallyEqual(a, b);
}

bool sameText(const std::optional<QString>& a, const std::optional<QString>& b) {
    if (a.has_value() != b.has_value())
        return false;
    return !a || sameText(*a, *b);
}

QString keyOf(const char* key) {
    return QString::fromLatin1(key);
}

} // namespace

// MARK: ClipboardRemoteOrigin

ClipboardRemoteOrigin ClipboardRemoteOrigin::fromJson(const QJsonObject& o) {
    ClipboardRemoteOrigin origin;
    origin.appName = optionalString(o, keyOf("appName"));
    origin.deviceName = requiredString(o, keyOf("deviceName"));
    origin.platform = optionalString(o, keyOf("platform"));
    return origin;
}

QJsonObject ClipboardRemoteOrigin::toJson() const {
    QJsonObject o;
    put(o, keyOf("appName"), appName);
    o.insert(keyOf("deviceName"), deviceName);
    put(o, keyOf("platform"), platform);
    return o;
}

bool operator==(const ClipboardRemoteOrigin& a, const ClipboardRemoteOrigin& b) {
    return sameText(a.appName, b.appName) && sameText(a.deviceName, b.deviceName) &&
           sameText(a.platform, b.platform);
}

// MARK: ClipboardSourceApp

ClipboardSourceApp ClipboardSourceApp::fromJson(const QJsonObject& o) {
    ClipboardSourceApp app;
    app.name = requiredString(o, keyOf("name"));
    app.bundleIdentifier = optionalString(o, keyOf("bundleIdentifier"));
    app.remoteOrigin = optionalRecord<ClipboardRemoteOrigin>(o, keyOf("remoteOrigin"));
    return app;
}

QJsonObject ClipboardSourceApp::toJson() const {
    QJsonObject o;
    o.insert(keyOf("name"), name);
    put(o, keyOf("bundleIdentifier"), bundleIdentifier);
    putRecord(o, keyOf("remoteOrigin"), remoteOrigin);
    return o;
}

bool operator==(const ClipboardSourceApp& a, const ClipboardSourceApp& b) {
    return sameText(a.name, b.name) && sameText(a.bundleIdentifier, b.bundleIdentifier) &&
           a.remoteOrigin == b.remoteOrigin;
}

// MARK: ClipboardRichTextMetadata

ClipboardRichTextMetadata ClipboardRichTextMetadata::fromJson(const QJsonObject& o) {
    ClipboardRichTextMetadata rich;
    rich.rtfData = optionalBytes(o, keyOf("rtfData"));
    rich.rtfdData = optionalBytes(o, keyOf("rtfdData"));
    rich.htmlData = optionalBytes(o, keyOf("htmlData"));
    return rich;
}

QJsonObject ClipboardRichTextMetadata::toJson() const {
    QJsonObject o;
    put(o, keyOf("rtfData"), rtfData);
    put(o, keyOf("rtfdData"), rtfdData);
    put(o, keyOf("htmlData"), htmlData);
    return o;
}

bool operator==(const ClipboardRichTextMetadata& a, const ClipboardRichTextMetadata& b) {
    return a.rtfData == b.rtfData && a.rtfdData == b.rtfdData && a.htmlData == b.htmlData;
}

// MARK: ClipboardFileMetadata

ClipboardFileMetadata ClipboardFileMetadata::fromJson(const QJsonObject& o) {
    ClipboardFileMetadata file;
    file.displayName = requiredString(o, keyOf("displayName"));
    file.fileExtension = optionalString(o, keyOf("fileExtension"));
    file.contentTypeIdentifier = optionalString(o, keyOf("contentTypeIdentifier"));
    file.fileSizeBytes = optionalInt64(o, keyOf("fileSizeBytes"));
    file.originalPath = requiredString(o, keyOf("originalPath"));
    file.mirroredFileName = optionalString(o, keyOf("mirroredFileName"));
    file.contentFingerprint = optionalString(o, keyOf("contentFingerprint"));
    file.isReferenceOnly = requiredBool(o, keyOf("isReferenceOnly"));
    file.isImage = requiredBool(o, keyOf("isImage"));
    file.isVideo = requiredBool(o, keyOf("isVideo"));
    return file;
}

QJsonObject ClipboardFileMetadata::toJson() const {
    QJsonObject o;
    o.insert(keyOf("displayName"), displayName);
    put(o, keyOf("fileExtension"), fileExtension);
    put(o, keyOf("contentTypeIdentifier"), contentTypeIdentifier);
    put(o, keyOf("fileSizeBytes"), fileSizeBytes);
    o.insert(keyOf("originalPath"), originalPath);
    put(o, keyOf("mirroredFileName"), mirroredFileName);
    put(o, keyOf("contentFingerprint"), contentFingerprint);
    o.insert(keyOf("isReferenceOnly"), isReferenceOnly);
    o.insert(keyOf("isImage"), isImage);
    o.insert(keyOf("isVideo"), isVideo);
    return o;
}

bool operator==(const ClipboardFileMetadata& a, const ClipboardFileMetadata& b) {
    return sameText(a.displayName, b.displayName) && sameText(a.fileExtension, b.fileExtension) &&
           sameText(a.contentTypeIdentifier, b.contentTypeIdentifier) && a.fileSizeBytes == b.fileSizeBytes &&
           sameText(a.originalPath, b.originalPath) && sameText(a.mirroredFileName, b.mirroredFileName) &&
           sameText(a.contentFingerprint, b.contentFingerprint) && a.isReferenceOnly == b.isReferenceOnly &&
           a.isImage == b.isImage && a.isVideo == b.isVideo;
}

// MARK: ClipboardEntry

const QSharedDataPointer<ClipboardEntry::Data>& ClipboardEntry::emptyData() {
    static const QSharedDataPointer<Data> empty(new Data);
    return empty;
}

ClipboardEntry::ClipboardEntry() : d(emptyData()) {}

// Keeps `text` in its smallest exact form.
void ClipboardEntry::setContent(Data& d, QString text) {
    if (QtPrivate::isLatin1(text)) {
        d.latin1 = true;
        d.latin1Content = text.toLatin1();
        return;
    }
    d.latin1 = false;
    d.content = std::move(text);
}

// A text that is plainly its own canonical form (as any below U+0300) needs no normalization, and
// a form equal to the text is not kept a second time.
const QString* ClipboardEntry::LazyCanonical::make(const QString& text) const {
    const QString* made = sameAsText();
    if (!text::isSimpleText(text) && !text::isPlainlyCanonical(text)) {
        QString form = text::canonical(text);
        if (form != text)
            made = new QString(std::move(form));
    }
    const QString* expected = nullptr;
    if (m_form.compare_exchange_strong(expected, made, std::memory_order_acq_rel))
        return made;
    // Another thread was first: its form is the same.
    if (made != sameAsText())
        delete made;
    return expected;
}

ClipboardEntry::LazyCanonical::LazyCanonical(const LazyCanonical& other) {
    const QString* form = other.m_form.load(std::memory_order_acquire);
    if (form && form != sameAsText())
        form = new QString(*form);
    m_form.store(form, std::memory_order_relaxed);
}

ClipboardEntry::LazyCanonical::~LazyCanonical() {
    const QString* form = m_form.load(std::memory_order_acquire);
    if (form != sameAsText())
        delete form;
}

ClipboardEntry::ClipboardEntry(Fields f) : ClipboardEntry(std::move(f), std::nullopt) {}

ClipboardEntry::ClipboardEntry(Fields f, QByteArray latin1Content)
    : ClipboardEntry(std::move(f), std::optional<QByteArray>(std::move(latin1Content))) {}

ClipboardEntry::ClipboardEntry(Fields f, std::optional<QByteArray> latin1Content) : d(new Data) {
    d->id = f.id;
    if (latin1Content)
        d->latin1Content = std::move(*latin1Content);
    else
        setContent(*d, std::move(f.content));
    d->date = f.date;
    d->createdAt = f.createdAt.value_or(f.date);
    d->updatedAt = f.updatedAt.value_or(f.date);
    d->deletedAt = f.deletedAt;
    d->isPinned = f.isPinned;
    d->declaredContentKind = std::move(f.declaredContentKind);
    d->fileMetadata = std::move(f.fileMetadata);
    d->richTextMetadata = std::move(f.richTextMetadata);
    d->sourceApp = std::move(f.sourceApp);
    d->expiresAt = f.expiresAt;
}

ClipboardEntry::ClipboardEntry(QUuid id, QString content, Date date, std::optional<Date> createdAt,
                               std::optional<Date> updatedAt, std::optional<Date> deletedAt, bool isPinned,
                               std::optional<QString> declaredContentKind,
                               std::optional<ClipboardFileMetadata> fileMetadata,
                               std::optional<ClipboardRichTextMetadata> richTextMetadata,
                               std::optional<ClipboardSourceApp> sourceApp, std::optional<Date> expiresAt)
    : ClipboardEntry(Fields{id, std::move(content), date, createdAt, updatedAt, deletedAt, isPinned,
                            std::move(declaredContentKind), std::move(fileMetadata),
                            std::move(richTextMetadata), std::move(sourceApp), expiresAt}) {}

QString ClipboardEntry::content() const {
    return d->latin1 ? QString::fromLatin1(d->latin1Content) : d->content;
}

QString ClipboardEntry::canonicalContent() const {
    if (d->latin1)
        return content();
    const QString* form = d->canonicalContent.get(d->content);
    return form ? *form : d->content;
}

ClipboardEntry::Fields ClipboardEntry::fields() const {
    return Fields{d->id,          content(),          d->date,     d->createdAt,
                  d->updatedAt,   d->deletedAt,       d->isPinned, d->declaredContentKind,
                  fileMetadata(), richTextMetadata(), sourceApp(), d->expiresAt};
}

namespace {

bool sameCharacters(const std::optional<QString>& a, const std::optional<QString>& b) {
    return a.has_value() == b.has_value() && (!a || *a == *b);
}

bool sameCharacters(const ClipboardSourceApp& a, const ClipboardSourceApp& b) {
    if (a.name != b.name || !sameCharacters(a.bundleIdentifier, b.bundleIdentifier) ||
        a.remoteOrigin.has_value() != b.remoteOrigin.has_value())
        return false;
    return !a.remoteOrigin || (sameCharacters(a.remoteOrigin->appName, b.remoteOrigin->appName) &&
                               a.remoteOrigin->deviceName == b.remoteOrigin->deviceName &&
                               sameCharacters(a.remoteOrigin->platform, b.remoteOrigin->platform));
}

} // namespace

void ClipboardEntry::shareSourceAppWith(const ClipboardEntry& other) {
    if (d->sourceApp.isSharedWith(other.d->sourceApp) || !sourceApp() || !other.sourceApp() ||
        !sameCharacters(*sourceApp(), *other.sourceApp()))
        return;
    d->sourceApp = other.d->sourceApp;
}

ClipboardEntry ClipboardEntry::fromJson(const QJsonObject& o) {
    Fields f;
    const QString idKey = keyOf("id");
    const QString idText = requiredString(o, idKey);
    const auto id = parseUuid(idText);
    if (!id)
        throw JsonError(JsonError::Kind::WrongType, idKey, QStringLiteral("Key \"id\" does not hold a UUID"));
    f.id = *id;
    f.content = requiredString(o, keyOf("content"));
    f.date = requiredDate(o, keyOf("date"));
    f.createdAt = optionalDate(o, keyOf("createdAt"));
    f.updatedAt = optionalDate(o, keyOf("updatedAt"));
    f.deletedAt = optionalDate(o, keyOf("deletedAt"));
    f.isPinned = requiredBool(o, keyOf("isPinned"));
    f.declaredContentKind = optionalString(o, keyOf("declaredContentKind"));
    f.fileMetadata = optionalRecord<ClipboardFileMetadata>(o, keyOf("fileMetadata"));
    f.richTextMetadata = optionalRecord<ClipboardRichTextMetadata>(o, keyOf("richTextMetadata"));
    f.sourceApp = optionalRecord<ClipboardSourceApp>(o, keyOf("sourceApp"));
    f.expiresAt = optionalDate(o, keyOf("expiresAt"));
    return ClipboardEntry(std::move(f));
}

QJsonObject ClipboardEntry::toJson() const {
    QJsonObject o;
    o.insert(keyOf("id"), uuidUpperString(d->id));
    o.insert(keyOf("content"), content());
    o.insert(keyOf("date"), d->date.toJson());
    o.insert(keyOf("createdAt"), d->createdAt.toJson());
    o.insert(keyOf("updatedAt"), d->updatedAt.toJson());
    put(o, keyOf("deletedAt"), d->deletedAt);
    o.insert(keyOf("isPinned"), d->isPinned);
    put(o, keyOf("declaredContentKind"), d->declaredContentKind);
    putRecord(o, keyOf("fileMetadata"), fileMetadata());
    putRecord(o, keyOf("richTextMetadata"), richTextMetadata());
    putRecord(o, keyOf("sourceApp"), sourceApp());
    put(o, keyOf("expiresAt"), d->expiresAt);
    return o;
}

namespace {

// The reader that names what is wrong.
QList<ClipboardEntry> listFromJsonObjects(const QByteArray& json) {
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        throw JsonError(JsonError::Kind::Malformed, QString(),
                        QStringLiteral("The history is not valid JSON (%1 at offset %2)")
                            .arg(parseError.errorString())
                            .arg(parseError.offset));
    if (!document.isArray())
        throw JsonError(JsonError::Kind::WrongType, QString(),
                        QStringLiteral("The history is not a JSON array"));
    const QJsonArray array = document.array();
    QList<ClipboardEntry> entries;
    entries.reserve(array.size());
    for (qsizetype index = 0; index < array.size(); ++index) {
        const QString position = QStringLiteral("[%1]").arg(index);
        const QJsonValue value = array.at(index);
        if (!value.isObject())
            throwWrongType(position, "an entry object");
        entries.append(readNested(position, [&] { return ClipboardEntry::fromJson(value.toObject()); }));
    }
    return entries;
}

} // namespace

QList<ClipboardEntry> ClipboardEntry::listFromJson(const QByteArray& json) {
    // The usual history file is read straight into entries; anything else takes the reader that
    // names what is wrong.
    if (std::optional<QList<ClipboardEntry>> entries = readEntryListFast(json))
        return std::move(*entries);
    return listFromJsonObjects(json);
}

QList<ClipboardEntry> ClipboardEntry::listFromJson(QByteArray&& json) {
    if (std::optional<QList<ClipboardEntry>> entries = readEntryListFastInPlace(json))
        return std::move(*entries);
    return listFromJsonObjects(json);
}

namespace {

// The records as `toJson` gives them, written straight out: keys in the order QJsonObject keeps
// them (sorted), absent optionals left out.
void putOptional(json::CompactWriter& out, const char* key, const std::optional<QString>& value) {
    if (value) {
        out.key(QLatin1StringView(key));
        out.value(QStringView(*value));
    }
}

void putOptional(json::CompactWriter& out, const char* key, const std::optional<Date>& value) {
    if (value) {
        out.key(QLatin1StringView(key));
        out.value(*value);
    }
}

void putOptional(json::CompactWriter& out, const char* key, const std::optional<QByteArray>& value) {
    if (value) {
        out.key(QLatin1StringView(key));
        out.base64(*value);
    }
}

void put(json::CompactWriter& out, const char* key, const QString& value) {
    out.key(QLatin1StringView(key));
    out.value(QStringView(value));
}

void put(json::CompactWriter& out, const char* key, bool value) {
    out.key(QLatin1StringView(key));
    out.value(value);
}

// As `uuidUpperString` gives it, without making a string: every entry has one.
void put(json::CompactWriter& out, const char* key, const QUuid& value) {
    static constexpr char hex[] = "0123456789ABCDEF";
    const uchar bytes[16] = {
        uchar(value.data1 >> 24), uchar(value.data1 >> 16), uchar(value.data1 >> 8), uchar(value.data1),
        uchar(value.data2 >> 8),  uchar(value.data2),       uchar(value.data3 >> 8), uchar(value.data3),
        value.data4[0],           value.data4[1],           value.data4[2],          value.data4[3],
        value.data4[4],           value.data4[5],           value.data4[6],          value.data4[7]};
    char16_t text[36];
    char16_t* at = text;
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            *at++ = u'-';
        *at++ = char16_t(hex[bytes[i] >> 4]);
        *at++ = char16_t(hex[bytes[i] & 0xF]);
    }
    out.key(QLatin1StringView(key));
    out.value(QStringView(text, 36));
}

void put(json::CompactWriter& out, const char* key, Date value) {
    out.key(QLatin1StringView(key));
    out.value(value);
}

void write(json::CompactWriter& out, const ClipboardFileMetadata& file) {
    out.beginObject();
    putOptional(out, "contentFingerprint", file.contentFingerprint);
    putOptional(out, "contentTypeIdentifier", file.contentTypeIdentifier);
    put(out, "displayName", file.displayName);
    putOptional(out, "fileExtension", file.fileExtension);
    if (file.fileSizeBytes) {
        out.key(QLatin1StringView("fileSizeBytes"));
        out.value(*file.fileSizeBytes);
    }
    put(out, "isImage", file.isImage);
    put(out, "isReferenceOnly", file.isReferenceOnly);
    put(out, "isVideo", file.isVideo);
    putOptional(out, "mirroredFileName", file.mirroredFileName);
    put(out, "originalPath", file.originalPath);
    out.endObject();
}

void write(json::CompactWriter& out, const ClipboardRichTextMetadata& rich) {
    out.beginObject();
    putOptional(out, "htmlData", rich.htmlData);
    putOptional(out, "rtfData", rich.rtfData);
    putOptional(out, "rtfdData", rich.rtfdData);
    out.endObject();
}

void write(json::CompactWriter& out, const ClipboardSourceApp& app) {
    out.beginObject();
    putOptional(out, "bundleIdentifier", app.bundleIdentifier);
    put(out, "name", app.name);
    if (app.remoteOrigin) {
        out.key(QLatin1StringView("remoteOrigin"));
        out.beginObject();
        putOptional(out, "appName", app.remoteOrigin->appName);
        put(out, "deviceName", app.remoteOrigin->deviceName);
        putOptional(out, "platform", app.remoteOrigin->platform);
        out.endObject();
    }
    out.endObject();
}

template <typename Record>
void putRecord(json::CompactWriter& out, const char* key, const std::optional<Record>& value) {
    if (value) {
        out.key(QLatin1StringView(key));
        write(out, *value);
    }
}

} // namespace

void ClipboardEntry::writeJson(json::CompactWriter& out) const {
    out.beginObject();
    out.key(QLatin1StringView("content"));
    if (d->latin1)
        out.value(QLatin1StringView(d->latin1Content));
    else
        out.value(QStringView(d->content));
    put(out, "createdAt", d->createdAt);
    put(out, "date", d->date);
    putOptional(out, "declaredContentKind", d->declaredContentKind);
    putOptional(out, "deletedAt", d->deletedAt);
    putOptional(out, "expiresAt", d->expiresAt);
    putRecord(out, "fileMetadata", fileMetadata());
    put(out, "id", d->id);
    put(out, "isPinned", d->isPinned);
    putRecord(out, "richTextMetadata", richTextMetadata());
    putRecord(out, "sourceApp", sourceApp());
    put(out, "updatedAt", d->updatedAt);
    out.endObject();
}

QByteArray ClipboardEntry::listToJson(const QList<ClipboardEntry>& entries) {
    qsizetype size = 2;
    for (const auto& entry : entries)
        size += entry.contentView().size() + 256;
    json::CompactWriter out(size);
    out.beginArray();
    for (const auto& entry : entries)
        entry.writeJson(out);
    out.endArray();
    return out.take();
}

bool ClipboardEntry::writeListJson(const QList<ClipboardEntry>& entries, qsizetype pieceSize,
                                   const std::function<bool(QByteArrayView)>& write) {
    json::CompactWriter out(pieceSize + 4096);
    out.beginArray();
    for (const auto& entry : entries) {
        entry.writeJson(out);
        if (out.pending().size() >= pieceSize) {
            if (!write(out.pending()))
                return false;
            out.clearPending();
        }
    }
    out.endArray();
    return write(out.pending());
}

bool operator==(const ClipboardEntry& left, const ClipboardEntry& right) {
    if (left.isSharedWith(right))
        return true;
    const ClipboardEntry::Data& a = *left.d;
    const ClipboardEntry::Data& b = *right.d;
    return a.id == b.id && QAnyStringView::equal(left.canonicalContentView(), right.canonicalContentView()) &&
           a.date == b.date && a.createdAt == b.createdAt && a.updatedAt == b.updatedAt &&
           a.deletedAt == b.deletedAt && a.isPinned == b.isPinned &&
           sameText(a.declaredContentKind, b.declaredContentKind) &&
           left.fileMetadata() == right.fileMetadata() &&
           left.richTextMetadata() == right.richTextMetadata() && left.sourceApp() == right.sourceApp() &&
           a.expiresAt == b.expiresAt;
}

} // namespace zelko
