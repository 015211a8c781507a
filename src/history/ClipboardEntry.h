#pragma once

#include "foundation/Date.h"

#include <QAnyStringView>
#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QSharedData>
#include <QSharedDataPointer>
#include <QString>
#include <QUuid>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace zelko {

namespace json {
class CompactWriter;
}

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
//
// Copies share their fields until one of them changes: the history holds up to a hundred
// thousand entries and every list derived from it copies them.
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

    ClipboardEntry();
    explicit ClipboardEntry(Fields fields);
    ClipboardEntry(QUuid id, QString content, Date date, std::optional<Date> createdAt = std::nullopt,
                   std::optional<Date> updatedAt = std::nullopt, std::optional<Date> deletedAt = std::nullopt,
                   bool isPinned = false, std::optional<QString> declaredContentKind = std::nullopt,
                   std::optional<ClipboardFileMetadata> fileMetadata = std::nullopt,
                   std::optional<ClipboardRichTextMetadata> richTextMetadata = std::nullopt,
                   std::optional<ClipboardSourceApp> sourceApp = std::nullopt,
                   std::optional<Date> expiresAt = std::nullopt);
    // The same, with the text given as Latin-1 bytes (`fields.content` is not read): how the
    // history file's reader builds entries without a UTF-16 copy of each text.
    ClipboardEntry(Fields fields, QByteArray latin1Content);

    const QUuid& id() const { return d->id; }
    // The text is kept in Latin-1 when every character fits (most texts do), else in UTF-16:
    // the texts are most of a large history's memory. `content` makes a QString of it; what
    // reads every entry of the history reads `contentView` instead, which makes nothing. The
    // view is Latin-1 or UTF-16, never UTF-8, and lives as long as this entry's text.
    QString content() const;
    QAnyStringView contentView() const {
        return d->latin1 ? QAnyStringView(QLatin1StringView(d->latin1Content)) : QAnyStringView(d->content);
    }
    // `content` in canonical composition, formed on first use (from any thread) and kept:
    // searches and comparisons read it for every entry, but loading the history needs none. A
    // text that is its own canonical form is kept once.
    QString canonicalContent() const;
    QAnyStringView canonicalContentView() const {
        if (d->latin1)
            return contentView();
        const QString* form = d->canonicalContent.get(d->content);
        return form ? QAnyStringView(*form) : contentView();
    }
    Date date() const { return d->date; }
    Date createdAt() const { return d->createdAt; }
    Date updatedAt() const { return d->updatedAt; }
    const std::optional<Date>& deletedAt() const { return d->deletedAt; }
    bool isPinned() const { return d->isPinned; }
    const std::optional<QString>& declaredContentKind() const { return d->declaredContentKind; }
    const std::optional<ClipboardFileMetadata>& fileMetadata() const { return d->fileMetadata.get(); }
    const std::optional<ClipboardRichTextMetadata>& richTextMetadata() const {
        return d->richTextMetadata.get();
    }
    const std::optional<ClipboardSourceApp>& sourceApp() const { return d->sourceApp.get(); }
    const std::optional<Date>& expiresAt() const { return d->expiresAt; }

    void setUpdatedAt(Date value) { d->updatedAt = value; }
    void setDeletedAt(std::optional<Date> value) { d->deletedAt = value; }
    void setIsPinned(bool value) { d->isPinned = value; }
    void setDeclaredContentKind(std::optional<QString> value) { d->declaredContentKind = std::move(value); }
    void setExpiresAt(std::optional<Date> value) { d->expiresAt = value; }

    // A tombstone: kept so the deletion can sync, never shown.
    bool isDeleted() const { return d->deletedAt.has_value(); }
    bool isFileEntry() const { return d->fileMetadata.get().has_value(); }

    // Whether both are copies of one value that neither has changed since: then they are
    // equal, without comparing fields.
    bool isSharedWith(const ClipboardEntry& other) const { return d == other.d; }

    // Holds `other`'s source app instead of its own when the two are the same to the last
    // character, so that a long history keeps each app once. Nothing observable changes.
    void shareSourceAppWith(const ClipboardEntry& other);

    // The fields as they are, for building a changed copy.
    Fields fields() const;

    // Throws JsonError naming the key; one bad nested record fails the entry.
    static ClipboardEntry fromJson(const QJsonObject& object);
    QJsonObject toJson() const;

    // The bytes of `toJson` in compact form, written without building the object.
    void writeJson(json::CompactWriter& out) const;

    // A JSON array of entries, as the history file holds it. One bad entry fails the whole list.
    // Text with this many bytes of room after it (within its own buffer) is read without a copy.
    static QList<ClipboardEntry> listFromJson(const QByteArray& json);
    // The same from bytes given up to it: the entries may keep their texts in its buffer rather
    // than in a copy of each.
    static QList<ClipboardEntry> listFromJson(QByteArray&& json);
    static constexpr qsizetype jsonReadPadding = 64;
    // The same bytes as the compact QJsonDocument of the `toJson` objects.
    static QByteArray listToJson(const QList<ClipboardEntry>& entries);
    // The bytes of `listToJson` handed to `write` in pieces of about `pieceSize` bytes, so that a
    // large history is never whole in memory on its way to the disk. Stops when `write` fails.
    static bool writeListJson(const QList<ClipboardEntry>& entries, qsizetype pieceSize,
                              const std::function<bool(QByteArrayView)>& write);

    // All twelve fields; texts by canonical equivalence, dates exactly.
    friend bool operator==(const ClipboardEntry& a, const ClipboardEntry& b);

private:
    friend class ClipboardEntryReaderAccess;

    // An optional record kept apart from the entry, where copies of the entry share it: most
    // entries have none, and the entry itself stays small.
    template <typename T> class Apart {
    public:
        Apart() = default;
        Apart(std::optional<T> value)
            : m_value(value ? std::make_shared<const std::optional<T>>(std::move(value)) : nullptr) {}
        const std::optional<T>& get() const { return m_value ? *m_value : none(); }
        bool isSharedWith(const Apart& other) const { return m_value == other.m_value; }

    private:
        static const std::optional<T>& none() {
            static const std::optional<T> absent;
            return absent;
        }
        std::shared_ptr<const std::optional<T>> m_value;
    };

    // The canonical form of a UTF-16 text, made once by whichever thread first asks: entries are
    // shared with the store's queue and the background captures.
    class LazyCanonical {
    public:
        LazyCanonical() = default;
        LazyCanonical(const LazyCanonical& other);
        LazyCanonical& operator=(const LazyCanonical&) = delete;
        ~LazyCanonical();
        // The form of `text` when it differs from it, else null.
        const QString* get(const QString& text) const {
            const QString* form = m_form.load(std::memory_order_acquire);
            if (!form)
                form = make(text);
            return form == sameAsText() ? nullptr : form;
        }

    private:
        // Marks a text that is its own form; never read.
        static inline const QString sameAsTextMarker{};
        static const QString* sameAsText() { return &sameAsTextMarker; }
        const QString* make(const QString& text) const;
        mutable std::atomic<const QString*> m_form{nullptr};
    };

    struct Data : QSharedData {
        QUuid id;
        // One of the two holds the text, as `latin1` says.
        bool latin1 = true;
        QByteArray latin1Content;
        QString content;
        // Only for `content`: a Latin-1 text is its own canonical form.
        LazyCanonical canonicalContent;
        Date date;
        Date createdAt;
        Date updatedAt;
        std::optional<Date> deletedAt;
        bool isPinned = false;
        std::optional<QString> declaredContentKind;
        Apart<ClipboardFileMetadata> fileMetadata;
        Apart<ClipboardRichTextMetadata> richTextMetadata;
        Apart<ClipboardSourceApp> sourceApp;
        std::optional<Date> expiresAt;
    };
    ClipboardEntry(Fields fields, std::optional<QByteArray> latin1Content);
    static void setContent(Data& d, QString text);
    static const QSharedDataPointer<Data>& emptyData();
    QSharedDataPointer<Data> d;
};

} // namespace zelko

Q_DECLARE_TYPEINFO(zelko::ClipboardEntry, Q_RELOCATABLE_TYPE);
