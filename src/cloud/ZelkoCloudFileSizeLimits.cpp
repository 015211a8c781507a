/*
 * Holds the size rules for uploads and automatic downloads and stores them as compact JSON under
 * one user-defaults key. Both checks go through `matches`, which turns megabyte bounds into bytes
 * with `saturatedBytes` and compares inclusively. Loading falls back to the defaults as a whole,
 * not bound by bound.
 */
#include "cloud/ZelkoCloudFileSizeLimits.h"

#include "foundation/Json.h"
#include "platform/UserDefaults.h"

#include <QJsonDocument>
#include <limits>

namespace zelko {

const QString ZelkoCloudFileSizeLimits::defaultsKey = QStringLiteral("zelkoCloudFileSizeLimits");

namespace {
// Shared by `encoded` and `decoded`; a changed name would make bounds in records already stored
// read as absent.
const QString kUploadMin = QStringLiteral("uploadMinMegabytes");
const QString kUploadMax = QStringLiteral("uploadMaxMegabytes");
const QString kAutoMin = QStringLiteral("autoDownloadMinMegabytes");
const QString kAutoMax = QStringLiteral("autoDownloadMaxMegabytes");
} // namespace

ZelkoCloudFileSizeLimits ZelkoCloudFileSizeLimits::defaults() {
    ZelkoCloudFileSizeLimits limits;
    limits.autoDownloadMaxMegabytes = 10;
    return limits;
}

ZelkoCloudFileSizeLimits ZelkoCloudFileSizeLimits::load(const UserDefaults& userDefaults) {
    const auto data = userDefaults.dataValue(defaultsKey);
    if (!data)
        return defaults();
    // One bound of the wrong type discards the whole record. A readable record without a download
    // maximum means no maximum; the default of 10 is not filled in.
    return decoded(*data).value_or(defaults());
}

void ZelkoCloudFileSizeLimits::save(UserDefaults& userDefaults) const {
    userDefaults.setData(defaultsKey, encoded());
}

QByteArray ZelkoCloudFileSizeLimits::encoded() const {
    QJsonObject object;
    json::insertOptional(object, kUploadMin, uploadMinMegabytes);
    json::insertOptional(object, kUploadMax, uploadMaxMegabytes);
    json::insertOptional(object, kAutoMin, autoDownloadMinMegabytes);
    json::insertOptional(object, kAutoMax, autoDownloadMaxMegabytes);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<ZelkoCloudFileSizeLimits> ZelkoCloudFileSizeLimits::decoded(const QByteArray& bytes) {
    try {
        const QJsonObject object = json::parseObject(bytes);
        ZelkoCloudFileSizeLimits limits;
        limits.uploadMinMegabytes = json::optionalInt64(object, kUploadMin);
        limits.uploadMaxMegabytes = json::optionalInt64(object, kUploadMax);
        limits.autoDownloadMinMegabytes = json::optionalInt64(object, kAutoMin);
        limits.autoDownloadMaxMegabytes = json::optionalInt64(object, kAutoMax);
        return limits;
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

qint64 ZelkoCloudFileSizeLimits::saturatedBytes(qint64 megabytes) {
    // The division gives 8,796,093,022,207 MB. One megabyte more would be 2^63 bytes, one past the
    // largest qint64, so the limit becomes that largest value. Checking before multiplying avoids
    // signed overflow, which is undefined behaviour.
    constexpr qint64 top = std::numeric_limits<qint64>::max() / bytesPerMegabyte;
    constexpr qint64 bottom = std::numeric_limits<qint64>::min() / bytesPerMegabyte;
    if (megabytes > top)
        return std::numeric_limits<qint64>::max();
    if (megabytes < bottom)
        return std::numeric_limits<qint64>::min();
    return megabytes * bytesPerMegabyte;
}

// With a maximum of 10 MB, 10,485,760 bytes pass and 10,485,761 do not. A minimum above the
// maximum rejects every size, unless both saturate to the same value.
bool ZelkoCloudFileSizeLimits::matches(qint64 fileSizeBytes, std::optional<qint64> minimumMegabytes,
                                       std::optional<qint64> maximumMegabytes) {
    if (minimumMegabytes && fileSizeBytes < saturatedBytes(*minimumMegabytes))
        return false;
    if (maximumMegabytes && fileSizeBytes > saturatedBytes(*maximumMegabytes))
        return false;
    return true;
}

bool ZelkoCloudFileSizeLimits::allowsUpload(qint64 fileSizeBytes) const {
    return matches(fileSizeBytes, uploadMinMegabytes, uploadMaxMegabytes);
}

bool ZelkoCloudFileSizeLimits::allowsAutomaticDownload(qint64 fileSizeBytes) const {
    return matches(fileSizeBytes, autoDownloadMinMegabytes, autoDownloadMaxMegabytes);
}

} // namespace zelko
