// Filtering, search and grouping of a full history, as the popup refreshes it on every keystroke.
#include "capture/ClipboardEntryGrouping.h"
#include "capture/ClipboardFilter.h"
#include "common/HistoryCorpus.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>

using namespace zelko;

namespace {

// Times filtering, search and grouping over histories of the size given by each benchmark's first
// argument. Two sources feed it: makeHistory builds entries from these words, and corpusHistory
// keeps one test corpus per size. The kind and profile caches are handed by reference into the
// filter and grouping calls, so where a cache is declared decides what is measured: before the
// timed loop it stays warm, inside it every pass starts cold. Histories are built before the loop
// and stay out of the figures.
const QStringList words{
    QStringLiteral("meeting"),   QStringLiteral("notes"),  QStringLiteral("invoice"),
    QStringLiteral("caf\u00E9"), QStringLiteral("report"), QStringLiteral("hello"),
    QStringLiteral("world"),     QStringLiteral("deploy"), QStringLiteral("Zelko"),
    QStringLiteral("Monday"),    QStringLiteral("draft"),  QStringLiteral("review"),
};

// The index modulo 5 picks the content: 0 a link, 1 a number, 2 two lines of code, 3 and 4 eight
// random words. A history of 10000 thus holds 2000 links, 2000 numbers, 2000 code entries and 4000
// texts.
QList<ClipboardEntry> makeHistory(int count) {
    // The fixed seed gives the same contents in every run, so figures can be compared; only the
    // ids differ.
    QRandomGenerator random(42);
    QList<ClipboardEntry> entries;
    entries.reserve(count);
    for (int i = 0; i < count; ++i) {
        QString content;
        switch (i % 5) {
        case 0:
            content = QStringLiteral("https://example%1.com/page/%2").arg(i % 7).arg(i);
            break;
        case 1:
            content = QString::number(random.bounded(1000000));
            break;
        case 2:
            // The first arg fills both places of %1: entry 17 defines value17 as compute(4) and
            // returns value17.
            content = QStringLiteral("let value%1 = compute(%2)\nreturn value%1").arg(i).arg(i % 13);
            break;
        default:
            for (int w = 0; w < 8; ++w)
                content += words[random.bounded(words.size())] + QLatin1Char(' ');
        }
        ClipboardEntry::Fields fields;
        fields.id = QUuid::createUuid();
        fields.content = content;
        // Copies 20 s apart: neighbours fall within the grouping window.
        fields.date = Date(800000000.0 - 20.0 * i);
        // Dates fall as the index grows, so the ten pinned entries are also the newest ten.
        fields.isPinned = i < 10;
        entries.append(ClipboardEntry(fields));
    }
    return entries;
}

// The view model caches each entry's kind; the benchmark does the same.
struct KindCache {
    QHash<QUuid, ClipboardContentKind> kinds;
    // A kind is worked out on the first request for an id and read from the hash afterwards. The
    // content is not compared, so an entry changed under the same id would keep its old kind; the
    // histories here are const.
    ClipboardContentKind operator()(const ClipboardEntry& entry) {
        auto found = kinds.constFind(entry.id());
        if (found != kinds.cend())
            return *found;
        // insert returns an iterator to the new value, which saves a second lookup.
        return *kinds.insert(entry.id(), content_kind::kindOf(entry));
    }
};

// Shared body of the three refresh benchmarks. kindOf holds a reference to kinds, so kinds must
// outlive every call made through it.
void refresh(benchmark::State& state, const QString& query) {
    const auto entries = makeHistory(int(state.range(0)));
    KindCache kinds;
    ClipboardEntryGroupingProfileCache profiles;
    const ContentKindOf kindOf = [&](const ClipboardEntry& e) { return kinds(e); };
    // Warm caches, as after the first refresh in the running program.
    ClipboardFilter::refreshFilteredEntries(entries, QString(), {}, kindOf, profiles);
    for (auto _ : state) {
        auto result = ClipboardFilter::refreshFilteredEntries(entries, query, {}, kindOf, profiles);
        benchmark::DoNotOptimize(result);
    }
}

void BM_RefreshOneLetterQuery(benchmark::State& state) {
    refresh(state, QStringLiteral("e"));
}
void BM_RefreshFiveLetterQuery(benchmark::State& state) {
    // About half of the random texts contain this word, 1 - (11/12)^8, so some 2000 of 10000
    // entries do.
    refresh(state, QStringLiteral("hello"));
}
void BM_RefreshNoQuery(benchmark::State& state) {
    // The same null query as the warming pass, so the timed passes repeat that call with filled
    // caches.
    refresh(state, QString());
}

void BM_GroupingColdCaches(benchmark::State& state) {
    const auto entries = makeHistory(int(state.range(0)));
    for (auto _ : state) {
        // Declared inside the loop so that each pass works out all kinds and profiles anew;
        // creating and destroying the caches counts too.
        KindCache kinds;
        ClipboardEntryGroupingProfileCache profiles;
        auto groups = groupSimilarEntries(
            entries, [&](const ClipboardEntry& e) { return kinds(e); }, profiles);
        benchmark::DoNotOptimize(groups);
    }
}

void BM_GroupingWarmCaches(benchmark::State& state) {
    const auto entries = makeHistory(int(state.range(0)));
    KindCache kinds;
    ClipboardEntryGroupingProfileCache profiles;
    const ContentKindOf kindOf = [&](const ClipboardEntry& e) { return kinds(e); };
    // This untimed pass fills both caches. The gap to the cold benchmark is the cost of filling
    // them.
    groupSimilarEntries(entries, kindOf, profiles);
    for (auto _ : state) {
        auto groups = groupSimilarEntries(entries, kindOf, profiles);
        benchmark::DoNotOptimize(groups);
    }
}

// The tests' corpus of mixed kinds, as the popup bench shows it.
const QList<ClipboardEntry>& corpusHistory(int count) {
    // The library may call a benchmark function several times to settle its iteration count; the
    // static hash builds each corpus only once across those calls and across benchmarks.
    static QHash<int, QList<ClipboardEntry>> made;
    if (!made.contains(count))
        made.insert(count, corpus::HistoryCorpus().entries(count));
    // The reference points into the hash, and a later insert for another count may move the lists.
    // Callers ask for one count and drop the reference when they return.
    return made[count];
}

// The search alone over the corpus, for the queries typed one letter at a time.
void BM_CorpusSearch(benchmark::State& state) {
    const auto& entries = corpusHistory(int(state.range(0)));
    // The second argument is the number of letters typed: 1, 2 and 3 give "e", "en" and "ent".
    const QString query = QStringLiteral("ent").left(int(state.range(1)));
    KindCache kinds;
    const ContentKindOf kindOf = [&](const ClipboardEntry& e) { return kinds(e); };
    for (auto _ : state) {
        auto result = ClipboardFilter::filterWithoutGroups(entries, query, {}, kindOf);
        benchmark::DoNotOptimize(result);
    }
}

// Forming the blocks of the whole corpus again, with the digests of an earlier pass kept.
void BM_CorpusGroupingKeptDigests(benchmark::State& state) {
    const auto& entries = corpusHistory(int(state.range(0)));
    KindCache kinds;
    ClipboardEntryGroupingProfileCache profiles;
    ClipboardEntryGroupingDigestCache digests;
    const ContentKindOf kindOf = [&](const ClipboardEntry& e) { return kinds(e); };
    groupSimilarEntries(entries, kindOf, profiles, &digests);
    for (auto _ : state) {
        auto groups = groupSimilarEntries(entries, kindOf, profiles, &digests);
        benchmark::DoNotOptimize(groups);
    }
}

} // namespace

// The product of both lists makes six runs, each size with each query length.
BENCHMARK(BM_CorpusSearch)->ArgsProduct({{10000, 50000}, {1, 2, 3}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CorpusGroupingKeptDigests)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefreshOneLetterQuery)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefreshFiveLetterQuery)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefreshNoQuery)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GroupingColdCaches)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GroupingWarmCaches)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Takes the library's own flags out of argc and argv before the benchmarks run.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
