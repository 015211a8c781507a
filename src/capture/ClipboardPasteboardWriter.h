#pragma once

#include "foundation/Text.h"
#include "history/ClipboardEntry.h"
#include "platform/Pasteboard.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QSize>
#include <QString>
#include <QUrl>
#include <QUuid>
#include <functional>
#include <optional>
#include <variant>

namespace zelko {

// How the popup pastes several entries: as they are, or as plain text.
enum class PasteMode { standard, plainText };

// What a paste of texts and files together writes, with what a capture of that write would
// see, so that the program's own write can be kept out of the history.
struct MixedPastePayload {
    class Representation {
    public:
        // Texts and file URLs, in order.
        struct PasteboardObjects {
            QList<PasteboardObject> objects;
        };
        // A document of texts with the images inline, and its plain-text fallback. X11 has no
        // RTFD, so the document is HTML with the images embedded as PNG data.
        struct RichText {
            QByteArray htmlData;
            QString fallbackString;
        };

        Representation() = default;
        Representation(PasteboardObjects value) : m_value(std::move(value)) {}
        Representation(RichText value) : m_value(std::move(value)) {}

        const PasteboardObjects* pasteboardObjects() const {
            return std::get_if<PasteboardObjects>(&m_value);
        }
        const RichText* richText() const { return std::get_if<RichText>(&m_value); }

        // Does not clear the clipboard first. True when something was written.
        bool writeToPasteboard(Pasteboard& pasteboard) const;

    private:
        std::variant<PasteboardObjects, RichText> m_value;
    };

    Representation representation;
    QString textForCaptureSuppression;
    QSet<QString> fileCapturePathsForSuppression;
    QSet<QString> fileCaptureFingerprintsForSuppression;
};

// Puts history entries back on the clipboard, registering the files it writes in the
// suppression sets it is given so that their capture is not recorded as a new copy. The sets
// belong to the history view model. Main thread only.
class ClipboardPasteboardWriter {
public:
    // The file to put on the clipboard for a file entry (a staging copy or the file itself);
    // `usedNames` is shared by all entries of one write.
    using PasteboardFileURL =
        std::function<std::optional<QUrl>(const ClipboardEntry&, QSet<QString>& usedNames)>;
    // The "files" folder of the private storage root, where stored copies live; nullopt when
    // there is no storage root.
    using FilesDirectory = std::function<std::optional<QString>()>;

    struct SuppressionSets {
        QSet<QString>& suppressedFileCapturePaths;
        QSet<QString>& suppressedFileCaptureFingerprints;
        QSet<text::CanonicalKey>& suppressedTextCaptures;
    };

    // Images in a mixed paste are shown at most this wide.
    static constexpr int maximumAttachmentWidth = 420;

    ClipboardPasteboardWriter(Pasteboard& pasteboard, SuppressionSets suppression,
                              PasteboardFileURL pasteboardFileURL, FilesDirectory filesDirectory);

    // Texts as one string joined by line feeds, or only files as file URLs. False when nothing
    // was written; a write the clipboard refused also withdraws the file suppression it made.
    bool copyEntriesToPasteboard(const QList<ClipboardEntry>& entries);
    // As above, first registering the text the copy writes (when not empty) so that its capture
    // is skipped; a failed copy withdraws that registration.
    bool copyEntriesToPasteboardSuppressingCapture(const QList<ClipboardEntry>& entries);
    // One URL per entry, in order; nullopt when any entry is a text or its file is gone.
    // Replaces the file suppression sets with this write's paths and fingerprints.
    std::optional<QList<QUrl>> resolvedFileURLs(const QList<ClipboardEntry>& entries);
    // Clears the clipboard and writes `forms` and then `text`, first registering the text when
    // `registersText` (and not empty); a refused write withdraws that registration.
    bool writeText(const QString& text, const QList<std::pair<QString, QByteArray>>& forms,
                   bool registersText);
    enum class FileWrite { written, unprepared, refused };
    // Only files: registered and resolved as resolvedFileURLs does, then written as a file list
    // with their paths joined by `separator` in the text (one a line when it is empty); a single
    // image also as image/png. A refused write withdraws the registration.
    FileWrite writeFiles(const QList<ClipboardEntry>& entries, const QString& separator);
    // nullopt unless the live entries mix texts and files and the files can be prepared.
    std::optional<MixedPastePayload> makeMixedPastePayload(const QList<ClipboardEntry>& entries,
                                                           PasteMode mode, const QString& separator);
    // As makeMixedPastePayload, leaving the suppression sets as they were: a mix pasted as one
    // document is read back as text, and its files must not hold back the user's next copy.
    std::optional<MixedPastePayload> makeUnregisteredMixedPastePayload(const QList<ClipboardEntry>& entries,
                                                                       PasteMode mode,
                                                                       const QString& separator);
    // Clears the clipboard and writes the payload, registering what a capture of it would see
    // when `registersSuppression`; a refused write withdraws that registration.
    bool writeMixedPastePayload(const MixedPastePayload& payload, bool registersSuppression);
    // Why copying these entries failed, in the interface language.
    QString copyFailureMessage(const QList<ClipboardEntry>& entries) const;

    static QString joinedPasteText(const QList<ClipboardEntry>& entries, const QString& separator,
                                   PasteMode mode);
    std::optional<MixedPastePayload> makeRichMixedPastePayload(const QList<ClipboardEntry>& entries,
                                                               const QHash<QUuid, QUrl>& fileURLs,
                                                               const QString& separator) const;
    static QStringList standardizedFilePaths(const QHash<QUuid, QUrl>& fileURLs);
    static QString standardizedPath(const QUrl& fileURL);
    // The size an image is shown at in a mixed paste; nullopt for its natural size.
    static std::optional<QSize> scaledAttachmentSize(const QSize& imageSize);

private:
    bool copyEntries(const QList<ClipboardEntry>& entries, bool registersText);
    // Clears the clipboard and writes the resolved URLs of `entries`; false when refused.
    bool writeFileURLs(const QList<ClipboardEntry>& entries, const QList<QUrl>& urls,
                       const QString& separator);
    // Removes from `set` the members of `added` (only those this write inserted).
    static void withdraw(QSet<QString>& set, const QSet<QString>& added);
    bool isAvailableFile(const ClipboardEntry& entry) const;

    Pasteboard& m_pasteboard;
    SuppressionSets m_suppression;
    PasteboardFileURL m_pasteboardFileURL;
    FilesDirectory m_filesDirectory;
};

} // namespace zelko
