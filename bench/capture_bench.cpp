// Capture and filtering of the history view model over large histories.
// Run: build/<dir>/bench/capture_bench [iterations [history sizes...]]
#include "BenchSupport.h"
#include "capture/ClipboardViewModel.h"
#include "foundation/Scheduler.h"
#include "history/HistoryStoring.h"
#include "platform/memory/MemoryPasteboard.h"
#include "platform/memory/MemoryUserDefaults.h"
#include "platform/memory/MemoryWorkspace.h"

#include <QCoreApplication>
#include <QMap>
#include <QTemporaryDir>
#include <cstdio>

using namespace zelko;

namespace {

// Times how the history view model takes in copies and refreshes its list, and prints the mean per
// call for each history size. main reads the run count and the sizes; benchHistorySize then builds
// a new view model per size over in-memory parts and this store, which hands back the list saved
// last. The measurements share that view model and depend on their order: the duplicate pass
// repeats the texts of the first pass, and the refreshes work on the history both have left
// behind.
class BenchStore final : public HistoryStoring {
public:
    QList<ClipboardEntry> loadEntries() const override { return entries; }
    // QList shares its data until one side changes it, so the assignment itself copies no entries.
    void save(const QList<ClipboardEntry>& list) override { entries = list; }
    QList<ClipboardEntry> entries;
};

const QStringList words{QStringLiteral("alpha"),
                        QStringLiteral("bravo"),
                        QStringLiteral("charlie"),
                        QStringLiteral("delta"),
                        QStringLiteral("echo"),
                        QStringLiteral("foxtrot"),
                        QStringLiteral("https://example.com/page"),
                        QStringLiteral("let x = 1;"),
                        QStringLiteral("12,345.67"),
                        QStringLiteral("caf\u00e9 cr\u00e8me")};

// Contents repeat their first part every ten entries and differ by number: entry 13 reads "delta
// entry number 13 of the history". Each contains an "e", through "entry", and one in ten contains
// "delta", so the two queries cover a broad and a narrow match.
QList<ClipboardEntry> makeHistory(int count, Date now) {
    QList<ClipboardEntry> entries;
    entries.reserve(count);
    for (int i = 0; i < count; ++i) {
        ClipboardEntry::Fields fields;
        fields.id = QUuid::createUuid();
        fields.content = words[i % words.size()] + QStringLiteral(" entry number %1 of the history").arg(i);
        // Newest first and 7 s apart: the last of 1000 entries lies 6993 s before now.
        fields.date = now - i * 7.0;
        fields.isPinned = i < 5;
        entries.append(ClipboardEntry(std::move(fields)));
    }
    return entries;
}

// The clock is read around the whole loop, not around each call, and the total is divided by runs,
// which must be at least 1. The body gets the index of its run, so it can vary its input.
template <typename F> double millisecondsPerRun(int runs, F&& body) {
    return bench::millisecondsOf([&] {
               for (int i = 0; i < runs; ++i)
                   body(i);
           }) /
           runs;
}

void benchHistorySize(int size, int runs) {
    QTemporaryDir temp;
    bench::BenchPaths paths(temp.path());
    ManualScheduler scheduler;
    BenchStore store;
    // Filled before the view model is built over the store, with dates from the scheduler that the
    // view model also gets.
    store.entries = makeHistory(size, scheduler.now());
    MemoryUserDefaults defaults;
    MemoryPasteboard pasteboard;
    MemoryWorkspace workspace;
    bench::InlineRunner runner;
    HistoryLimits limits;
    // The limit equals the starting size, so the history is already full when the first new text
    // arrives.
    limits.maxItems = size;
    // The limits lambda refers to a local. Everything passed here is declared above the view model
    // and so is destroyed after it.
    ClipboardViewModel vm(ClipboardViewModel::Dependencies{store, [&] { return limits; }, pasteboard,
                                                           scheduler, defaults, workspace, paths,
                                                           std::nullopt, runner});
    vm.stopMonitor();

    const double capture = millisecondsPerRun(runs, [&](int i) {
        vm.insertCapturedText(QStringLiteral("a brand new copy %1").arg(i), std::nullopt, std::nullopt);
    });
    // The same texts in the same order as before, each captured once already.
    const double duplicate = millisecondsPerRun(runs, [&](int i) {
        vm.insertCapturedText(QStringLiteral("a brand new copy %1").arg(i), std::nullopt, std::nullopt);
    });
    // The query is set before the clock starts, so only the explicit refreshes are timed.
    vm.setQuery(QStringLiteral("e"));
    const double oneLetter = millisecondsPerRun(runs, [&](int) { vm.refreshFilteredEntries(); });
    const std::size_t oneLetterHits = static_cast<std::size_t>(vm.filteredEntries().size());
    vm.setQuery(QStringLiteral("delta"));
    const double fiveLetters = millisecondsPerRun(runs, [&](int) { vm.refreshFilteredEntries(); });
    const std::size_t fiveLetterHits = static_cast<std::size_t>(vm.filteredEntries().size());
    vm.setQuery(QString());
    const double unfiltered = millisecondsPerRun(runs, [&](int) { vm.refreshFilteredEntries(); });

    std::printf("%7d entries: capture new text %8.2f ms | capture duplicate %8.2f ms\n", size, capture,
                duplicate);
    std::printf(
        "%7d entries: refresh 'e' %8.2f ms (%zu shown) | 'delta' %8.2f ms (%zu shown) | no query %8.2f ms "
        "(includes grouping)\n",
        size, oneLetter, oneLetterHits, fiveLetters, fiveLetterHits, unfiltered);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // atoi gives 0 for text that is no number, which max raises to 1; without an argument there
    // are 20 runs.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    QList<int> sizes;
    for (int i = 2; i < argc; ++i)
        sizes.append(std::max(1, std::atoi(argv[i])));
    if (sizes.isEmpty())
        sizes = {1000, 10000, 100000};
    // The largest histories get a quarter of the runs, but at least one: 20 becomes 5, and 3
    // becomes 1.
    for (const int size : sizes)
        benchHistorySize(size, size >= 100000 ? std::max(1, runs / 4) : runs);
    return 0;
}
