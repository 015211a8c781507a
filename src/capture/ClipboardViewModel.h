#pragma once

#include "capture/CaptureIntake.h"
#include "capture/ClipboardChange.h"
#include "capture/ClipboardEntryGroup.h"
#include "capture/ClipboardEntryGrouping.h"
#include "capture/ClipboardFilter.h"
#include "capture/ClipboardHistoryClearEvent.h"
#include "capture/ClipboardMonitor.h"
#include "capture/ClipboardPasteboardWriter.h"
#include "capture/ClipboardSelectionModel.h"
#include "capture/ClipboardToast.h"
#include "capture/CloudPayloadMerge.h"
#include "capture/EntryOpener.h"
#include "capture/EntryPresentationCache.h"
#include "capture/FileCapture.h"
#include "capture/FilteredHistory.h"
#include "capture/FloatingPasteTrigger.h"
#include "capture/HistoryLimits.h"
#include "capture/OwnClipboardWrites.h"
#include "capture/PinOrdering.h"
#include "foundation/Scheduler.h"
#include "foundation/Text.h"
#include "history/ClipboardContentKind.h"
#include "history/ClipboardEntry.h"
#include "history/ClipboardEntryPreview.h"
#include "platform/WindowList.h"
#include "platform/Workspace.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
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
class FloatingPastePresenter;
struct ZelkoCloudPayload;
class HistoryRetention;
class HistoryStoring;
class Pasteboard;
class StoragePaths;
class UserDefaults;

// The single owner of the live clipboard history: the entry list with its tombstones, what the
// popup derives from it, the selection, the suppression sets that keep the program's own
// clipboard writes out of the history, and the per-entry caches. Main thread only.
//
// Every published field announces each assignment through its signal, also when the value did
// not change, followed by `objectWillChange`-style `changed()`.
class ClipboardViewModel : public QObject {
    Q_OBJECT
public:
    using LimitsProvider = std::function<HistoryLimits()>;

    struct Dependencies {
        HistoryStoring& store;
        LimitsProvider limitsProvider;
        Pasteboard& pasteboard;
        Scheduler& scheduler;
        UserDefaults& defaults;
        Workspace& workspace;
        const StoragePaths& storagePaths;
        // The "files" folder of the storage root, where stored file copies live; absent when
        // there is no storage root (then nothing is copied or deleted).
        std::optional<QString> filesDirectory;
        BackgroundRunner& backgroundRunner;
        FloatingPastePresenter* floatingPaste = nullptr;
        // The windows on screen, for the capture app filter; none counts as no windows.
        const WindowList* windowList = nullptr;
        // Where the canonical texts of the history are made ahead of the first search, off the
        // main thread; none leaves them to the search.
        BackgroundRunner* preparationRunner = nullptr;
    };

    // Timing and size constants.
    static constexpr double saveDelay = 1.0;

    explicit ClipboardViewModel(Dependencies dependencies, QObject* parent = nullptr);
    ~ClipboardViewModel() override;
    ClipboardViewModel(const ClipboardViewModel&) = delete;
    ClipboardViewModel& operator=(const ClipboardViewModel&) = delete;

    // MARK: Published state

    const QList<ClipboardEntry>& entries() const { return m_entries; }
    // Rebuilds the filtered list when the new list differs; never re-syncs the selection.
    void setEntries(QList<ClipboardEntry> entries);
    const QString& query() const { return m_filtered.query(); }
    void setQuery(const QString& query);
    const QSet<ClipboardContentKind>& selectedContentKinds() const { return m_filtered.contentKinds(); }
    void setSelectedContentKinds(const QSet<ClipboardContentKind>& kinds);
    const QList<ClipboardEntry>& filteredEntries() const { return m_filtered.entries(); }
    // All groups of the shown result, formed when first read after a refresh: the groups need
    // the kind of every shown entry, and the list forms them from the top only as far as it
    // shows (`formGroupsCovering`); what needs them all (tests, rare actions) reads these.
    const QList<ClipboardEntryGroup>& pinnedGroups() const { return m_filtered.pinnedGroups(); }
    const QList<ClipboardEntryGroup>& regularGroups() const { return m_filtered.regularGroups(); }
    // Forms the groups in display order (pinned, then regular) until they hold at least `count`
    // entries, or all. Groups once formed are final: the formed ones are the first of
    // `pinnedGroups` and `regularGroups`.
    void formGroupsCovering(qsizetype count) const { m_filtered.formGroupsCovering(count); }
    // The groups formed so far, without forming more.
    const QList<ClipboardEntryGroup>& formedPinnedGroups() const { return m_filtered.formedPinnedGroups(); }
    const QList<ClipboardEntryGroup>& formedRegularGroups() const { return m_filtered.formedRegularGroups(); }
    // How many shown entries the formed groups hold.
    qsizetype formedEntryCount() const { return m_filtered.formedEntryCount(); }
    // Whether every group of the shown result is formed.
    bool hasFormedGroups() const { return m_filtered.hasFormedGroups(); }
    // Makes ahead, off the main thread, the canonical texts that a search compares; the popup
    // asks when it is first shown. A search before they are done makes those it reads.
    void prepareSearch() { m_filtered.prepareSearch(); }
    // The searches kept for taking typed characters back: a long history's lists, worth dropping
    // once the popup has closed.
    void forgetKeptSearches() { m_filtered.forgetKeptSearches(); }
    bool hasKeptSearches() const { return m_filtered.hasKeptSearches(); }
    const QHash<QUuid, int>& numberShortcutPositions() const { return m_filtered.numberShortcutPositions(); }
    int interactionResetCount() const { return m_interactionResetCount; }
    const std::optional<ClipboardHistoryClearEvent>& historyClearEvent() const { return m_historyClearEvent; }
    bool isRestoringStoredHistory() const { return m_isRestoringStoredHistory; }

    // MARK: Suppression of the program's own clipboard writes (held by CaptureIntake)

    const QSet<text::CanonicalKey>& suppressedTextCaptures() const {
        return m_intake.suppressedTextCaptures();
    }
    const QSet<QString>& suppressedFileCapturePaths() const { return m_intake.suppressedFileCapturePaths(); }
    const QSet<QString>& suppressedFileCaptureFingerprints() const {
        return m_intake.suppressedFileCaptureFingerprints();
    }

    // MARK: Lifecycle and saving

    const ClipboardMonitor& monitor() const { return *m_monitor; }
    // (Re)starts the watcher with the standard interval and this model's change handler.
    void startMonitor();
    void stopMonitor() { m_monitor->stop(); }
    // Enforces the limits now and saves 1.0 s later, replacing a pending save.
    void scheduleSave();
    // Cancels a pending save (quitting saves directly).
    void cancelPendingSave();
    // Enforces the limits and saves at once (quitting).
    void saveNow();
    void clearHistory(bool includingPinned);
    void markEntriesDeleted(const QSet<QUuid>& ids, Date date);
    void deleteEntry(const ClipboardEntry& entry);
    void adoptRestoredHistory(const QList<ClipboardEntry>& entries);
    int activeEntryCount() const;

    // MARK: Limits and expiry (decided by HistoryRetention)

    void enforceHistoryLimits();
    // `lifetimeSeconds` absent clears the expiry.
    void setExpiration(const QUuid& id, std::optional<double> lifetimeSeconds);
    bool hasPendingExpirationTask() const;

    // MARK: Capture (what a change becomes is decided by CaptureIntake)

    void handleClipboardChange(const ClipboardChange& change);
    void insertCapturedText(const QString& text, const std::optional<ClipboardRichTextMetadata>& richText,
                            const std::optional<ClipboardSourceApp>& source);

    // MARK: Files and images (made and stored by FileCapture)

    // The file the entry can be served from now: its stored copy, else the file at originalPath.
    std::optional<QUrl> fileURL(const ClipboardEntry& entry) const { return m_files.fileURL(entry); }

    // MARK: Pins and edits

    void togglePin(const QUuid& id);
    void togglePinForSelection();
    int pinnedEntryCount() const;
    void setPinned(const QList<QUuid>& ids, bool pinned);
    void moveEntriesToTop(const QList<QUuid>& ids, bool save);
    // What an edit makes of the entry is decided by EntryEdits.
    void setContentKind(ClipboardContentKind kind, const QUuid& id);
    // Declared, else cached, else classified (and cached).
    ClipboardContentKind contentKind(const ClipboardEntry& entry) {
        return m_presentation.contentKind(entry);
    }
    void updateEntryText(const QUuid& id, const QString& newText);

    // MARK: Previews and link targets

    ClipboardEntryPreview entryPreview(const ClipboardEntry& entry) {
        return m_presentation.entryPreview(entry);
    }
    // The thumbnail of an image entry, at most `maxPixelSize` on its longer side; cached per
    // size (the card and popover sizes have caches of their own).
    std::optional<QImage> imagePreview(const ClipboardEntry& entry, int maxPixelSize);
    std::optional<QUrl> linkURL(const ClipboardEntry& entry) { return m_presentation.linkURL(entry); }
    // Hands an entry's link or file to the desktop.
    EntryOpener& opener() { return m_opener; }
    // After the interface language changed: previews hold localized words.
    void applyLanguageChange();

    // MARK: Cloud items

    // Folds one item from another device into the history; true when the history changed.
    bool applyCloudPayload(const ZelkoCloudPayload& payload);
    // Records the name under which a synced entry's file now lies in the files folder.
    void markFileDownloaded(const QUuid& id, const QString& fileName);
    static ClipboardSourceApp cloudSourceApp(const ZelkoCloudPayload& payload) {
        return CloudPayloadMerge::sourceApp(payload);
    }
    static QString cloudSourceName(const ZelkoCloudPayload& payload) {
        return CloudPayloadMerge::sourceName(payload);
    }

    // MARK: Toasts

    ClipboardToast& toast() { return *m_toast; }
    const ClipboardToast& toast() const { return *m_toast; }

    // MARK: Floating Paste (opened for new copies)

    FloatingPasteTrigger& floatingPaste() { return m_floatingPaste; }

    // MARK: Filtering and search

    void refreshFilteredEntries() { m_filtered.refresh(); }
    QList<ClipboardEntry> displayedEntries() const { return m_filtered.displayedEntries(); }
    QList<ClipboardEntry> pinnedFilteredEntries() const { return m_filtered.pinnedEntries(); }
    void toggleContentKindFilter(ClipboardContentKind kind);

    // MARK: Selection (over the filtered entries; its assignments also announce `changed()`)

    ClipboardSelectionModel& selection() { return *m_selection; }
    const ClipboardSelectionModel& selection() const { return *m_selection; }

    // MARK: Writing to the clipboard (every write of the program's own goes through these)

    OwnClipboardWrites& ownWrites() { return *m_ownWrites; }

    // MARK: What the clipboard holds now

    // The history entry that is on the clipboard now, for Smart Paste to paste back.
    std::optional<ClipboardEntry> entryMatchingPasteboard() const;
    // The text on the clipboard as last read; never waits for its owner.
    std::optional<QString> clipboardText() const;

Q_SIGNALS:
    void entriesChanged();
    void queryChanged();
    void selectedContentKindsChanged();
    void filteredEntriesChanged();
    void pinnedGroupsChanged();
    void regularGroupsChanged();
    void interactionResetCountChanged();
    void historyClearEventChanged();
    // Live entries that the limits removed; never empty.
    void retentionRemovals(const QList<ClipboardEntry>& removed);
    // Any published field was assigned.
    void changed();

private:
    void publishEntries(QList<ClipboardEntry> entries);
    QList<ClipboardEntry> entriesToClear(bool includingPinned) const;
    // Tombstones the live entries `ids` and deletes their stored file copies.
    void deleteEntries(const QSet<QUuid>& ids, Date date);
    // Captures the files in the background; the latest capture's entries join the history.
    void processCapturedFiles(const QList<QUrl>& urls, const std::optional<ClipboardSourceApp>& source,
                              const QHash<QString, QString>& fingerprints);
    void applyCapturedFiles(const CapturedFilesResult& result);
    // Pins all of them when one is unpinned, else unpins them; refused with a toast at the cap.
    void togglePins(const QList<ClipboardEntry>& targets);
    void showPinLimitToast(qint64 cap);
    void finishPinChange();
    void moveEntryToTop(int index, const ClipboardEntry& entry);
    void finishCloudChange();
    void publishRetentionRemovals(const QList<ClipboardEntry>& removed);
    void removeExpiredEntries(Date now);
    // A change of the retention settings applies at once and is saved like any other change.
    void applyRetentionSettings();
    // Deletes the stored copies of the entries, and the copied images they alone referred to.
    void deleteStoredFileCopies(const QList<ClipboardEntry>& entries);
    void observeHistoryRecovery();
    HistoryLimits currentLimits() const;

    // Published
    QList<ClipboardEntry> m_entries;
    EntryPresentationCache m_presentation;
    FilteredHistory m_filtered;
    int m_interactionResetCount = 0;
    std::optional<ClipboardHistoryClearEvent> m_historyClearEvent;

    // Plain state
    std::optional<TimerId> m_saveWorkItem;
    ClipboardToast* m_toast = nullptr;
    bool m_isRestoringStoredHistory = false;
    std::unique_ptr<ClipboardMonitor> m_monitor;
    HistoryStoring& m_store;
    LimitsProvider m_limitsProvider;
    PinOrdering m_pins;
    ClipboardSelectionModel* m_selection = nullptr;

    Pasteboard& m_pasteboard;
    Scheduler& m_scheduler;
    UserDefaults& m_defaults;
    BackgroundRunner& m_backgroundRunner;
    FloatingPasteTrigger m_floatingPaste;
    FileCapture m_files;
    EntryOpener m_opener;
    CaptureIntake m_intake;
    std::unique_ptr<OwnClipboardWrites> m_ownWrites;
    std::unique_ptr<HistoryRetention> m_retention;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace zelko
