#pragma once

#include <QJsonObject>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace zelko {

// The file behind a synced item: its name, kind and size. Travels inside the sealed item
// payload, so its JSON keys are read by every device of the account.
struct ZelkoCloudFileDescriptor {
    QString displayName;
    std::optional<QString> fileExtension;
    std::optional<QString> contentTypeIdentifier;
    qint64 fileSizeBytes = 0;
    bool isImage = false;
    bool isVideo = false;

    // Texts compare by canonical equivalence.
    bool operator==(const ZelkoCloudFileDescriptor& other) const;

    // Keys in field order; absent optionals are left out.
    QJsonObject toJson() const;
    // Throws JsonError naming the key when a required key is missing or has the wrong type.
    static ZelkoCloudFileDescriptor fromJson(const QJsonObject& object);
};

size_t qHash(const ZelkoCloudFileDescriptor& descriptor, size_t seed = 0) noexcept;

} // namespace zelko
