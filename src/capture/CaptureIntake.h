#pragma once

#include "capture/ClipboardChange.h"
#include "capture/ClipboardMonitor.h"
#include "capture/ClipboardPasteboardWriter.h"
#include "capture/ClipboardToastMessage.h"
#include "foundation/Date.h"
#include "foundation/Text.h"
#include "history/ClipboardEntry.h"
#include "platform/Workspace.h"

#include <QList>
#include <QSet>
#include <QString>
#include <optional>

namespace zelko {

class Pasteboard;
class UserDefaults;
class WindowList;
struct CapturedFilesResult;

// Decides what a new clipboard content becomes before the history takes it: the capture rules
// (programs filtered out, password managers, concealed copies, the size limit), the source
// program, the program's own writes read back, and the entry a copied text makes. Holds the
// registrations of those writes; the history owns the list. Main thread only.
class CaptureIntake {
public:
    struct Dependencies {
        const Pasteboard& pasteboard;
        const Workspace& workspace;
        const UserDefaults& defaults;
        // The windows on screen, for the capture app filter; none counts as no windows.
        const WindowList* windowList = nullptr;
    };

    explicit CaptureIntake(Dependencies dependencies);
    CaptureIntake(const CaptureIntake&) = delete;
    CaptureIntake& operator=(const CaptureIntake&) = delete;

    // MARK: Admission

    // The change as the history takes it, its source filled in from the program that made the
    // copy; nullopt when a rule keeps it out or it is a write of the program's own (whose
    // registration it consumes).
    std::optional<ClipboardChange> admit(const ClipboardChange& change);
    bool isCaptureAllowedForApp(const std::optional<RunningApplication>& app) const;
    bool ignoresPasswordManagerApps() const;
    bool ignoresConcealedCopies() const;
    // Whether the watcher passes over what the clipboard holds without reading it.
    bool skipsUnread(const Pasteboard& pasteboard) const;
    static std::optional<ClipboardSourceApp> captureSourceApp(const std::optional<RunningApplication>& app);
    // The program that made the current copy: the clipboard's owner, else the window in front.
    std::optional<RunningApplication> clipboardSourceApplication() const;

    // MARK: Copied texts

    // The first entry of `entries` whose text is canonically equal to `text`, or -1.
    static qsizetype matchingTextIndex(const QList<ClipboardEntry>& entries, const QString& text);
    // The entry a copied text becomes: a new one, a new one for the text of a tombstone, or the
    // live `match` dated now. Rich text and source absent from the copy are kept from the match.
    static ClipboardEntry capturedText(const QString& text,
                                       const std::optional<ClipboardRichTextMetadata>& richText,
                                       const std::optional<ClipboardSourceApp>& source,
                                       const ClipboardEntry* match, Date now);

    // MARK: The program's own writes

    // Only the program's own writes register here; the admission consumes the registrations.
    ClipboardPasteboardWriter::SuppressionSets suppressionSets() {
        return {m_suppressedFileCapturePaths, m_suppressedFileCaptureFingerprints, m_suppressedTextCaptures};
    }
    // Texts exactly as they will be read back; consumed by the capture of an equal text.
    const QSet<text::CanonicalKey>& suppressedTextCaptures() const { return m_suppressedTextCaptures; }
    // Standardized paths of the latest file write or capture.
    const QSet<QString>& suppressedFileCapturePaths() const { return m_suppressedFileCapturePaths; }
    // Fingerprints of the latest file write or capture.
    const QSet<QString>& suppressedFileCaptureFingerprints() const {
        return m_suppressedFileCaptureFingerprints;
    }
    // The watcher reads a file capture again as a new change: the same files are not a new copy.
    void registerCapturedFiles(const CapturedFilesResult& result);

    // MARK: Refusals

    // What the user is told about a copy the watcher refused, also written to the log.
    static ClipboardToastMessage refusalToast(const ClipboardMonitor::Refusal& refusal);

private:
    const Pasteboard& m_pasteboard;
    const Workspace& m_workspace;
    const UserDefaults& m_defaults;
    const WindowList* m_windowList;
    QSet<QString> m_suppressedFileCapturePaths;
    QSet<QString> m_suppressedFileCaptureFingerprints;
    QSet<text::CanonicalKey> m_suppressedTextCaptures;
};

} // namespace zelko
