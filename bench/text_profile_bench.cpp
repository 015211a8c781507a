// What reading every text of a large history costs: its kind, the grouping's digest of it in its
// kind, and its canonical form, each over the whole mixed corpus (tests/common/HistoryCorpus.h)
// at 10,000 and 50,000 entries. Each round starts from entries that have no canonical form yet.
// Figures are the main thread's CPU time per pass (least and median of the rounds), so that other
// programs on a busy machine count less.
//
// Run: build/release/bench/text_profile_bench [--rounds N] [sizes...]
#include "BenchSupport.h"
#include "capture/ClipboardEntryGrouping.h"
#include "common/HistoryCorpus.h"
#include "foundation/Text.h"
#include "history/ClipboardContentKind.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace zelko;
using namespace zelko::bench;

namespace {

struct Figures {
    std::vector<double> canonical;
    std::vector<double> entryCanonical;
    std::vector<double> classify;
    std::vector<double> digests;
    std::vector<double> profiles;
};

double least(std::vector<double> values) {
    return *std::min_element(values.begin(), values.end());
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Copies that share nothing with `entries`, so that no canonical form is kept yet.
QList<ClipboardEntry> freshCopies(const QList<ClipboardEntry>& entries) {
    QList<ClipboardEntry> copies;
    copies.reserve(entries.size());
    for (const ClipboardEntry& entry : entries)
        copies.append(ClipboardEntry(entry.fields()));
    return copies;
}

void runRound(const QList<ClipboardEntry>& corpus, const QStringList& texts, Figures& figures) {
    const QList<ClipboardEntry> entries = freshCopies(corpus);
    qsizetype sink = 0;

    figures.canonical.push_back(cpuMillisecondsOf([&] {
        for (const QString& text : texts)
            sink += text::canonical(text).size();
    }));
    figures.entryCanonical.push_back(cpuMillisecondsOf([&] {
        for (const ClipboardEntry& entry : entries)
            sink += entry.canonicalContentView().size();
    }));

    std::vector<ClipboardContentKind> kinds;
    kinds.reserve(size_t(entries.size()));
    figures.classify.push_back(cpuMillisecondsOf([&] {
        for (const ClipboardEntry& entry : entries)
            kinds.push_back(content_kind::kindOf(entry));
    }));

    // What a first look makes of each entry; code also compares words when signatures differ.
    figures.digests.push_back(cpuMillisecondsOf([&] {
        for (qsizetype i = 0; i < entries.size(); ++i) {
            ClipboardEntryGroupingDigest digest(entries[i], kinds[size_t(i)]);
            if (kinds[size_t(i)] == ClipboardContentKind::code)
                digest.completeWords();
            sink += digest.length;
        }
    }));

    // Full profiles, as a kept profile cache and the comparisons of a filter hold them.
    figures.profiles.push_back(cpuMillisecondsOf([&] {
        for (const ClipboardEntry& entry : entries) {
            const ClipboardEntryGroupingProfile profile(entry.content(), entry.canonicalContent(),
                                                        ClipboardEntryGroupingProfile::allParts);
            sink += profile.contentLength;
        }
    }));
    if (sink == -1)
        std::puts("");
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int rounds = 5;
    QList<int> sizes;
    const QStringList arguments = app.arguments().mid(1);
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--rounds") && i + 1 < arguments.size())
            rounds = std::max(1, arguments[++i].toInt());
        else if (const int size = arguments[i].toInt(); size > 0)
            sizes.append(size);
    }
    if (sizes.isEmpty())
        sizes = {10000, 50000};

    std::printf("CPU ms per pass over every entry, least / median of %d rounds\n", rounds);
    std::printf("%7s  %17s  %17s  %17s  %17s  %17s\n", "entries", "canonical", "entry canonical", "classify",
                "digests", "full profiles");
    for (const int size : sizes) {
        const QList<ClipboardEntry> corpus = corpus::HistoryCorpus().entries(size);
        QStringList texts;
        texts.reserve(corpus.size());
        for (const ClipboardEntry& entry : corpus)
            texts.append(entry.content());
        Figures figures;
        for (int round = 0; round < rounds; ++round)
            runRound(corpus, texts, figures);
        const auto cell = [](const std::vector<double>& values) {
            return QStringLiteral("%1 / %2").arg(least(values), 0, 'f', 1).arg(median(values), 0, 'f', 1);
        };
        std::printf("%7d  %17s  %17s  %17s  %17s  %17s\n", size, qPrintable(cell(figures.canonical)),
                    qPrintable(cell(figures.entryCanonical)), qPrintable(cell(figures.classify)),
                    qPrintable(cell(figures.digests)), qPrintable(cell(figures.profiles)));
        std::fflush(stdout);
    }
    return 0;
}
