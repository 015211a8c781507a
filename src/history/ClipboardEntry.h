#pragma once

#include "foundation/Date.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUuid>
#include <optional>

namespace zelko {

// The device and app an entry came from when it arrived from another device.
struct ClipboardRemoteOrigin {
    std::optional<QString> appName{};
    QString deviceName{};
    std::optional<QString> platform{};

    // Throws JsonError naming the key on a missing required key or a wrong type.
    static ClipboardRemoteOrigin fromJson(const QJsonObject& object);
    QJsonObject toJson() const;

    friend bool operator==(const ClipboardRemoteOrigin& a, const ClipboardRemoteOrigin& b);
};

// The application a copy came from.
struct ClipboardSourceApp {
    QString name{};
    std::optional<QString> bundleIdentifier{};
    std::optional<ClipboardRemoteOrigin> remoteOrigin{};

    static ClipboardSourceApp fromJson(const QJsonObject& object);
    QJsonObject toJson() const;

    friend bool operator==(const ClipboardSourceApp& a, const ClipboardSourceApp& b);
};

// The rich forms offered beside a copied text.
struct ClipboardRichTextMetadata {
    std::optional<QByteArray> rtfData{};
    std::optional<QByteArray> rtfdData{};
    std::optional<QByteArray> htmlData{};

    // Absent forms only; a present form of zero bytes still counts.
    bool isEmpty() const { return !rtfData && !rtfdData && !htmlData; }

    static ClipboardRichTextMetadata fromJson(const QJsonObject& object);
    QJsonObject toJson() const;

    friend bool operator==(const ClipboardRichTextMetadata& a, const ClipboardRichTextMetadata& b);
};

// What a file entry knows about its file.
struct ClipboardFileMetadata {
    QString displayName{};
    std::optional<QString> fileExtension{}; // lower case, absent when the name has none
    std::optional<QString> contentTypeIdentifier{};
    std::optional<qint64> fileSizeBytes{};
    QString originalPath{};
    std::optional<QString> mirroredFileName{};
    std::optional<QString> contentFingerprint{}; // lower-case SHA-256 hex
    bool isReferenceOnly = false;
    bool isImage = false;
    bool isVideo = false;

    static ClipboardFileMetadata fromJson(const QJsonObject& object);
    QJsonObject toJson() const;

    friend bool operator==(const ClipboardFileMetadata& a, const ClipboardFileMetadata& b);
};

// One history entry. `updatedAt`, `deletedAt`, `isPinned`, `declaredContentKind` and `expiresAt`
// change in place; every other field changes only by building a new entry (keeping the id when
// it is the same entry).
class ClipboardEntry {
public:
    // Named fields for building an entry; absent `createdAt`/`updatedAt` become `date`.
    struct Fields {
        QUuid id{};
        QString content{};
        Date date{};
        std::optional<Date> createdAt{};
        std::optional<Date> updatedAt{};
        std::optional<Date> deletedAt{};
        bool isPinned = false;
        std::optional<QString> declaredContentKind{};
        std::optional<ClipboardFileMetadata> fileMetadata{};
        std::optional<ClipboardRichTextMetadata> richTextMetadata{};
        std::optional<ClipboardSourceApp> sourceApp{};
        std::optional<Date> expiresAt{};
    };

    ClipboardEntry() = default;
    explicit ClipboardEntry(Fields fields);
    ClipboardEntry(QUuid id, QString content, Date date, std::optional<Date> createdAt = std::nullopt,
                   std::optional<Date> updatedAt = std::nullopt, std::optional<Date> deletedAt = std::nullopt,
                   bool isPinned = false, std::optional<QString> declaredContentKind = std::nullopt,
                   std::optional<ClipboardFileMetadata> fileMetadata = std::nullopt,
                   std::optional<ClipboardRichTextMetadata> richTextMetadata = std::nullopt,
                   std::optional<ClipboardSourceApp> sourceApp = std::nullopt,
                   std::optional<Date> expiresAt = std::nullopt);

    const QUuid& id() const { return m_id; }
    const QString& content() const { return m_content; }
    Date date() const { return m_date; }
    Date createdAt() const { return m_createdAt; }
    Date updatedAt() const { return m_updatedAt; }
    const std::optional<Date>& deletedAt() const { return m_deletedAt; }
    bool isPinned() const { return m_isPinned; }
    const std::optional<QString>& declaredContentKind() const { return m_declaredContentKind; }
    const std::optional<ClipboardFileMetadata>& fileMetadata() const { return m_fileMetadata; }
    const std::optional<ClipboardRichTextMetadata>& richTextMetadata() const { return m_richTextMetadata; }
    const std::optional<ClipboardSourceApp>& sourceApp() const { return m_sourceApp; }
    const std::optional<Date>& expiresAt() const { return m_expiresAt; }

    void setUpdatedAt(Date value) { m_updatedAt = value; }
    void setDeletedAt(std::optional<Date> value) { m_deletedAt = value; }
    void setIsPinned(bool value) { m_isPinned = value; }
    void setDeclaredContentKind(std::optional<QString> value) { m_declaredContentKind = std::move(value); }
    void setExpiresAt(std::optional<Date> value) { m_expiresAt = value; }

    // A tombstone: kept so the deletion can sync, never shown.
    bool isDeleted() const { return m_deletedAt.has_value(); }
    bool isFileEntry() const { return m_fileMetadata.has_value(); }

    // The fields as they are, for building a changed copy.
    Fields fields() const;

    // Throws JsonError naming the key; one bad nested record fails the entry.
    static ClipboardEntry fromJson(const QJsonObject& object);
    QJsonObject toJson() const;

    // A JSON array of entries, as the history file holds it. One bad entry fails the whole list.
    static QList<ClipboardEntry> listFromJson(const QByteArray& json);
    static QByteArray listToJson(const QList<ClipboardEntry>& entries);

    // All twelve fields; texts by canonical equivalence, dates exactly.
    friend bool operator==(const ClipboardEntry& a, const ClipboardEntry& b);

private:
    QUuid m_id;
    QString m_content;
    Date m_date;
    Date m_createdAt;
    Date m_updatedAt;
    std::optional<Date> m_deletedAt;
    bool m_isPinned = false;
    std::optional<QString> m_declaredContentKind;
    std::optional<ClipboardFileMetadata> m_fileMetadata;
    std::optional<ClipboardRichTextMetadata> m_richTextMetadata;
    std::optional<ClipboardSourceApp> m_sourceApp;
    std::optional<Date> m_expiresAt;
};

} // namespace zelko
