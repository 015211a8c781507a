#pragma once

#include "foundation/Date.h"
#include "history/ClipboardEntry.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QUuid>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace zelko {

class BackgroundRunner;
class StoragePaths;
struct ClipboardExclusionRules;

// What the background step of a file capture hands back to the main thread.
struct CapturedFilesResult {
    QStringList paths{};
    QStringList fingerprints{};
    QList<QUuid> entryIDs{};
    QStringList obsoleteMirroredFileNames{};
    QList<ClipboardEntry> entries{};
    // The ids of `entryIDs` that refreshed an entry already in the history.
    QSet<QUuid> refreshedEntryIDs{};
};

// Copied files and images as history entries: the entries made from them off the main thread,
// the stored copies in the files folder, the images the watcher wrote to the cache, and the
// staging copies that a paste offers. The entry list stays with its owner, which hands in the
// list these read. Main thread only, but for the static merge that the background runs.
class FileCapture {
public:
    static constexpr qint64 imageCopyLimitBytes = 5LL * 1048576;
    static constexpr qint64 videoCopyLimitBytes = 15LL * 1048576;
    static constexpr qint64 fileCopyLimitBytes = 10LL * 1048576;
    static inline const QString stagingFolderName = QStringLiteral("zelko-pasteboard-staging");

    struct Dependencies {
        const StoragePaths& storagePaths;
        // The "files" folder of the storage root, where stored file copies live; absent when
        // there is no storage root (then nothing is copied or deleted).
        std::optional<QString> filesDirectory;
        BackgroundRunner& backgroundRunner;
    };

    explicit FileCapture(Dependencies dependencies);
    ~FileCapture();
    FileCapture(const FileCapture&) = delete;
    FileCapture& operator=(const FileCapture&) = delete;

    // MARK: Capturing

    // Merges the local files of `urls` that the rules keep into `snapshot` in the background.
    // `done` gets the result on the main thread, unless a newer capture started meanwhile (its
    // stored copies are then deleted) or this object is gone.
    void capture(const QList<QUrl>& urls, const std::optional<ClipboardSourceApp>& source,
                 const QHash<QString, QString>& fingerprints, const QList<ClipboardEntry>& snapshot,
                 const ClipboardExclusionRules& rules, Date now,
                 std::function<void(const CapturedFilesResult&)> done);
    const std::optional<QString>& filesDirectory() const { return m_filesDirectory; }
    // Set when the owner goes: background work still running stops.
    const std::shared_ptr<std::atomic<bool>>& cancellation() const { return m_cancelled; }

    // Runs in the background: merges the files into `snapshot`. May create stored copies.
    static CapturedFilesResult addCapturedFiles(const QList<QUrl>& urls,
                                                const QList<ClipboardEntry>& snapshot,
                                                const std::optional<ClipboardSourceApp>& source,
                                                const QHash<QString, QString>& fingerprints,
                                                const std::optional<QString>& filesDirectory, Date now,
                                                const std::atomic<bool>* cancelled = nullptr);
    // `current` with the added and refreshed entries of `result` placed by the usual rules, so
    // that what changed since the snapshot is kept. Deletes the stored copies that no entry of
    // the new list uses; nullopt when the list stays as it is.
    std::optional<QList<ClipboardEntry>> carriedOver(const QList<ClipboardEntry>& current,
                                                     const CapturedFilesResult& result) const;
    static std::optional<ClipboardEntry> makeFileEntry(const QUrl& url,
                                                       const std::optional<ClipboardSourceApp>& source,
                                                       const std::optional<QString>& fingerprint,
                                                       const std::optional<QString>& filesDirectory,
                                                       Date now);
    static bool fileEntryMatches(const ClipboardEntry& entry, const QUrl& url,
                                 const std::optional<QString>& fingerprint);

    // MARK: Serving the files

    // The file the entry can be served from now: its stored copy, else the file at originalPath.
    std::optional<QUrl> fileURL(const ClipboardEntry& entry) const;
    static bool isExistingRegularFile(const QUrl& url);
    // The file to put on the clipboard: a stored copy is staged under its own name in a private
    // temporary folder, a referenced file is given as it is.
    std::optional<QUrl> pasteboardFileURL(const ClipboardEntry& entry, QSet<QString>& usedNames) const;
    static QUrl uniqueStagingFileURL(const QString& folder, const QString& displayName,
                                     QSet<QString>& usedNames);
    static QString missingFileMessage(const ClipboardEntry& entry);

    // MARK: Stored copies and copied images

    // Deletes the stored copies of `entries`, and the copied images that no other live entry
    // of `history` refers to.
    void deleteStoredFileCopies(const QList<ClipboardEntry>& entries,
                                const QList<ClipboardEntry>& history) const;
    // Where images copied from the clipboard are written: a private folder in the cache, which
    // outlives the session (an entry without a stored copy refers to its image there).
    QString capturedImagesDirectory() const;
    // Deletes the copied images that no entry of `history` needs: those of entries with a
    // stored copy, of deleted entries, and leftovers. Never while a file capture runs.
    void removeUnneededCapturedImages(const QList<ClipboardEntry>& history) const;
    void removeStoredFiles(const QStringList& names) const;
    // The location of a stored copy in the files folder; absent for a name that is not one plain
    // file name (a stored name never leads outside the folder).
    std::optional<QString> mirroredFilePath(const QString& name) const;
    static std::optional<QString> mirroredFilePath(const std::optional<QString>& filesDirectory,
                                                   const QString& name);
    // Copies the file into the files folder; the name of the copy, or absent.
    static std::optional<QString> copyFileIntoMirror(const QString& sourcePath,
                                                     const std::optional<QString>& filesDirectory);
    // A single file name that cannot leave its folder: not empty, ".", "..", no "/", no NUL or
    // control characters, at most 255 UTF-8 bytes.
    static bool isSafeFileName(const QString& name);
    // The path of a file URL as the capture compares it; bytes that are not UTF-8 are kept.
    static QString standardizedPath(const QUrl& url);

private:
    std::optional<QString> stagingDirectory() const;

    const StoragePaths& m_storagePaths;
    std::optional<QString> m_filesDirectory;
    BackgroundRunner& m_backgroundRunner;
    quint64 m_latestToken = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    std::shared_ptr<std::atomic<bool>> m_cancelled = std::make_shared<std::atomic<bool>>(false);
};

} // namespace zelko
