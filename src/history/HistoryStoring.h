#pragma once

#include "history/ClipboardEntry.h"

#include <QList>
#include <QObject>

namespace zelko {

// How the history view model reaches the stored history. Main thread only.
class HistoryStoring : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~HistoryStoring() override = default;

    // The stored entries as loaded at start-up (or as last saved).
    virtual QList<ClipboardEntry> loadEntries() const = 0;
    // Stores the full list, tombstones included.
    virtual void save(const QList<ClipboardEntry>& entries) = 0;
    // Returns once every save made so far is on disk; quitting calls it after the last save.
    virtual void waitForPendingWrites() {}

Q_SIGNALS:
    // A history that could not be opened at start-up was opened during a save and merged with
    // the current entries; `entries` is the full merged list.
    void didRecoverEntries(const QList<ClipboardEntry>& entries);
};

} // namespace zelko
