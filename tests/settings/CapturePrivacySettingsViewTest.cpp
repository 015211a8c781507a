/*
 * Checks the card for capture privacy from its text helpers up to what it saves. The first tests
 * clean and split typed tokens without any storage. The fixture then builds cards over in-memory
 * defaults and counts writes of the exclusion rules' key, because the number of saves is part of
 * the expected behaviour. Expected values are read back through stored(), so they show what was
 * saved and not only what the card displays.
 */
#include "settings/CapturePrivacySettingsView.h"

#include "SettingsTestSupport.h"
#include "common/SignalCounter.h"
#include "history/ClipboardExclusionRules.h"
#include "platform/memory/MemoryUserDefaults.h"

#include <gtest/gtest.h>

#include <limits>

namespace zelko {
namespace {

TEST(ExclusionTokens, NormalisersCleanOneToken) {
    // Blanks around the token and dots at its ends are removed and the case is lowered, while a
    // dot inside stays: ".tar.gz." becomes "tar.gz". A lone dot leaves nothing.
    const std::pair<const char*, const char*> extensions[] = {
        {" .ZIP ", "zip"}, {".tar.gz.", "tar.gz"}, {"tar.gz", "tar.gz"}, {".", ""}, {"\t..Pdf\n", "pdf"},
    };
    for (const auto& [in, out] : extensions)
        EXPECT_EQ(CapturePrivacySettingsView::normalizeExtension(QString::fromUtf8(in)),
                  QString::fromUtf8(out))
            << in;
    // Patterns are only trimmed. Their case and the wildcards * and ? are kept.
    const std::pair<const char*, const char*> names[] = {
        {"  Invoice* ", "Invoice*"},
        {"\tre?port\t", "re?port"},
        {"   ", ""},
    };
    for (const auto& [in, out] : names)
        EXPECT_EQ(CapturePrivacySettingsView::normalizeNamePattern(QString::fromUtf8(in)),
                  QString::fromUtf8(out))
            << in;
}

TEST(ExclusionTokens, ACommitAppendsCleanNewPiecesOnce) {
    struct Case {
        const char* name;
        QStringList tokens;
        const char* draft;
        bool extensions;
        QStringList expected;
    };
    // A draft is split at commas and line ends, then each piece is cleaned and compared with the
    // tokens so far. "ZIP, .zip, zip" gives three pieces that all clean to "zip", so one is added,
    // or none if "zip" is already listed.
    const Case cases[] = {
        {"empty draft", {"zip"}, "", true, {"zip"}},
        {"only blanks", {}, "   ", true, {}},
        {"blanks and commas", {}, " , ,, ", true, {}},
        {"two pieces in order", {}, "zip ,  rar", true, {"zip", "rar"}},
        {"cleaned repeats collapse", {}, "ZIP, .zip, zip", true, {"zip"}},
        {"already listed adds nothing", {"zip"}, "ZIP, .zip, zip", true, {"zip"}},
        {"names keep their case", {}, "Invoice*, invoice*", false, {"Invoice*", "invoice*"}},
        {"a lone dot is dropped", {}, ".", true, {}},
        {"two lines", {}, "a\nb", true, {"a", "b"}},
    };
    for (const auto& c : cases) {
        const auto normalize = c.extensions ? CapturePrivacySettingsView::normalizeExtension
                                            : CapturePrivacySettingsView::normalizeNamePattern;
        EXPECT_EQ(committingExclusionDraft(c.tokens, QString::fromUtf8(c.draft), normalize), c.expected)
            << c.name;
    }
    EXPECT_EQ(removingExclusionToken({"a", "b", "c", "b"}, QStringLiteral("b")), (QStringList{"a", "c"}));
    // Typing a comma commits the draft at once. A line end does not, although a commit does split
    // there.
    EXPECT_TRUE(CapturePrivacySettingsView::draftCommitsNow(QStringLiteral("zip,")));
    EXPECT_FALSE(CapturePrivacySettingsView::draftCommitsNow(QStringLiteral("a\nb")));
}

class CapturePrivacyTest : public SettingsLocaleTest {
protected:
    MemoryUserDefaults defaults;
    // Saves of the exclusion rules since the last reset; changes under other keys are left out.
    int writes = 0;

    void SetUp() override {
        SettingsLocaleTest::SetUp();
        QObject::connect(&defaults, &UserDefaults::changed, &defaults, [this](const QString& key) {
            if (key == QLatin1String(ClipboardExclusionRules::defaultsKey))
                ++writes;
        });
    }
    // Saving the starting rules would count as a write itself, so the counter goes back to zero
    // afterwards.
    void store(const ClipboardExclusionRules& rules) {
        saveExclusionRules(defaults, rules);
        writes = 0;
    }
    // Loads from the defaults each time, so a value that the card shows but has not saved does not
    // appear here.
    ClipboardExclusionRules stored() const { return loadExclusionRules(defaults); }
};

TEST_F(CapturePrivacyTest, LoadingSavesOncePerChangedValueAndNeverForTheDefaults) {
    {
        CapturePrivacySettingsView card(defaults);
        EXPECT_EQ(writes, 0);
        EXPECT_FALSE(card.limitsSize());
        EXPECT_EQ(card.maxSizeMegabytes(), 50);
    }
    store(ClipboardExclusionRules::empty());
    { CapturePrivacySettingsView card(defaults); }
    EXPECT_EQ(writes, 0);

    // A limit, its number, and dirty extensions: three changed values, three equal saves.
    ClipboardExclusionRules rules;
    // A limit of 0 is below the smallest allowed one. The card shows it as it was stored, yet
    // saves 1.
    rules.maxItemSizeMegabytes = 0;
    rules.excludedFileExtensions = {"ZIP", " .Rar", "zip"};
    store(rules);
    CapturePrivacySettingsView card(defaults);
    EXPECT_EQ(writes, 3);
    EXPECT_TRUE(card.limitsSize());
    EXPECT_EQ(card.maxSizeText(), QStringLiteral("0"));
    // Shown as stored, saved cleaned (duplicates kept) with a maximum of at least 1.
    EXPECT_EQ(card.excludedExtensions(), (QStringList{"ZIP", " .Rar", "zip"}));
    EXPECT_EQ(stored().maxItemSizeMegabytes, 1);
    // "ZIP", " .Rar" and "zip" are each cleaned in place; loading does not drop the repeat that
    // this creates, unlike committing a draft.
    EXPECT_EQ(stored().excludedFileExtensions, (QStringList{"zip", "rar", "zip"}));
}

TEST_F(CapturePrivacyTest, EachEditSavesOnceAndTheSwitchKeepsTheNumber) {
    CapturePrivacySettingsView card(defaults);
    card.setLimitsSize(true);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(stored().maxItemSizeMegabytes, 50);
    // Below the minimum, so it is raised to 1 and saved, which is the second write.
    card.setMaxSizeText(QStringLiteral("-5"));
    EXPECT_EQ(card.maxSizeMegabytes(), 1);
    EXPECT_EQ(stored().maxItemSizeMegabytes, 1);
    // Text that is no number changes nothing and saves nothing, so the count stays at 2.
    card.setMaxSizeText(QStringLiteral("many"));
    EXPECT_EQ(card.maxSizeMegabytes(), 1);
    EXPECT_EQ(writes, 2);
    card.setMaxSizeText(QStringLiteral("200"));
    // Switching the limit off stores no number at all, but the card remembers 200 and stores it
    // again when the limit is switched on.
    card.setLimitsSize(false);
    EXPECT_EQ(stored().maxItemSizeMegabytes, std::nullopt);
    card.setLimitsSize(true);
    EXPECT_EQ(stored().maxItemSizeMegabytes, 200);

    writes = 0;
    card.commitDraft(CapturePrivacySettingsView::Extensions, QStringLiteral("zip"));
    EXPECT_EQ(writes, 1);
    card.commitDraft(CapturePrivacySettingsView::Extensions, QStringLiteral("ZIP"));
    EXPECT_EQ(writes, 1); // nothing new, nothing saved
    card.commitDraft(CapturePrivacySettingsView::NamePatterns, QStringLiteral("Invoice*"));
    card.removeToken(CapturePrivacySettingsView::Extensions, QStringLiteral("zip"));
    // One write each for adding zip, adding the pattern and removing zip; the repeated ZIP caused
    // none.
    EXPECT_EQ(writes, 3);
    EXPECT_TRUE(stored().excludedFileExtensions.isEmpty());
    EXPECT_EQ(stored().excludedNamePatterns, (QStringList{"Invoice*"}));
}

TEST_F(CapturePrivacyTest, AHugeLimitIsStoredAsTypedAndNeverOverflowsTheCapture) {
    CapturePrivacySettingsView card(defaults);
    card.setLimitsSize(true);
    // The largest value a qint64 can hold, so multiplying it into bytes cannot fit in the same
    // type.
    card.setMaxSizeText(QStringLiteral("9223372036854775807"));
    EXPECT_EQ(stored().maxItemSizeMegabytes, std::numeric_limits<qint64>::max());
    // Too large to count in bytes: no limit rather than a wrapped one that drops everything.
    EXPECT_FALSE(stored().exceedsSizeLimit(QString(1000, QLatin1Char('x'))));
    EXPECT_FALSE(stored().excludesFile(QStringLiteral("a.bin"), std::numeric_limits<qint64>::max()));
}

TEST_F(CapturePrivacyTest, TheTwoSwitchesAreOnWhenAbsentAndWrittenWhenFlipped) {
    CapturePrivacySettingsView card(defaults);
    EXPECT_TRUE(card.ignoresConcealedCopies());
    EXPECT_TRUE(card.ignoresPasswordManagerApps());
    card.setIgnoresConcealedCopies(false);
    card.setIgnoresPasswordManagerApps(false);
    EXPECT_EQ(defaults.boolValue(QStringLiteral("ignoresConcealedCopies")), false);
    EXPECT_EQ(defaults.boolValue(QStringLiteral("ignoresPasswordManagerApps")), false);
    // Both switches are stored under keys of their own, so flipping them does not save the
    // exclusion rules.
    EXPECT_EQ(writes, 0);
}

} // namespace
} // namespace zelko
