/*
 * Checks the clipboard exclusion rules from the single decision up to the stored form. The size
 * tests measure text in UTF-8 bytes and files by a given byte count; the file table adds
 * extensions and name patterns. The filter test then applies the same rules to real files in a
 * temporary folder, where sizes come from disk. The last tests cover splitting typed lists into
 * tokens and a save and load through a defaults store, in which data that can't be read yields the
 * empty rules.
 */
#include "history/ClipboardExclusionRules.h"
#include "history/HistoryTestDefaults.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zelko;
using zelko::testing::HistoryTestDefaults;

namespace {

constexpr qint64 MB = ClipboardExclusionRules::bytesPerMegabyte;
const QString kKey = QString::fromLatin1(ClipboardExclusionRules::defaultsKey);

// A limit of nullopt means no size rule, and the defaulted lists let a test name just the rule it
// is about.
ClipboardExclusionRules rules(std::optional<qint64> limit, QStringList extensions = {},
                              QStringList patterns = {}) {
    return ClipboardExclusionRules{limit, std::move(extensions), std::move(patterns)};
}

} // namespace

TEST(ExclusionRulesSize, TextLimitCountsUtf8Bytes) {
    const auto one = rules(1);
    // The limit is inclusive: a text of exactly MB bytes passes and one more ASCII letter tips it
    // over.
    EXPECT_FALSE(one.exceedsSizeLimit(QString(MB, QLatin1Char('a'))));
    EXPECT_TRUE(one.exceedsSizeLimit(QString(MB + 1, QLatin1Char('a'))));
    // 600,000 characters are fewer than MB but make 1,200,000 bytes, so a check that counted
    // characters would miss this.
    EXPECT_TRUE(one.exceedsSizeLimit(QString(600000, QChar(0x00e9)))); // two bytes each
    // Three bytes each gives 786,432 bytes, which stays under the limit.
    EXPECT_FALSE(one.exceedsSizeLimit(QString(262144, QChar(0x2603)).left(262144)));
    // Surrogate pairs count four bytes: 262,145 of them exceed one megabyte.
    QString emoji;
    for (int i = 0; i < 262145; ++i)
        emoji += QStringLiteral("\U0001F600");
    EXPECT_TRUE(one.exceedsSizeLimit(emoji));

    // An absent, zero or negative limit switches the size test off instead of excluding
    // everything.
    for (const auto limit : {std::optional<qint64>(), std::optional<qint64>(0), std::optional<qint64>(-3)})
        EXPECT_FALSE(rules(limit).exceedsSizeLimit(QString(3 * MB, QLatin1Char('a'))));
}

TEST(ExclusionRulesSize, LimitArithmeticSaturates) {
    EXPECT_EQ(rules(1).sizeLimitBytes(), MB);
    // The largest usable value must still fit in qint64 after the multiplication, which the
    // expected value here repeats.
    EXPECT_EQ(rules(ClipboardExclusionRules::largestUsableMegabytes).sizeLimitBytes(),
              ClipboardExclusionRules::largestUsableMegabytes * MB);
    // Beyond what bytes can count: no limit rather than an overflow.
    for (const qint64 limit :
         {ClipboardExclusionRules::largestUsableMegabytes + 1, std::numeric_limits<qint64>::max()}) {
        const auto huge = rules(limit);
        EXPECT_FALSE(huge.sizeLimitBytes());
        EXPECT_FALSE(huge.exceedsSizeLimit(QStringLiteral("abc")));
        // Even the largest possible file size passes, since without a byte limit there is nothing
        // to compare it with.
        EXPECT_FALSE(huge.excludesFile(QStringLiteral("a.bin"), std::numeric_limits<qint64>::max()));
    }
}

TEST(ExclusionRulesFile, ExampleCases) {
    struct Case {
        const char* name;
        ClipboardExclusionRules rules;
        const char* fileName;
        // With nullopt the size is unknown and the size rule can't exclude the file; extensions
        // and patterns still can.
        std::optional<qint64> size;
        bool excluded;
    };
    // Extensions are compared without case, outer blanks or outer dots, so " .PDF. " acts as
    // "pdf", and only against what follows the last dot: "backup.tar.gz" has "gz". A pattern
    // without * or ? is plain text sought anywhere in the name, brackets included. With a wildcard
    // it must cover the whole name, so "report?.txt" takes "report1.txt" but not "report12.txt",
    // and brackets become a character set, as in "img_[0-9]*".
    const Case cases[] = {
        {"exactly the limit passes", rules(2), "a.bin", 2 * MB, false},
        {"one byte over", rules(2), "a.bin", 2 * MB + 1, true},
        {"unknown size", rules(1), "a.bin", std::nullopt, false},
        {"zero limit no size test", rules(0, {"pdf"}), "a.bin", 100 * MB, false},
        {"zero limit extensions apply", rules(0, {"pdf"}), "a.pdf", 1, true},
        {"dotted upper extension", rules(std::nullopt, {" .PDF. "}), "report.pdf", std::nullopt, true},
        {"dotted upper extension, upper name", rules(std::nullopt, {" .PDF. "}), "REPORT.PDF", std::nullopt,
         true},
        {"double extension never matches", rules(std::nullopt, {"tar.gz"}), "backup.tar.gz", std::nullopt,
         false},
        {"last extension matches", rules(std::nullopt, {"gz"}), "backup.tar.gz", std::nullopt, true},
        {"no extension", rules(std::nullopt, {"txt", ""}), "Makefile", std::nullopt, false},
        {"hidden file has no extension", rules(std::nullopt, {"bashrc"}), ".bashrc", std::nullopt, false},
        {"star pattern", rules(std::nullopt, {}, {"*.tmp"}), "Notes.TMP", std::nullopt, true},
        {"plain piece", rules(std::nullopt, {}, {"invoice"}), "Old Invoice March.pdf", std::nullopt, true},
        {"brackets plain", rules(std::nullopt, {}, {"[draft]"}), "d.txt", std::nullopt, false},
        {"brackets plain exact", rules(std::nullopt, {}, {"[draft]"}), "Plan [Draft].txt", std::nullopt,
         true},
        {"question one char", rules(std::nullopt, {}, {"report?.txt"}), "report1.txt", std::nullopt, true},
        {"question whole name", rules(std::nullopt, {}, {"report?.txt"}), "report12.txt", std::nullopt,
         false},
        {"bracket wildcard", rules(std::nullopt, {}, {"img_[0-9]*"}), "IMG_2024.png", std::nullopt, true},
        {"leading dot no special", rules(std::nullopt, {}, {"*rc"}), ".bashrc", std::nullopt, true},
        {"blank pattern skipped", rules(std::nullopt, {}, {"  \t"}), "a.txt", std::nullopt, false},
        {"pattern trimmed", rules(std::nullopt, {}, {"  secret\t"}), "my-secret.txt", std::nullopt, true},
        {"question matches one accented letter", rules(std::nullopt, {}, {"caf?.txt"}), "Caf\u00e9.txt",
         std::nullopt, true},
        {"nothing", rules(std::nullopt), "a.txt", 5, false},
    };
    // Names are decoded from UTF-8 first, so that the accented letter is one character for "?" and
    // not two bytes.
    for (const auto& c : cases)
        EXPECT_EQ(c.rules.excludesFile(QString::fromUtf8(c.fileName), c.size), c.excluded) << c.name;
}

TEST(ExclusionRulesFilter, UsesSizesFromTheFileSystem) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The QFile closes when the lambda returns, so the bytes are flushed before the filter asks
    // for the size.
    auto write = [&](const QString& name, qint64 size) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(size, 'x'));
        return QUrl::fromLocalFile(file.fileName());
    };
    const QUrl small = write(QStringLiteral("small.txt"), 10);
    const QUrl big = write(QStringLiteral("big.txt"), MB + 1);
    const QUrl excluded = write(QStringLiteral("notes.tmp"), 1);
    QDir(dir.path()).mkdir(QStringLiteral("folder"));
    const QUrl folder = QUrl::fromLocalFile(dir.filePath(QStringLiteral("folder")));
    // Never created, so it has no size to read.
    const QUrl missing = QUrl::fromLocalFile(dir.filePath(QStringLiteral("gone.txt")));
    const QList<QUrl> all{small, big, excluded, folder, missing};

    EXPECT_EQ(filterFilesByExclusionRules(all, ClipboardExclusionRules::empty()), all);
    // "big.txt" goes by size and "notes.tmp" by pattern. The folder and the missing file stay, and
    // the order of the input is kept.
    EXPECT_EQ(filterFilesByExclusionRules(all, rules(1, {}, {"*.tmp"})),
              (QList<QUrl>{small, folder, missing}));
    EXPECT_EQ(filterFilesByExclusionRules(all, rules(0)), all);
    // Patterns need only the name, so "*" removes the folder and the missing file too.
    EXPECT_TRUE(filterFilesByExclusionRules(all, rules(std::nullopt, {}, {"*"})).isEmpty());
}

TEST(ExclusionRulesTokens, SplitsTrimsAndDrops) {
    EXPECT_EQ(ClipboardExclusionRules::tokens(QStringLiteral("pdf, zip\n\n  dmg ,,")),
              (QStringList{"pdf", "zip", "dmg"}));
    EXPECT_TRUE(ClipboardExclusionRules::tokens(QStringLiteral(", ,  ,")).isEmpty());
    // Line breaks of each kind here separate tokens just as commas do, while the tab and the
    // no-break space are trimmed from the ends. Letter case is kept.
    EXPECT_EQ(ClipboardExclusionRules::tokens(QStringLiteral("A\r\nb\u2028C\u2029d\u0085e\ve\ff,\tg\u00a0")),
              (QStringList{"A", "b", "C", "d", "e", "e", "f", "g"}));
}

TEST(ExclusionRulesStorage, LoadAndSave) {
    HistoryTestDefaults defaults;
    EXPECT_EQ(loadExclusionRules(defaults), ClipboardExclusionRules::empty());

    const auto stored = rules(5, {"pdf", "ZIP"}, {"*.tmp"});
    saveExclusionRules(defaults, stored);
    ASSERT_TRUE(std::holds_alternative<QByteArray>(*defaults.value(kKey)));
    EXPECT_EQ(loadExclusionRules(defaults), stored);

    // Saving again under the same key must replace the earlier limit of 5; an unset limit is
    // stored by leaving its key out.
    saveExclusionRules(defaults, rules(std::nullopt, {"a"}));
    const auto bytes = std::get<QByteArray>(*defaults.value(kKey));
    EXPECT_FALSE(bytes.contains("maxItemSizeMegabytes"));
    EXPECT_EQ(loadExclusionRules(defaults), rules(std::nullopt, {"a"}));
}

TEST(ExclusionRulesStorage, UnreadableValuesGiveTheEmptyRules) {
    // In turn: a missing list, a number among the patterns, a fractional limit, a limit given as
    // text, a root that isn't an object, and no JSON at all. One bad field discards the whole
    // value, so the valid "pdf" isn't kept either.
    const char* unreadable[] = {
        R"({"maxItemSizeMegabytes":5,"excludedFileExtensions":["pdf"]})",
        R"({"excludedFileExtensions":["pdf"],"excludedNamePatterns":[3]})",
        R"({"maxItemSizeMegabytes":1.5,"excludedFileExtensions":[],"excludedNamePatterns":[]})",
        R"({"maxItemSizeMegabytes":"5","excludedFileExtensions":[],"excludedNamePatterns":[]})",
        R"([])",
        "not json",
    };
    for (const char* json : unreadable) {
        HistoryTestDefaults defaults;
        defaults.setData(kKey, QByteArray(json));
        EXPECT_EQ(loadExclusionRules(defaults), ClipboardExclusionRules::empty()) << json;
        EXPECT_TRUE(defaults.contains(kKey)); // left as it was
    }

    HistoryTestDefaults defaults;
    defaults.setString(kKey,
                       QStringLiteral(R"({"excludedFileExtensions":["pdf"],"excludedNamePatterns":[]})"));
    EXPECT_EQ(loadExclusionRules(defaults), ClipboardExclusionRules::empty()); // text, not data

    // Replaces the text under the same key with bytes. A null limit reads as no limit, and the
    // unknown key "other" is ignored, so neither makes the value unreadable.
    defaults.setData(kKey, QByteArray(R"({"maxItemSizeMegabytes":null,"excludedFileExtensions":["pdf"],)"
                                      R"("excludedNamePatterns":[],"other":1})"));
    EXPECT_EQ(loadExclusionRules(defaults), rules(std::nullopt, {"pdf"}));
}
