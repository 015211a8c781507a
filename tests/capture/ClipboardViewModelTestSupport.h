#pragma once

#include "capture/BackgroundRunner.h"
#include "capture/ClipboardViewModel.h"
#include "capture/FloatingPastePresenter.h"
#include "foundation/Scheduler.h"
#include "history/HistoryStoring.h"
#include "platform/StoragePaths.h"
#include "platform/UserDefaults.h"
#include "platform/memory/MemoryPasteboard.h"
#include "platform/memory/MemoryUserDefaults.h"
#include "platform/memory/MemoryWindowList.h"
#include "platform/memory/MemoryWorkspace.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <deque>
#include <gtest/gtest.h>
#include <memory>

namespace zelko::testing {

// A history store that keeps what it was given and counts the writes.
class RecordingHistoryStore final : public HistoryStoring {
public:
    // Keeps a reference to the clock, which therefore has to outlive the store.
    explicit RecordingHistoryStore(const Clock& clock) : m_clock(clock) {}
    QList<ClipboardEntry> loadEntries() const override { return stored; }
    // The saved list also becomes the stored one, so a model built later on this store loads it.
    // The two records grow together: saveTimes[i] is the moment of saves[i].
    void save(const QList<ClipboardEntry>& entries) override {
        stored = entries;
        saves.append(entries);
        saveTimes.append(m_clock.now());
    }
    QList<ClipboardEntry> stored;
    QList<QList<ClipboardEntry>> saves;
    QList<Date> saveTimes;

private:
    const Clock& m_clock;
};

// Settings in memory, with typed values as the program stores them.
using MapUserDefaults = MemoryUserDefaults;

// Derives four separate folders from one root. It only names them and creates none.
class FolderStoragePaths final : public StoragePaths {
public:
    explicit FolderStoragePaths(QString root) : m_root(std::move(root)) {}
    QString applicationSupportDirectory() const override { return m_root + QStringLiteral("/data"); }
    QString temporaryDirectory() const override { return m_root + QStringLiteral("/tmp"); }
    QString configDirectory() const override { return m_root + QStringLiteral("/config"); }
    QString cacheDirectory() const override { return m_root + QStringLiteral("/cache"); }

private:
    QString m_root;
};

// Background work that runs only when the test says so, on the test's thread.
class ManualBackgroundRunner final : public BackgroundRunner {
public:
    void run(std::function<void()> work, std::function<void()> done) override {
        jobs.push_back({std::move(work), std::move(done)});
    }
    // Runs job `index` (in order of submission among those still waiting) to its end.
    void runJob(size_t index) {
        // The job is moved out and erased before it runs, so it may submit new jobs without
        // disturbing the queue. at() throws for an index beyond the end.
        auto job = std::move(jobs.at(index));
        jobs.erase(jobs.begin() + static_cast<std::ptrdiff_t>(index));
        // The work comes first and its completion second, directly after each other on the calling
        // thread.
        job.first();
        job.second();
    }
    void runAll() {
        // The queue is looked at anew each time, so jobs submitted by a running job are run as
        // well.
        while (!jobs.empty())
            runJob(0);
    }
    std::deque<std::pair<std::function<void()>, std::function<void()>>> jobs;
};

// Notes each request to show the floating paste, and answers the question about the other mode
// with whatever the test has set.
class RecordingFloatingPaste final : public FloatingPastePresenter {
public:
    struct Showing {
        QUuid newest;
        QList<QUuid> ids;
        int seconds = 0;
    };
    bool isPopupVisibleInOtherMode() const override { return otherModeVisible; }
    void showFloatingPaste(const QUuid& newestEntryID, const QList<QUuid>& entryIDs,
                           int visibleSeconds) override {
        showings.append({newestEntryID, entryIDs, visibleSeconds});
    }
    bool otherModeVisible = false;
    QList<Showing> showings;
};

// Builds entries for tests with readable defaults.
inline ClipboardEntry textEntry(const QString& content, Date date, bool pinned = false,
                                std::optional<Date> deletedAt = std::nullopt) {
    ClipboardEntry::Fields fields;
    fields.id = QUuid::createUuid();
    fields.content = content;
    fields.date = date;
    fields.deletedAt = deletedAt;
    // The last change is the deletion if there was one, otherwise the copy itself.
    fields.updatedAt = deletedAt ? deletedAt : std::optional<Date>(date);
    fields.isPinned = pinned;
    return ClipboardEntry(std::move(fields));
}

// Describes a file without touching the disk. The path stays empty unless given, so a test that
// opens the file has to create it and pass its path.
inline ClipboardEntry fileEntry(const QString& name, Date date,
                                std::optional<QString> mirroredFileName = std::nullopt,
                                QString originalPath = QString()) {
    ClipboardEntry::Fields fields;
    fields.id = QUuid::createUuid();
    fields.content = name;
    fields.date = date;
    ClipboardFileMetadata metadata;
    metadata.displayName = name;
    metadata.originalPath = originalPath;
    metadata.mirroredFileName = mirroredFileName;
    // Without a mirrored copy the entry merely refers to the original file.
    metadata.isReferenceOnly = !mirroredFileName;
    fields.fileMetadata = metadata;
    return ClipboardEntry(std::move(fields));
}

// Returns the first entry with exactly this text, tombstones included.
inline const ClipboardEntry& entryNamed(const ClipboardViewModel& vm, const QString& content) {
    for (const ClipboardEntry& entry : vm.entries()) {
        if (entry.content() == content)
            return entry;
    }
    // ADD_FAILURE does not end the test, so a reference must still be returned. The static blank
    // entry stays alive for it.
    ADD_FAILURE() << "no entry " << content.toStdString();
    static const ClipboardEntry none;
    return none;
}

// Keeps the order of the entries, so comparing the result checks the order too.
inline QStringList contents(const QList<ClipboardEntry>& entries) {
    QStringList result;
    for (const ClipboardEntry& entry : entries)
        result.append(entry.content());
    return result;
}

// A view model on the memory platform, created on demand so a test can plant a stored history
// and settings first.
class ClipboardViewModelFixture : public ::testing::Test {
protected:
    // Each call replaces the model, and references to the former one are then invalid. The limits
    // go in as a function that reads the fixture's field when called, the other parts as they
    // stand at this moment.
    ClipboardViewModel& makeModel() {
        model = std::make_unique<ClipboardViewModel>(ClipboardViewModel::Dependencies{
            store,
            [this] { return limits; },
            pasteboard,
            scheduler,
            defaults,
            workspace,
            paths,
            filesDirectory(),
            runner,
            &floatingPaste,
            &windows,
            preparationRunner,
        });
        return *model;
    }

    // Lies below the data folder that FolderStoragePaths names.
    QString filesDirectory() const { return temp.path() + QStringLiteral("/data/files"); }

    // A file in the test folder with `size` bytes.
    QString makeFile(const QString& name, qint64 size, char fill = 'x') {
        // A folder apart from the model's own data, as a user's documents would be.
        const QString folder = temp.path() + QStringLiteral("/docs");
        QDir().mkpath(folder);
        const QString path = folder + QLatin1Char('/') + name;
        // The file is closed when the function returns, so its bytes are on disk before a test
        // uses the path.
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(size, fill));
        return path;
    }

    Date now() const { return scheduler.now(); }

    // The order of the members matters: paths needs temp, and the store needs the scheduler.
    // Destruction runs backwards, so the model, declared last, goes before everything it refers
    // to.
    QTemporaryDir temp;
    FolderStoragePaths paths{temp.path()};
    ManualScheduler scheduler;
    RecordingHistoryStore store{scheduler};
    MapUserDefaults defaults;
    MemoryPasteboard pasteboard;
    MemoryWorkspace workspace;
    MemoryWindowList windows;
    ManualBackgroundRunner runner;
    // Where a test lets the model make its canonical texts ahead; none by default.
    BackgroundRunner* preparationRunner = nullptr;
    RecordingFloatingPaste floatingPaste;
    HistoryLimits limits;
    std::unique_ptr<ClipboardViewModel> model;
};

} // namespace zelko::testing
