/*
 * Checks the warm-up that lays out sample text in advance, so that fallback fonts are met before
 * the popup shows. One part picks sample characters by script from given texts; the other pairs
 * each font with each sample and works through the pairs in scheduled steps. A manual scheduler
 * stands in for time, so a step runs only when a test advances it.
 */
#include "popup/FontFallbackWarmup.h"

#include <gtest/gtest.h>

namespace zelko {
namespace {

TEST(FontFallbackWarmup, SamplesAFewCharactersOfEachScriptThatNeedsAFallback) {
    struct Case {
        const char* name;
        QStringList texts;
        qsizetype perScript;
        QStringList samples;
    };
    // In the second case the first text gives seven different Cyrillic letters, the second adds щ
    // as the eighth, and ё is dropped.
    const Case cases[] = {
        {"ASCII, spaces and controls need none", {"plain text\t42\n", "x = y + 1"}, 8, {}},
        {"scripts in the order they first come, each character once, at most eight",
         {"Привет, мир", "日本語 и ещё"},
         8,
         {"Приветмщ", "日本語"}},
        {"no more than asked of one script", {"Ελληνικά γράμματα"}, 3, {"Ελη"}},
        // A character beyond the first plane stays whole.
        {"emoji and other characters without a script of their own", {"ok 😀 — 😀👍"}, 8, {"😀—👍"}},
        {"Latin beyond ASCII", {"Grüße aus Köln"}, 8, {"üßö"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FontFallbackWarmup::scriptSamples(c.texts, c.perScript), c.samples);
    }
}

// Every font meets every sample, one layout per step and never in the constructor; nothing is laid
// out while the popup shows, and the warm-up ends when all are done.
TEST(FontFallbackWarmup, LaysOutEachFontAndSampleOnceAStepWhileThePopupIsHidden) {
    ManualScheduler scheduler;
    bool popupShows = false;
    QList<std::pair<QString, QString>> laidOut;
    QFont serif(QStringLiteral("Serif"));
    QFont mono(QStringLiteral("Monospace"));
    // The popup state is captured by reference, so the test can flip it between steps.
    FontFallbackWarmup warmup({scheduler, [&] { return popupShows; },
                               [&](const QFont& font, const QString& text) {
                                   laidOut.append({font.family(), text});
                               }},
                              {serif, mono}, {QStringLiteral("日本"), QStringLiteral("Ωμ")});
    EXPECT_TRUE(laidOut.isEmpty());
    scheduler.advance(FontFallbackWarmup::stepPause);
    EXPECT_EQ(laidOut.size(), 1);

    popupShows = true;
    // Long enough for several retries, each of which must find the popup showing and lay out
    // nothing.
    scheduler.advance(FontFallbackWarmup::pausedRetry * 3);
    EXPECT_EQ(laidOut.size(), 1);
    popupShows = false;
    scheduler.advance(10);
    // The samples run inside the fonts: the first font finishes all of its samples before the
    // second starts.
    const QList<std::pair<QString, QString>> expected = {
        {"Serif", "日本"}, {"Serif", "Ωμ"}, {"Monospace", "日本"}, {"Monospace", "Ωμ"}};
    EXPECT_EQ(laidOut, expected);
    EXPECT_TRUE(warmup.isDone());
}

TEST(FontFallbackWarmup, WithoutSamplesOrGoneItLaysOutNothing) {
    ManualScheduler scheduler;
    int layouts = 0;
    const auto count = [&](const QFont&, const QString&) { ++layouts; };
    FontFallbackWarmup nothing({scheduler, {}, count}, {QFont()}, {});
    EXPECT_TRUE(nothing.isDone());
    { FontFallbackWarmup gone({scheduler, {}, count}, {QFont()}, {QStringLiteral("日本")}); }
    // Gives a step left over from the destroyed warm-up the chance to run, which would raise the
    // count.
    scheduler.advance(10);
    EXPECT_EQ(layouts, 0);
}

} // namespace
} // namespace zelko
