#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

namespace zelko {

class UserDefaults;

// Which files travel through the Cloud: an upload range and an automatic-download range, in
// whole megabytes (1 MB = 1,048,576 bytes). An absent bound is no bound; both bounds inclusive.
struct ZelkoCloudFileSizeLimits {
    static const QString defaultsKey; // "zelkoCloudFileSizeLimits"
    static constexpr qint64 bytesPerMegabyte = 1048576;
    // The largest limit whose byte count fits 64 bits; larger limits saturate.
    static constexpr qint64 largestExactMegabytes = (qint64(1) << 43) - 1;

    std::optional<qint64> uploadMinMegabytes;
    std::optional<qint64> uploadMaxMegabytes;
    std::optional<qint64> autoDownloadMinMegabytes;
    std::optional<qint64> autoDownloadMaxMegabytes;

    // No upload bounds; automatic downloads up to 10 MB.
    static ZelkoCloudFileSizeLimits defaults();
    // The stored record, or `defaults()` when nothing readable is stored. Never fails.
    static ZelkoCloudFileSizeLimits load(const UserDefaults& userDefaults);
    void save(UserDefaults& userDefaults) const;

    QByteArray encoded() const;
    // nullopt when the bytes are not the JSON object of whole numbers.
    static std::optional<ZelkoCloudFileSizeLimits> decoded(const QByteArray& bytes);

    bool allowsUpload(qint64 fileSizeBytes) const;
    bool allowsAutomaticDownload(qint64 fileSizeBytes) const;

    // The matching rule; limits far outside the 64-bit byte range saturate instead of wrapping.
    static bool matches(qint64 fileSizeBytes, std::optional<qint64> minimumMegabytes,
                        std::optional<qint64> maximumMegabytes);
    static qint64 saturatedBytes(qint64 megabytes);

    bool operator==(const ZelkoCloudFileSizeLimits&) const = default;
};

} // namespace zelko
