/*
 * Turns clipboard changes, edits, pins, deletions and limits into new versions of one entry list,
 * then publishes them. A captured change passes m_intake, becomes an entry and reaches m_entries
 * through setEntries or publishEntries, which emit their signals and then refresh m_filtered.
 * Neither of them repairs the selection or saves, so the calling operation follows up with
 * syncSelectionWithVisibleEntries and scheduleSave where it needs them. Deleted entries stay in
 * the list as tombstones until pruning drops them. Callbacks that may run late hold a weak pointer
 * to m_alive and do nothing once it has expired.
 */
#include "capture/ClipboardViewModel.h"

#include "capture/BackgroundRunner.h"
#include "capture/ClipboardFilter.h"
#include "capture/EntryEdits.h"
#include "capture/HistoryRetention.h"
#include "capture/PinOrdering.h"
#include "capture/SmartPasteCandidates.h"
#include "foundation/AppLocaleState.h"
#include "foundation/Log.h"
#include "history/ClipboardExclusionRules.h"
#include "history/HistoryStoring.h"
#include "platform/Pasteboard.h"
#include "platform/StoragePaths.h"
#include "platform/UserDefaults.h"

#include <algorithm>

namespace zelko {

namespace {

bool entryListsEqual(const QList<ClipboardEntry>& a, const QList<ClipboardEntry>& b) {
    return a == b;
}

} // namespace

// MARK: Creation

ClipboardViewModel::ClipboardViewModel(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_filtered(m_entries, m_presentation, dependencies.preparationRunner,
                                  [this] {
                                      Q_EMIT filteredEntriesChanged();
                                      Q_EMIT pinnedGroupsChanged();
                                      Q_EMIT regularGroupsChanged();
                                      Q_EMIT changed();
                                  }),
      m_store(dependencies.store), m_limitsProvider(std::move(dependencies.limitsProvider)),
      m_pasteboard(dependencies.pasteboard), m_scheduler(dependencies.scheduler),
      m_defaults(dependencies.defaults), m_backgroundRunner(dependencies.backgroundRunner),
      m_floatingPaste({.clock = dependencies.scheduler.clock(),
                       .defaults = dependencies.defaults,
                       .workspace = dependencies.workspace,
                       .presenter = dependencies.floatingPaste}),
      m_files({.storagePaths = dependencies.storagePaths,
               .filesDirectory = std::move(dependencies.filesDirectory),
               .backgroundRunner = dependencies.backgroundRunner}),
      m_opener({.workspace = dependencies.workspace,
                .fileURL = [this](const ClipboardEntry& entry) { return m_files.fileURL(entry); },
                .linkURL = [this](const ClipboardEntry& entry) { return m_presentation.linkURL(entry); }}),
      m_intake({.pasteboard = dependencies.pasteboard,
                .workspace = dependencies.workspace,
                .defaults = dependencies.defaults,
                .windowList = dependencies.windowList}) {
    assertMainThread();
    // Toast and selection are raw pointers owned through their QObject parent, so nothing here
    // deletes them. Both must exist before the monitor starts, because captures and refusals use
    // them.
    m_toast = new ClipboardToast(m_scheduler, this);
    // The selection holds no list or cap of its own: it asks through these callbacks, so it works
    // on the current filter result and the current limits.
    m_selection = new ClipboardSelectionModel(
        [this]() -> const QList<ClipboardEntry>& { return m_filtered.entries(); },
        [this]() -> std::optional<qsizetype> { return currentLimits().maxMultiSelect; }, this);
    connect(m_selection, &ClipboardSelectionModel::selectedEntryIDsAssigned, this,
            &ClipboardViewModel::changed);
    // The watcher remembers the current change count, so what the clipboard holds now is not
    // captured.
    m_monitor = std::make_unique<ClipboardMonitor>(
        m_pasteboard, m_scheduler, dependencies.storagePaths.cacheDirectory(),
        [this](const Pasteboard& pasteboard) { return m_intake.skipsUnread(pasteboard); });
    // The monitor shares the cancellation flag of m_files, so the one assignment in the destructor
    // reaches the work of both.
    m_monitor->setImageRunner(&m_backgroundRunner, m_files.cancellation());
    // Made after the monitor because it is bound to *m_monitor. It restarts watching through
    // startMonitor, which installs the same change handler again.
    m_ownWrites = std::make_unique<OwnClipboardWrites>(
        ClipboardPasteboardWriter(
            m_pasteboard, m_intake.suppressionSets(),
            [this](const ClipboardEntry& entry, QSet<QString>& usedNames) {
                return m_files.pasteboardFileURL(entry, usedNames);
            },
            [this] { return m_files.filesDirectory(); }),
        OwnClipboardWrites::Dependencies{
            .watcher = *m_monitor, .scheduler = m_scheduler, .restartWatcher = [this] { startMonitor(); }});
    m_monitor->setRefusalHandler([this](const ClipboardMonitor::Refusal& refusal) {
        m_toast->show(CaptureIntake::refusalToast(refusal));
    });

    const QList<ClipboardEntry> loaded = m_store.loadEntries();
    // Silent: nothing is reported and no stored copy is deleted.
    const QList<ClipboardEntry> pruned =
        HistoryRetention::prunedEntries(loaded, m_scheduler.now(), currentLimits());
    // A list that is not empty refreshes as it is set; an empty one is published here.
    setEntries(pruned);
    if (pruned.isEmpty())
        refreshFilteredEntries();
    // Done before the monitor starts, while no capture of this run can have an image waiting for
    // its entry.
    m_files.removeUnneededCapturedImages(m_entries);
    // Written at once, without the delay of scheduleSave, and skipped when pruning left the loaded
    // list as it was.
    if (!entryListsEqual(pruned, loaded))
        m_store.save(pruned);
    qCInfo(lcCapture, "History view model started with %lld entries", static_cast<long long>(pruned.size()));

    // Started after the history is in place, so the first captured text is already matched against
    // the loaded entries.
    startMonitor();
    m_retention = std::make_unique<HistoryRetention>(
        m_scheduler, m_defaults,
        HistoryRetention::Actions{.enforceLimits = [this] { enforceHistoryLimits(); },
                                  .settingsChanged = [this] { applyRetentionSettings(); },
                                  .removeExpired = [this](Date now) { removeExpiredEntries(now); }});
    m_retention->startPruneTask();
    m_retention->scheduleExpiry(m_entries);
    // Connected last because adoptRestoredHistory uses m_retention, which has to exist by then.
    observeHistoryRecovery();
}

ClipboardViewModel::~ClipboardViewModel() {
    *m_alive = false;
    *m_files.cancellation() = true;
    // A pending save is dropped here, not carried out. Whoever needs the last changes on disk
    // calls saveNow before destroying the model.
    cancelPendingSave();
    // Members are destroyed in reverse order of declaration, so without this reset the monitor
    // would outlive m_intake and m_files, which its callbacks use.
    m_monitor.reset();
}

void ClipboardViewModel::startMonitor() {
    // m_alive is the last member declared and therefore the first destroyed, so the weak pointer
    // expires before the other members go. Keep it last in the class.
    std::weak_ptr<bool> alive = m_alive;
    m_monitor->start(
        [this, alive](const ClipboardChange& change) {
            if (alive.expired())
                return;
            handleClipboardChange(change);
        },
        ClipboardMonitor::pollInterval);
}

void ClipboardViewModel::observeHistoryRecovery() {
    // Passing this as the context ends the connection together with the model, so the handler
    // needs no check of m_alive.
    connect(&m_store, &HistoryStoring::didRecoverEntries, this,
            [this](const QList<ClipboardEntry>& entries) { adoptRestoredHistory(entries); });
}

void ClipboardViewModel::applyRetentionSettings() {
    // enforceHistoryLimits neither saves nor returns a result, so the sizes are compared. With 120
    // entries cut to 100 a save is scheduled; with 100 before and after, none is.
    const qsizetype before = m_entries.size();
    enforceHistoryLimits();
    if (m_entries.size() != before)
        scheduleSave();
}

// Asked anew at each call, with nothing cached, so a changed setting counts from the next use on.
// Without a provider the default HistoryLimits apply.
HistoryLimits ClipboardViewModel::currentLimits() const {
    return m_limitsProvider ? m_limitsProvider() : HistoryLimits{};
}

// MARK: Published setters

void ClipboardViewModel::setEntries(QList<ClipboardEntry> entries) {
    // Compared before the move, which overwrites the old list. The signals go out for an equal
    // list too, but the filter is then left alone.
    const bool differs = !entryListsEqual(entries, m_entries);
    m_entries = std::move(entries);
    // Listeners run before the filtered result is refreshed. Code that needs the new filtered list
    // should wait for filteredEntriesChanged instead.
    Q_EMIT entriesChanged();
    Q_EMIT changed();
    if (differs)
        m_filtered.refreshChangedHistory();
}

// Both callers have already moved the old list out of m_entries, so there is nothing left to
// compare with, and the filter is refreshed unconditionally.
void ClipboardViewModel::publishEntries(QList<ClipboardEntry> entries) {
    // For callers that know the list changed: no comparison with the old one.
    m_entries = std::move(entries);
    Q_EMIT entriesChanged();
    Q_EMIT changed();
    m_filtered.refreshChangedHistory();
}

void ClipboardViewModel::setQuery(const QString& query) {
    // Taken before the assignment, since afterwards the old query is gone. Setting the same query
    // again still signals but costs no search.
    const bool differs = query != m_filtered.query();
    m_filtered.setQuery(query);
    Q_EMIT queryChanged();
    Q_EMIT changed();
    if (differs) {
        m_filtered.refreshForQuery();
        // Has to follow the refresh: the selection reads the filtered entries through its callback
        // and would otherwise be repaired against the old result.
        m_selection->syncSelectionWithVisibleEntries();
    }
}

void ClipboardViewModel::setSelectedContentKinds(const QSet<ClipboardContentKind>& kinds) {
    const bool differs = kinds != m_filtered.contentKinds();
    m_filtered.setContentKinds(kinds);
    Q_EMIT selectedContentKindsChanged();
    Q_EMIT changed();
    if (differs) {
        refreshFilteredEntries();
        m_selection->syncSelectionWithVisibleEntries();
    }
}

// MARK: Saving

void ClipboardViewModel::scheduleSave() {
    // Each call restarts the delay, so a burst ends in one save. With calls at 0, 0.4 and 0.8
    // seconds, the list is written at about 1.8 seconds.
    cancelPendingSave();
    // This does not call back into scheduleSave, so the two cannot recurse. Limits thus apply as
    // soon as a change is made, not when it is written.
    enforceHistoryLimits();
    std::weak_ptr<bool> alive = m_alive;
    m_saveWorkItem = m_scheduler.schedule(saveDelay, [this, alive] {
        if (alive.expired())
            return;
        // The timer has fired, so its id must not be cancelled later. The list is read now and
        // includes changes made since the save was scheduled.
        m_saveWorkItem.reset();
        m_store.save(m_entries);
    });
}

void ClipboardViewModel::cancelPendingSave() {
    if (m_saveWorkItem)
        m_scheduler.cancel(*m_saveWorkItem);
    m_saveWorkItem.reset();
}

void ClipboardViewModel::saveNow() {
    // Otherwise the pending timer would write the list a second time.
    cancelPendingSave();
    enforceHistoryLimits();
    m_store.save(m_entries);
}

// MARK: Clearing and deleting

QList<ClipboardEntry> ClipboardViewModel::entriesToClear(bool includingPinned) const {
    QList<ClipboardEntry> result;
    for (const ClipboardEntry& entry : m_entries) {
        if (!entry.isDeleted() && (includingPinned || !entry.isPinned()))
            result.append(entry);
    }
    return result;
}

void ClipboardViewModel::clearHistory(bool includingPinned) {
    QSet<QUuid> ids;
    for (const ClipboardEntry& entry : entriesToClear(includingPinned))
        ids.insert(entry.id());
    deleteEntries(ids, m_scheduler.now());
    // Published even when nothing was cleared, then with an empty set of ids. The fresh id lets
    // observers tell two clears apart when their sets are equal.
    m_historyClearEvent = ClipboardHistoryClearEvent{QUuid::createUuid(), ids};
    Q_EMIT historyClearEventChanged();
    Q_EMIT changed();
    m_selection->clearSelection();
    scheduleSave();
}

void ClipboardViewModel::deleteEntries(const QSet<QUuid>& ids, Date date) {
    // Collected before the entries are marked: once they are tombstones, the isDeleted test would
    // pass over them and their stored copies would stay on disk.
    QList<ClipboardEntry> files;
    for (const ClipboardEntry& entry : m_entries) {
        if (ids.contains(entry.id()) && entry.isFileEntry() && !entry.isDeleted())
            files.append(entry);
    }
    deleteStoredFileCopies(files);
    markEntriesDeleted(ids, date);
}

void ClipboardViewModel::markEntriesDeleted(const QSet<QUuid>& ids, Date date) {
    if (ids.isEmpty())
        return;
    // Changes a copy so that setEntries can still compare it with the old list. This method
    // touches no files, selection or save; its callers see to those.
    QList<ClipboardEntry> updated = m_entries;
    for (ClipboardEntry& entry : updated) {
        // An entry that is already a tombstone keeps its first deletion date, so deleting it again
        // does not alter it.
        if (ids.contains(entry.id()) && !entry.isDeleted()) {
            entry.setDeletedAt(date);
            entry.setUpdatedAt(date);
            entry.setIsPinned(false);
        }
    }
    setEntries(std::move(updated));
}

void ClipboardViewModel::deleteEntry(const ClipboardEntry& entry) {
    if (entry.isFileEntry())
        deleteStoredFileCopies({entry});
    markEntriesDeleted({entry.id()}, m_scheduler.now());
    m_selection->syncSelectionWithVisibleEntries();
    scheduleSave();
}

void ClipboardViewModel::adoptRestoredHistory(const QList<ClipboardEntry>& entries) {
    // The flag is set just for the signals emitted inside setEntries, letting directly connected
    // listeners tell a restore from an edit. A queued listener runs later and finds it false.
    m_isRestoringStoredHistory = true;
    // The restored list replaces the current one and is not merged with it. What pruning drops
    // here is not announced through retentionRemovals.
    setEntries(HistoryRetention::prunedEntries(entries, m_scheduler.now(), currentLimits()));
    m_isRestoringStoredHistory = false;
    m_filtered.historyReplaced();
    m_selection->syncSelectionWithVisibleEntries();
    scheduleSave();
    m_retention->scheduleExpiry(m_entries);
}

int ClipboardViewModel::activeEntryCount() const {
    return static_cast<int>(std::count_if(m_entries.begin(), m_entries.end(),
                                          [](const ClipboardEntry& e) { return !e.isDeleted(); }));
}

// MARK: Limits and expiry

void ClipboardViewModel::enforceHistoryLimits() {
    const HistoryLimits limits = currentLimits();
    // Most calls come from operations that may not have exceeded a limit, so an unchanged list
    // ends here with no signals, file deletions or selection repair.
    if (!HistoryRetention::pruningChanges(m_entries, m_scheduler.now(), limits))
        return;
    QList<ClipboardEntry> pruned = HistoryRetention::prunedEntries(m_entries, m_scheduler.now(), limits);
    if (entryListsEqual(pruned, m_entries))
        return;
    // Needs both lists, so it has to come before setEntries replaces the old one.
    const QList<ClipboardEntry> removed = HistoryRetention::removedEntries(m_entries, pruned);
    deleteStoredFileCopies(removed);
    setEntries(std::move(pruned));
    m_selection->syncSelectionWithVisibleEntries();
    // Announced last, so receivers find the list and the selection already up to date. Saving is
    // left to the caller.
    publishRetentionRemovals(removed);
}

void ClipboardViewModel::publishRetentionRemovals(const QList<ClipboardEntry>& removed) {
    QList<ClipboardEntry> live;
    for (const ClipboardEntry& entry : removed) {
        // Dropping a tombstone removes nothing that was still live. If three entries go and one
        // was a tombstone, two are reported; if all were tombstones, no signal is sent.
        if (!entry.isDeleted())
            live.append(entry);
    }
    if (!live.isEmpty()) {
        qCInfo(lcCapture, "Limits removed %lld entries", static_cast<long long>(live.size()));
        Q_EMIT retentionRemovals(live);
    }
}

void ClipboardViewModel::setExpiration(const QUuid& id, std::optional<double> lifetimeSeconds) {
    const auto it = std::find_if(m_entries.begin(), m_entries.end(),
                                 [&id](const ClipboardEntry& e) { return e.id() == id; });
    if (it == m_entries.end() || it->isDeleted())
        return;
    // The iterator points into m_entries, which setEntries replaces, so the position is kept
    // instead.
    const qsizetype index = it - m_entries.begin();
    const Date now = m_scheduler.now();
    QList<ClipboardEntry> updated = m_entries;
    // The lifetime counts from now, not from the creation of the entry: 3600 makes it expire one
    // hour after this call.
    updated[index].setExpiresAt(lifetimeSeconds ? std::optional<Date>(now + *lifetimeSeconds) : std::nullopt);
    // Published twice, first with the new expiry and then with the new update date, so
    // entriesChanged fires two times per call. The first call passes a copy because the list is
    // still needed.
    setEntries(updated);
    updated[index].setUpdatedAt(now);
    setEntries(std::move(updated));
    scheduleSave();
    // Has to follow the last setEntries, so that the timer is set from the new expiry date.
    m_retention->scheduleExpiry(m_entries);
}

bool ClipboardViewModel::hasPendingExpirationTask() const {
    return m_retention->hasPendingExpiry();
}

void ClipboardViewModel::removeExpiredEntries(Date now) {
    const QList<ClipboardEntry> expired = HistoryRetention::expiredEntries(m_entries, now);
    if (!expired.isEmpty()) {
        QSet<QUuid> ids;
        for (const ClipboardEntry& entry : expired)
            ids.insert(entry.id());
        // Uses the same moment that decided the expiry as the deletion date. Expired entries
        // become tombstones and are not reported through retentionRemovals.
        deleteEntries(ids, now);
        m_selection->syncSelectionWithVisibleEntries();
        scheduleSave();
    }
    // Runs also when nothing was due, because entries with a later expiry still need their timer.
    m_retention->scheduleExpiry(m_entries);
}

// MARK: Capture

void ClipboardViewModel::handleClipboardChange(const ClipboardChange& change) {
    // An empty result means the change is to be ignored. Otherwise the admitted value is used from
    // here on, not the original change.
    const auto admitted = m_intake.admit(change);
    if (!admitted)
        return;
    if (const auto* text = std::get_if<ClipboardTextChange>(&*admitted)) {
        insertCapturedText(text->text, text->richText, text->sourceApp);
    } else if (const auto* files = std::get_if<ClipboardFilesChange>(&*admitted)) {
        processCapturedFiles(files->urls, files->sourceApp, {});
    } else if (const auto* image = std::get_if<ClipboardImageFileChange>(&*admitted)) {
        // An image arrives as one file whose fingerprint is already known. It is passed on under
        // the standardized path, while plain file captures come with an empty map.
        processCapturedFiles({image->url}, image->sourceApp,
                             {{FileCapture::standardizedPath(image->url), image->fingerprint}});
    }
}

void ClipboardViewModel::insertCapturedText(const QString& text,
                                            const std::optional<ClipboardRichTextMetadata>& richText,
                                            const std::optional<ClipboardSourceApp>& source) {
    const qsizetype matchIndex = CaptureIntake::matchingTextIndex(m_entries, text);
    // std::as_const picks the const operator[]; the other one would detach the list and copy all
    // of it if it is shared at that moment.
    const ClipboardEntry* match = matchIndex < 0 ? nullptr : &std::as_const(m_entries)[matchIndex];
    // Built while match still points into m_entries, and held as a value of its own, so it stays
    // valid when the list is moved below.
    const ClipboardEntry captured =
        CaptureIntake::capturedText(text, richText, source, match, m_scheduler.now());
    if (!match) {
        // The history can be large: the list is moved, not copied, and a new entry always
        // changes it.
        QList<ClipboardEntry> updated = std::move(m_entries);
        // Leaves a defined empty list behind until publishEntries sets the new one.
        m_entries = {};
        updated.insert(PinOrdering::insertionIndex(captured, updated), captured);
        publishEntries(std::move(updated));
    } else if (match->isPinned() && !match->isDeleted()) {
        // A live pinned match is replaced where it stands, so copying its text again does not
        // change the order of the pins.
        QList<ClipboardEntry> updated = m_entries;
        updated[matchIndex] = captured;
        setEntries(std::move(updated));
    } else {
        // Takes unpinned matches and tombstones, so text that was deleted and is copied again
        // replaces its tombstone instead of standing beside it. The call moves the list away, so
        // match must not be read after it.
        moveEntryToTop(static_cast<int>(matchIndex), captured);
    }
    m_floatingPaste.presentIfNeeded({captured});
    enforceHistoryLimits();
    // Needed although enforceHistoryLimits repairs the selection too, since that happens there
    // only when something was pruned.
    m_selection->syncSelectionWithVisibleEntries();
    scheduleSave();
}

// MARK: Files and images

void ClipboardViewModel::processCapturedFiles(const QList<QUrl>& urls,
                                              const std::optional<ClipboardSourceApp>& source,
                                              const QHash<QString, QString>& fingerprints) {
    // The result may arrive after the model is gone, so the callback checks this before it touches
    // any member.
    std::weak_ptr<bool> alive = m_alive;
    m_files.capture(urls, source, fingerprints, m_entries, loadExclusionRules(m_defaults), m_scheduler.now(),
                    [this, alive](const CapturedFilesResult& result) {
                        if (alive.expired())
                            return;
                        applyCapturedFiles(result);
                        // The latest capture has ended, so no copied image is still waiting for
                        // its entry.
                        m_files.removeUnneededCapturedImages(m_entries);
                    });
}

void ClipboardViewModel::applyCapturedFiles(const CapturedFilesResult& result) {
    // The history may have changed while the files were processed, so the result is combined with
    // the list as it is now, not as it was when the capture began.
    auto updated = m_files.carriedOver(m_entries, result);
    if (!updated)
        return;
    // Copied out before the list is moved into setEntries, because the floating paste needs these
    // entries at the end.
    QList<ClipboardEntry> captured;
    const QSet<QUuid> ids(result.entryIDs.begin(), result.entryIDs.end());
    for (const ClipboardEntry& entry : *updated) {
        if (ids.contains(entry.id()))
            captured.append(entry);
    }
    setEntries(std::move(*updated));
    m_intake.registerCapturedFiles(result);
    enforceHistoryLimits();
    m_selection->syncSelectionWithVisibleEntries();
    scheduleSave();
    m_floatingPaste.presentIfNeeded(captured);
}

void ClipboardViewModel::deleteStoredFileCopies(const QList<ClipboardEntry>& entries) {
    // The whole history goes along because a copied image may be deleted only when no other entry
    // refers to it.
    m_files.deleteStoredFileCopies(entries, m_entries);
}

// MARK: Pins

int ClipboardViewModel::pinnedEntryCount() const {
    return static_cast<int>(PinOrdering::pinnedCount(m_entries));
}

void ClipboardViewModel::togglePin(const QUuid& id) {
    const auto it = std::find_if(m_entries.begin(), m_entries.end(),
                                 [&id](const ClipboardEntry& e) { return e.id() == id; });
    // An unknown id is ignored. The braces copy the entry, so it stays valid while the list is
    // being replaced.
    if (it != m_entries.end())
        togglePins({*it});
}

void ClipboardViewModel::togglePinForSelection() {
    // With nothing visible selected this is the first visible entry, so the shortcut then toggles
    // that one. With no visible entries the list is empty and nothing happens.
    togglePins(m_selection->orderedSelectedEntries());
}

void ClipboardViewModel::togglePins(const QList<ClipboardEntry>& targets) {
    if (targets.isEmpty())
        return;
    const std::optional<qint64> cap = currentLimits().maxPinned;
    // One pinned and two unpinned targets give true, and all three end up pinned. Three pinned
    // targets give false.
    const std::optional<bool> pin = PinOrdering::toggledPin(targets, pinnedEntryCount(), cap);
    if (!pin) {
        // An empty result has to mean that a cap refused the pins, since *cap is read here without
        // a further check.
        showPinLimitToast(*cap);
        return;
    }
    QList<QUuid> ids;
    for (const ClipboardEntry& entry : targets)
        ids.append(entry.id());
    setPinned(ids, *pin);
    finishPinChange();
}

void ClipboardViewModel::showPinLimitToast(qint64 cap) {
    // The number is filled in after the translation is looked up, so the key is the same for every
    // cap.
    const QString text =
        appLocalizedString(
            QStringLiteral("You already reached the limit of %1 pinned items. Remove one to pin another."))
            .arg(cap);
    m_toast->show(ClipboardToastMessage{QUuid::createUuid(), text, ClipboardToastMessage::Style::warning});
}

// Changes just the pins. Resetting the selection and saving belong to finishPinChange, which
// togglePins calls afterwards.
void ClipboardViewModel::setPinned(const QList<QUuid>& ids, bool pinned) {
    auto updated = m_pins.withPins(m_entries, QSet<QUuid>(ids.begin(), ids.end()), pinned,
                                   currentLimits().maxPinned, m_scheduler.now());
    if (updated)
        setEntries(std::move(*updated));
}

void ClipboardViewModel::finishPinChange() {
    m_selection->clearSelection();
    m_selection->syncSelectionWithVisibleEntries();
    // The growing count gives observers a new value after each pin change, even when the selection
    // looks the same as before.
    ++m_interactionResetCount;
    Q_EMIT interactionResetCountChanged();
    Q_EMIT changed();
    std::weak_ptr<bool> alive = m_alive;
    // Repeats the reset when the posted call runs, which undoes a selection made in the meantime
    // by a reaction to the signals above.
    m_scheduler.post([this, alive] {
        if (alive.expired())
            return;
        m_selection->clearSelection();
        m_selection->syncSelectionWithVisibleEntries();
    });
    scheduleSave();
}

// The entry must not be a reference into m_entries, because the removal would shift or destroy
// what it refers to.
void ClipboardViewModel::moveEntryToTop(int index, const ClipboardEntry& entry) {
    QList<ClipboardEntry> updated = std::move(m_entries);
    m_entries = {};
    // An index outside the list, such as -1, removes nothing, and the entry is simply inserted.
    if (index >= 0 && index < updated.size())
        updated.removeAt(index);
    // The place is looked up after the removal. For A, B, C and index 2, it is sought among A and
    // B, so the old copy cannot shift it.
    updated.insert(PinOrdering::insertionIndex(entry, updated), entry);
    publishEntries(std::move(updated));
}

void ClipboardViewModel::moveEntriesToTop(const QList<QUuid>& ids, bool save) {
    auto moved = PinOrdering::movedToTop(m_entries, QSet<QUuid>(ids.begin(), ids.end()));
    if (!moved)
        return;
    setEntries(std::move(*moved));
    // With save false the new order stays in memory until the caller or a later change saves it.
    if (save)
        scheduleSave();
}

// MARK: Edits

void ClipboardViewModel::updateEntryText(const QUuid& id, const QString& newText) {
    auto updated = EntryEdits::withText(m_entries, id, newText, m_scheduler.now());
    if (!updated)
        return;
    // Before the new entries are published: their readers must not get the old text's preview.
    m_presentation.forgetText(id);
    setEntries(std::move(*updated));
    refreshFilteredEntries();
    scheduleSave();
}

void ClipboardViewModel::setContentKind(ClipboardContentKind kind, const QUuid& id) {
    auto updated =
        EntryEdits::withContentKind(m_entries, id, kind, m_presentation.kindOf(), m_scheduler.now());
    if (!updated)
        return;
    // Forgotten before setEntries, whose signals and filter refresh may ask for the kind and would
    // otherwise get the cached old one.
    m_presentation.forgetKind(id);
    setEntries(std::move(*updated));
    scheduleSave();
}

// MARK: Previews and link targets

std::optional<QImage> ClipboardViewModel::imagePreview(const ClipboardEntry& entry, int maxPixelSize) {
    if (!entry.fileMetadata() || !entry.fileMetadata()->isImage)
        return std::nullopt;
    // A file that is gone has no thumbnail, even a cached one.
    const auto location = fileURL(entry);
    if (!location)
        return std::nullopt;
    return m_presentation.imagePreview(entry, location->toLocalFile(), maxPixelSize);
}

void ClipboardViewModel::applyLanguageChange() {
    m_presentation.forgetPreviews();
    refreshFilteredEntries();
}

// MARK: Filtering and search

void ClipboardViewModel::toggleContentKindFilter(ClipboardContentKind kind) {
    // Goes through the setter, so the signals, the refresh and the selection repair happen as for
    // a set chosen as a whole.
    setSelectedContentKinds(ClipboardFilter::toggledContentKinds(selectedContentKinds(), kind));
}

// MARK: What the clipboard holds now

std::optional<QString> ClipboardViewModel::clipboardText() const {
    return m_pasteboard.string();
}

std::optional<ClipboardEntry> ClipboardViewModel::entryMatchingPasteboard() const {
    // Searches the whole history, not the filtered list, so an active query does not hide a match.
    // Files are located through fileURL, which prefers the stored copy to the original path.
    return smart_paste::entryMatchingPasteboard(
        m_pasteboard, m_entries, [this](const ClipboardEntry& entry) { return fileURL(entry); });
}

} // namespace zelko
