/*
 * Turns a file descriptor into JSON and back, and defines when two descriptors are equal and how
 * they hash. Equality and hashing cover the same six fields and treat texts by canonical
 * equivalence, so the two must change together or hash lookups would miss equal descriptors.
 */
#include "cloud/ZelkoCloudFileDescriptor.h"

#include "foundation/Json.h"
#include "foundation/Text.h"

#include <QHashFunctions>

namespace zelko {

namespace {

// An absent text equals another absent one but differs from an empty text.
bool sameOptionalText(const std::optional<QString>& a, const std::optional<QString>& b) {
    if (a.has_value() != b.has_value())
        return false;
    // Past the presence check both sides agree, so testing `a` alone also guards the dereference
    // of `b`.
    return !a || text::canonicallyEqual(*a, *b);
}

size_t hashOptionalText(size_t seed, const std::optional<QString>& value) {
    QtPrivate::QHashCombine combine;
    // Presence is mixed in before the text, so an absent value and an empty text feed the hash
    // differently.
    seed = combine(seed, value.has_value());
    return value ? combine(seed, text::CanonicalKey(*value)) : seed;
}

} // namespace

bool ZelkoCloudFileDescriptor::operator==(const ZelkoCloudFileDescriptor& other) const {
    return text::canonicallyEqual(displayName, other.displayName) &&
           sameOptionalText(fileExtension, other.fileExtension) &&
           sameOptionalText(contentTypeIdentifier, other.contentTypeIdentifier) &&
           fileSizeBytes == other.fileSizeBytes && isImage == other.isImage && isVideo == other.isVideo;
}

QJsonObject ZelkoCloudFileDescriptor::toJson() const {
    QJsonObject object;
    object.insert(QStringLiteral("displayName"), displayName);
    json::insertOptional(object, QStringLiteral("fileExtension"), fileExtension);
    json::insertOptional(object, QStringLiteral("contentTypeIdentifier"), contentTypeIdentifier);
    object.insert(QStringLiteral("fileSizeBytes"), fileSizeBytes);
    object.insert(QStringLiteral("isImage"), isImage);
    object.insert(QStringLiteral("isVideo"), isVideo);
    return object;
}

// Keys are read in field order, so with several bad keys the exception names the earliest. Values
// are not range-checked: a negative `fileSizeBytes` is taken as it stands.
ZelkoCloudFileDescriptor ZelkoCloudFileDescriptor::fromJson(const QJsonObject& object) {
    ZelkoCloudFileDescriptor descriptor;
    descriptor.displayName = json::requireString(object, QStringLiteral("displayName"));
    descriptor.fileExtension = json::optionalString(object, QStringLiteral("fileExtension"));
    descriptor.contentTypeIdentifier = json::optionalString(object, QStringLiteral("contentTypeIdentifier"));
    descriptor.fileSizeBytes = json::requireInt64(object, QStringLiteral("fileSizeBytes"));
    descriptor.isImage = json::requireBool(object, QStringLiteral("isImage"));
    descriptor.isVideo = json::requireBool(object, QStringLiteral("isVideo"));
    return descriptor;
}

size_t qHash(const ZelkoCloudFileDescriptor& descriptor, size_t seed) noexcept {
    QtPrivate::QHashCombine combine;
    seed = combine(seed, text::CanonicalKey(descriptor.displayName));
    seed = hashOptionalText(seed, descriptor.fileExtension);
    seed = hashOptionalText(seed, descriptor.contentTypeIdentifier);
    seed = combine(seed, descriptor.fileSizeBytes);
    seed = combine(seed, descriptor.isImage);
    seed = combine(seed, descriptor.isVideo);
    return seed;
}

} // namespace zelko
