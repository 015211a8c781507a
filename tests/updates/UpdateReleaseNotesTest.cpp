/*
 * Checks how release notes, given as HTML or plain text, become clean text, a one-line summary,
 * titled sections and a body for display. The stages are tested alone first, mostly as tables of
 * rows fed to one static function, and then together through `make`. Sections are compared through
 * a reduced form, because whole sections never compare equal between two builds. Section titles
 * depend on the process-wide locale in `AppLocaleState`: the last test switches it and its fixture
 * resets it, while the earlier tests expect English titles without choosing a locale themselves.
 */
#include "updates/UpdateReleaseNotes.h"
#include "foundation/AppLocaleState.h"

#include <gtest/gtest.h>

namespace zelko {
namespace {

using Kind = UpdateReleaseSection::Kind;

// Holds only the parts of a section that a table can predict. A section also carries an id that
// differs on each build, so an expected `UpdateReleaseSection` written by hand would not compare
// equal to a parsed one.
struct ExpectedSection {
    QString title;
    Kind kind;
    QStringList items;
};

// Copies the comparable fields in the order of the sections and leaves the id behind. Order is
// kept because the tests also check which section comes first.
std::vector<ExpectedSection> shape(const QList<UpdateReleaseSection>& sections) {
    std::vector<ExpectedSection> result;
    for (const auto& section : sections)
        result.push_back({section.title, section.kind, section.items});
    return result;
}

// `name` is the label of the table row, and the index after # tells which section of that row
// differs.
void expectSections(const QList<UpdateReleaseSection>& actual, const std::vector<ExpectedSection>& expected,
                    const char* name) {
    const auto got = shape(actual);
    // The size check guards the indexing below. ASSERT_EQ returns from this helper only, so the
    // calling test still goes on to its remaining rows.
    ASSERT_EQ(got.size(), expected.size()) << name;
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].title, expected[i].title) << name << " #" << i;
        EXPECT_EQ(got[i].kind, expected[i].kind) << name << " #" << i;
        EXPECT_EQ(got[i].items, expected[i].items) << name << " #" << i;
    }
}

// English titles shared by the tables below. They match only while the interface language gives
// English titles, which is why a test that changes the locale has to reset it.
const QString newFeatures = QStringLiteral("New Features");
const QString whatsNew = QStringLiteral("What's New");

// Line breaks in the result come from markup, not from the source text: "One\nTwo\n\nThree" has no
// tags and ends up on one line, while a paragraph, list item, heading or br starts a new one. A
// paragraph that holds only a bullet turns into an empty line, so A, bullet, B gives "A\n\nB".
// Three br tags in a row also give just one empty line.
TEST(UpdateReleaseNotes, PlainTextCleaning) {
    const struct {
        const char* name;
        std::optional<QString> description;
        // An empty optional means that there is no text at all. Blank input has to give this
        // rather than an empty string, so that absent and blank notes look the same to callers.
        std::optional<QString> plain;
    } cases[] = {
        {"absent", std::nullopt, std::nullopt},
        {"blank", QStringLiteral(" \n\t "), std::nullopt},
        {"one paragraph", QStringLiteral("<p>Faster search.</p>"), QStringLiteral("Faster search.")},
        {"plain lines collapse like HTML", QStringLiteral("One\nTwo\n\nThree"),
         QStringLiteral("One Two Three")},
        {"list items get a bullet", QStringLiteral("<ul><li>A</li><li> B </li></ul>"),
         QStringLiteral("\u2022 A\n\u2022 B")},
        {"headings and breaks on own lines", QStringLiteral("<h2>New Features</h2><p>A<br>B</p>"),
         QStringLiteral("New Features\nA\nB")},
        {"markers become bullets", QStringLiteral("<p>- dash</p><p>\u25CF dot</p><p>\u25AA square</p>"),
         QStringLiteral("\u2022 dash\n\u2022 dot\n\u2022 square")},
        {"a lone marker is an empty line", QStringLiteral("<p>A</p><p>\u2022</p><p>B</p>"),
         QStringLiteral("A\n\nB")},
        {"a run of empty lines makes one", QStringLiteral("<p>A<br><br><br>B</p>"), QStringLiteral("A\n\nB")},
        {"no-break spaces are trimmed", QStringLiteral("<p>&nbsp;A&nbsp;</p>"), QStringLiteral("A")},
        {"entities decoded", QStringLiteral("<p>Tom &amp; Jerry &lt;3</p>"),
         QStringLiteral("Tom & Jerry <3")},
        {"scripts are not text", QStringLiteral("<p>A</p><script>alert(1)</script>"), QStringLiteral("A")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UpdateReleaseNotes::makePlainText(c.description), c.plain) << c.name;
}

TEST(UpdateReleaseNotes, ImportingHtmlLoadsNoResource) {
    // Images and style sheets that name a local file or a server are not fetched: the text comes
    // out alone (a file read would show up as its content, an image as an object character).
    const auto text = UpdateReleaseNotes::makePlainText(QStringLiteral(
        "<p style=\"background-image: url(file:///etc/passwd)\">Hi<img src=\"file:///etc/hostname\">"
        "<img src=\"http://127.0.0.1:9/x.png\"></p>"));
    EXPECT_EQ(text, QStringLiteral("Hi"));
    // The result may be empty or hold text here. The check asks only that "root:", which the named
    // file would contribute, does not appear in it.
    const auto linked = UpdateReleaseNotes::makePlainText(
        QStringLiteral("<link rel=\"stylesheet\" href=\"file:///etc/passwd\"><p>Hi</p>"));
    EXPECT_FALSE(linked.value_or(QString()).contains(QStringLiteral("root:")));
}

TEST(UpdateReleaseNotes, SummaryIsTheFirstNonBlankLine) {
    // The first line is empty and the second holds only spaces, so the third one is taken. It
    // keeps its colon: the summary is the line itself, not a parsed heading.
    EXPECT_EQ(UpdateReleaseNotes::makeSummary(QStringLiteral("\n  \nNew features:\n\u2022 A")),
              QStringLiteral("New features:"));
    EXPECT_EQ(UpdateReleaseNotes::makeSummary(QStringLiteral(" \n ")), std::nullopt);
}

// Where text without a heading goes depends on what follows. If no heading comes at all, as in
// "Faster search.", its lines become New Features. If a heading comes later, as in "Intro
// line\nImprovements\n* Smoother", the lines before it form a What's New section of their own,
// which has the kind `newFeatures` too.
TEST(UpdateReleaseNotes, Sections) {
    // The title comes from the kind of heading, not from its spelling: "bug fixes", "Fixes" and
    // "Correções:" all end up with this one. Repeated headings are not merged, so the same title
    // can appear twice in a result.
    const QString bugFixes = QStringLiteral("Bug Fixes");
    const struct {
        const char* name;
        // Headings match without regard to case or to colons at either end, so "FeAtUrEs:" and
        // "::features" both open a section. The Portuguese row spells one heading with precomposed
        // letters and once more with combining marks (c followed by U+0327), and both must be
        // recognised.
        QString plain;
        // Sections are expected in text order. A heading with no items under it adds nothing, so a
        // text made only of headings expects an empty list.
        std::vector<ExpectedSection> sections;
    } cases[] = {
        {"a lone sentence is New Features",
         QStringLiteral("Faster search."),
         {{newFeatures, Kind::newFeatures, {QStringLiteral("Faster search.")}}}},
        {"headings with markers",
         QStringLiteral("NEW FEATURES:\n\u2022 Pins\nbug fixes\n- Crash on start"),
         {{newFeatures, Kind::newFeatures, {QStringLiteral("Pins")}},
          {bugFixes, Kind::bugFixes, {QStringLiteral("Crash on start")}}}},
        {"lines before the first heading keep What's New",
         QStringLiteral("Intro line\nImprovements\n* Smoother"),
         {{whatsNew, Kind::newFeatures, {QStringLiteral("Intro line")}},
          {QStringLiteral("Improvements"), Kind::improvements, {QStringLiteral("Smoother")}}}},
        {"What's New is not a heading",
         QStringLiteral("What's New\nA"),
         {{newFeatures, Kind::newFeatures, {QStringLiteral("What's New"), QStringLiteral("A")}}}},
        {"Features in any case, colon or not",
         QStringLiteral("FeAtUrEs:\nA\n::features\nB"),
         {{newFeatures, Kind::newFeatures, {QStringLiteral("A")}},
          {newFeatures, Kind::newFeatures, {QStringLiteral("B")}}}},
        {"a Markdown heading or a longer line is an item",
         QStringLiteral("## Features\nMore features here"),
         {{newFeatures,
           Kind::newFeatures,
           {QStringLiteral("## Features"), QStringLiteral("More features here")}}}},
        {"a heading without items gives nothing",
         QStringLiteral("Features\nBug fixes\nA"),
         {{bugFixes, Kind::bugFixes, {QStringLiteral("A")}}}},
        {"only headings give no sections", QStringLiteral("Features\nFixes"), {}},
        {"two Bug Fixes sections stay apart",
         QStringLiteral("Fixes\nA\nOther changes\nB\nBug fixes\nC"),
         {{bugFixes, Kind::bugFixes, {QStringLiteral("A")}},
          {QStringLiteral("Other Changes"), Kind::other, {QStringLiteral("B")}},
          {bugFixes, Kind::bugFixes, {QStringLiteral("C")}}}},
        {"Portuguese headings, titled in the interface language",
         QStringLiteral("NOVIDADES\nA\nCorre\u00E7\u00F5es:\nB\ncorrec\u0327o\u0303es\nC\nMelhorias\nD"),
         {{newFeatures, Kind::newFeatures, {QStringLiteral("A")}},
          {bugFixes, Kind::bugFixes, {QStringLiteral("B")}},
          {bugFixes, Kind::bugFixes, {QStringLiteral("C")}},
          {QStringLiteral("Improvements"), Kind::improvements, {QStringLiteral("D")}}}},
        {"a marker-only item is dropped",
         QStringLiteral("Fixes\n\u2022\n-\nA"),
         {{bugFixes, Kind::bugFixes, {QStringLiteral("A")}}}},
        {"an item keeps its colons",
         QStringLiteral("Note: this"),
         {{newFeatures, Kind::newFeatures, {QStringLiteral("Note: this")}}}},
    };
    for (const auto& c : cases)
        expectSections(UpdateReleaseNotes::parseSections(c.plain), c.sections, c.name);
}

// This lookup is wider than the heading match in `parseSections`: "What's New" has a kind here,
// yet the parser treats that line as an item. When a heading hints at two kinds, features win, so
// "Feature fixes" is `newFeatures`.
TEST(UpdateReleaseNotes, KindOfAHeading) {
    const struct {
        const char* heading;
        Kind kind;
    } cases[] = {
        {"New Features", Kind::newFeatures},
        {"What's New", Kind::newFeatures},
        {"Novidades", Kind::newFeatures},
        {"Bug fixes", Kind::bugFixes},
        {"Fixed", Kind::bugFixes},
        {"Correções", Kind::bugFixes},
        {"Improvements", Kind::improvements},
        {"Improved", Kind::improvements},
        {"Melhorias", Kind::improvements},
        {"Other changes", Kind::other},
        {"", Kind::other},
        {"Feature fixes", Kind::newFeatures},
    };
    // The table holds narrow strings with accented letters, so they have to be decoded as UTF-8
    // before the lookup.
    for (const auto& c : cases)
        EXPECT_EQ(UpdateReleaseSection::kindForHeading(QString::fromUtf8(c.heading)), c.kind) << c.heading;
    // Raw values are matched exactly, unlike headings. "BugFixes" differs only in its first letter
    // and gives no kind, rather than falling back to `other`.
    EXPECT_EQ(UpdateReleaseSection::kindFromRawValue(QStringLiteral("bugFixes")), Kind::bugFixes);
    EXPECT_EQ(UpdateReleaseSection::kindFromRawValue(QStringLiteral("BugFixes")), std::nullopt);
}

TEST(UpdateReleaseNotes, Building) {
    const QUrl link(QStringLiteral("https://zelko.app/changelogs"));
    const auto one = UpdateReleaseNotes::make(QStringLiteral("<p>Faster search.</p>"), std::nullopt);
    // Stops the test here if nothing was built, since reading through an empty optional is
    // undefined.
    ASSERT_TRUE(one);
    EXPECT_EQ(one->summary, QStringLiteral("Faster search."));
    EXPECT_EQ(one->plainText, QStringLiteral("Faster search."));
    EXPECT_EQ(one->externalURL, std::nullopt);
    expectSections(one->sections, {{newFeatures, Kind::newFeatures, {QStringLiteral("Faster search.")}}},
                   "one");

    // A missing and a blank description must behave alike. With a link they give notes that have a
    // stock summary and no sections, and without one there is nothing to show, so no notes are
    // made.
    for (const auto& blank : {std::optional<QString>(), std::optional<QString>(QStringLiteral("  "))}) {
        const auto linkOnly = UpdateReleaseNotes::make(blank, link);
        ASSERT_TRUE(linkOnly);
        EXPECT_EQ(linkOnly->summary, QStringLiteral("See what's new in this version."));
        // Qt treats a null and an empty QString as equal, so either one passes.
        EXPECT_EQ(linkOnly->plainText, QString());
        EXPECT_TRUE(linkOnly->sections.isEmpty());
        EXPECT_EQ(linkOnly->externalURL, link);
        EXPECT_EQ(UpdateReleaseNotes::make(blank, std::nullopt), std::nullopt);
    }
    // The two headings have no items and so give no sections, but they are still text. The summary
    // is therefore the first line, "Features", and not the stock sentence used for a bare link.
    const auto headingsOnly = UpdateReleaseNotes::make(QStringLiteral("<p>Features</p><p>Fixes</p>"), link);
    ASSERT_TRUE(headingsOnly);
    EXPECT_EQ(headingsOnly->summary, QStringLiteral("Features"));
    EXPECT_TRUE(headingsOnly->sections.isEmpty());

    EXPECT_NE(UpdateReleaseNotes::make(QStringLiteral("A"), link),
              UpdateReleaseNotes::make(QStringLiteral("A"), link))
        << "every section has a fresh id";
    // The counterpart of the check above: a lone heading yields no sections, so there are no ids
    // to differ and the two results are equal.
    EXPECT_EQ(UpdateReleaseNotes::make(QStringLiteral("Features"), link),
              UpdateReleaseNotes::make(QStringLiteral("Features"), link));
}

// The first line goes when it reads as a what's-new title, in English or Portuguese, or when it
// names the given version. The version is trimmed first, so " 3.1 " matches "Zelko 3.1 is here". A
// title with nothing after it stays, since dropping it would leave an empty body.
TEST(UpdateReleaseNotes, BodyTextDropsATitleLine) {
    // Sets `plainText` alone and leaves the other fields at their defaults, so each row depends on
    // the text and the version only.
    const auto notes = [](const char* plain) {
        UpdateReleaseNotes n;
        n.plainText = QString::fromUtf8(plain);
        return n;
    };
    const struct {
        const char* plain;
        std::optional<QString> version;
        const char* body;
    } cases[] = {
        {"What's new in 3.1\nFaster search", std::nullopt, "Faster search"},
        {"Whats New\nA\nB", std::nullopt, "A\nB"},
        {"Novidades da versão\nA", std::nullopt, "A"},
        {"Zelko 3.1 is here\nFaster search", QStringLiteral(" 3.1 "), "Faster search"},
        {"What's new in 3.1", QStringLiteral("3.1"), "What's new in 3.1"},
        {"Faster search\nSmaller", QStringLiteral("3.1"), "Faster search\nSmaller"},
        {"Faster search\nSmaller", QStringLiteral(""), "Faster search\nSmaller"},
        {"", std::nullopt, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UpdateReleaseNotes::bodyText(notes(c.plain), c.version), QString::fromUtf8(c.body))
            << c.plain;
}

} // namespace
} // namespace zelko

namespace zelko {
namespace {

// The locale override belongs to the whole process. TearDown also runs after a failed ASSERT, so a
// test that stops halfway does not leave its language to the tests that follow.
struct LanguageFixture : ::testing::Test {
    void TearDown() override { AppLocaleState::shared().setLocaleOverride(std::nullopt); }
    void speak(const char* identifier) {
        AppLocaleState::shared().setLocaleOverride(AppLocale::fromIdentifier(QString::fromUtf8(identifier)));
    }
};

// Each set of notes is built under one language and read under another, which shows that titles
// are stored as text at build time.
TEST_F(LanguageFixture, TitlesAreTakenInTheLanguageOfTheMomentTheNotesAreBuilt) {
    speak("pt_BR");
    const auto portuguese = UpdateReleaseNotes::make(QStringLiteral("<p>Fixes</p><p>A</p>"), QUrl());
    speak("ru");
    const auto russian =
        UpdateReleaseNotes::make(QStringLiteral("Intro"), QUrl(QStringLiteral("https://zelko.app/n")));
    const auto linkOnly = UpdateReleaseNotes::make(std::nullopt, QUrl(QStringLiteral("https://zelko.app/n")));
    // The switch has to come before the checks. If titles were looked up on reading, they would
    // now come out in English and the comparisons below would fail.
    speak("en");
    ASSERT_TRUE(portuguese && russian && linkOnly);
    EXPECT_EQ(portuguese->sections.first().title, QStringLiteral("Correções de bugs"));
    EXPECT_EQ(russian->sections.first().title, QStringLiteral("Новые функции"))
        << "the lone rule, in Russian";
    EXPECT_EQ(linkOnly->summary, QStringLiteral("Узнайте, что нового в этой версии."));
    const struct {
        const char* language;
        const char* whatsNew;
    } languages[] = {{"en", "What's New"},
                     {"pt_BR", "Novidades"},
                     {"es", "Novedades"},
                     {"fr", "Nouveautés"},
                     {"ru", "Что нового"}};
    // "Bug fixes" has to be recognised as a heading in each of these languages. If it were not,
    // "Intro" would fall under the lone New Features rule and there would be one section instead
    // of two.
    for (const auto& l : languages) {
        speak(l.language);
        const auto sections = UpdateReleaseNotes::parseSections(QStringLiteral("Intro\nBug fixes\nA"));
        ASSERT_EQ(sections.size(), 2) << l.language;
        EXPECT_EQ(sections.first().title, QString::fromUtf8(l.whatsNew)) << l.language;
    }
}

} // namespace
} // namespace zelko
