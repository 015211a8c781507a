/*
 * Drives OwnClipboardWrites against an in-memory pasteboard, a real ClipboardMonitor and a
 * scheduler whose clock moves only when a test advances it. A write stops a running watcher, and
 * the restart comes back through the restartWatcher callback into startWatcher, which counts the
 * start. Changes the watcher reports are collected in a list, so a test can see both when the
 * watcher runs and what it read.
 */
#include "capture/OwnClipboardWrites.h"
#include "capture/ClipboardMonitor.h"
#include "platform/memory/MemoryPasteboard.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace zelko::testing {
namespace {

class OwnClipboardWritesTest : public ::testing::Test {
protected:
    void startWatcher() {
        ++starts;
        watcher.start([this](const ClipboardChange& change) { changes.append(change); },
                      ClipboardMonitor::pollInterval);
    }
    std::unique_ptr<OwnClipboardWrites> makeWrites() {
        return std::make_unique<OwnClipboardWrites>(
            ClipboardPasteboardWriter(
                pasteboard, {paths, fingerprints, texts},
                [](const ClipboardEntry&, QSet<QString>&) { return std::optional<QUrl>(); },
                [] { return std::optional<QString>(); }),
            OwnClipboardWrites::Dependencies{
                .watcher = watcher, .scheduler = scheduler, .restartWatcher = [this] { startWatcher(); }});
    }

    ManualScheduler scheduler;
    MemoryPasteboard pasteboard;
    QTemporaryDir temp;
    ClipboardMonitor watcher{pasteboard, scheduler, temp.path(), [](const Pasteboard&) { return false; }};
    QSet<QString> paths;
    QSet<QString> fingerprints;
    QSet<text::CanonicalKey> texts;
    // Initialised by a member function that uses the watcher, the scheduler and the three sets, so
    // it has to stay declared below them. The reverse order of destruction also takes it away
    // before the objects it refers to.
    std::unique_ptr<OwnClipboardWrites> writes = makeWrites();
    int starts = 0;
    QList<ClipboardChange> changes;
};

// A running watcher looks again after the pause, a stopped one stays stopped, and what was
// written is still read once it looks: the history tells it apart by its registration.
TEST_F(OwnClipboardWritesTest, AWriteOfOursPausesTheWatcherOnlyWhenItRuns) {
    ASSERT_TRUE(writes->writeText(QStringLiteral("while stopped"), {}, {.skipsTextCapture = true}));
    EXPECT_FALSE(watcher.isRunning());
    EXPECT_EQ(starts, 0);

    startWatcher();
    ASSERT_TRUE(
        writes->writeText(QStringLiteral("ours"), {}, {.skipsTextCapture = true, .watcherPause = 0.5}));
    EXPECT_TRUE(texts.contains(text::CanonicalKey(QStringLiteral("ours"))));
    EXPECT_FALSE(watcher.isRunning());
    scheduler.advance(0.49);
    EXPECT_FALSE(watcher.isRunning());
    // 0.49 + 0.02 = 0.51 s, just past the pause of 0.5 s.
    scheduler.advance(0.02);
    EXPECT_TRUE(watcher.isRunning());

    ASSERT_TRUE(writes->writeText(QStringLiteral("no pause")));
    EXPECT_TRUE(watcher.isRunning());
    // One start by the test, one after the pause, and a third from the write above, which restarts
    // the watcher before writeText returns because it asks for no pause.
    EXPECT_EQ(starts, 3);
    EXPECT_FALSE(texts.contains(text::CanonicalKey(QStringLiteral("no pause"))));
    scheduler.advance(ClipboardMonitor::pollInterval);
    ASSERT_FALSE(changes.isEmpty());
    const auto* read = std::get_if<ClipboardTextChange>(&changes.last());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->text, QStringLiteral("no pause"));
}

TEST_F(OwnClipboardWritesTest, ARestartDueAfterTheWritesAreGoneDoesNothing) {
    startWatcher();
    ASSERT_TRUE(writes->writeText(QStringLiteral("ours"), {}, {.watcherPause = 0.5}));
    // The restart is still queued for 0.5 s when its owner goes, and advancing by 1 s runs past
    // that moment. The queued work must therefore cope with the owner being gone.
    writes.reset();
    scheduler.advance(1);
    EXPECT_FALSE(watcher.isRunning());
    EXPECT_EQ(starts, 1);
}

} // namespace
} // namespace zelko::testing
