/*
 * Checks the editor of an app filter: adding, removing and switching rules, choosing the mode, and
 * searching the list of installed apps. The editor keeps its data behind a binding, which the
 * fixture backs with plain members; each write of the rules is also recorded, so tests can count
 * writes and see their order. Tests often assign storedRules directly and then call the editor,
 * which reads them back through the binding.
 */
#include "settings/AppRuleFilterEditor.h"

#include "SettingsTestSupport.h"
#include "foundation/Scheduler.h"
#include "platform/memory/MemoryInstalledApplications.h"
#include "settings/SettingsToastCenter.h"

#include <gtest/gtest.h>

namespace zelko {
namespace {

// The path is made from the id, so rule("z", "Zeta") points at /apps/z.desktop. That differs from
// the paths of the installed apps, which lets a test see whether a path was refreshed.
FieldSenseAppRule rule(const QString& id, const QString& name, bool enabled = true) {
    return FieldSenseAppRule{id, name, QStringLiteral("/apps/") + id + QStringLiteral(".desktop"), enabled};
}

QStringList names(const QList<FieldSenseAppRule>& rules) {
    QStringList list;
    for (const auto& r : rules)
        list.append(r.displayName);
    return list;
}

TEST(SortAppRulesByDisplayName, IgnoresCaseAndKeepsEqualNamesInOrder) {
    // "Beta" and "beta" are equal without case, so they stay in the order given here, with id a
    // before id d; a plain sort by character code would put "Beta" before "alpha".
    QList<FieldSenseAppRule> rules{rule("c", "zed"), rule("a", "Beta"), rule("b", "alpha"),
                                   rule("d", "beta")};
    sortAppRulesByDisplayName(rules);
    EXPECT_EQ(names(rules), (QStringList{"alpha", "Beta", "beta", "zed"}));
    EXPECT_EQ(rules[1].bundleIdentifier, QStringLiteral("a"));
}

class AppRuleFilterEditorTest : public SettingsLocaleTest {
protected:
    ManualScheduler scheduler;
    SettingsToastCenter toasts{scheduler};
    MemoryInstalledApplications apps;
    FieldSenseAppFilterMode storedMode = FieldSenseAppFilterMode::off;
    QList<FieldSenseAppRule> storedRules;
    // One entry per write of the rules, each holding the whole list. Changes of the mode are not
    // recorded here.
    QList<QList<FieldSenseAppRule>> writes;
    // Created in SetUp() and declared last, so it goes away before the members that its binding
    // reads and writes.
    std::unique_ptr<AppRuleFilterEditor> editor;

    void SetUp() override {
        // The base class has its own set-up, which would be skipped without this call.
        SettingsLocaleTest::SetUp();
        // The entries are out of name order on purpose. One has an empty name, and one name
        // contains another: "UXTerm" holds "XTerm".
        apps.list = {
            {QStringLiteral("org.gnome.Calculator"), QStringLiteral("Calculator"), QStringLiteral("calc"),
             QStringLiteral("/usr/share/applications/org.gnome.Calculator.desktop")},
            {QStringLiteral("bitwarden"), QStringLiteral("bitwarden"), QString(),
             QStringLiteral("/b.desktop")},
            {QStringLiteral("nameless"), QString(), QString(), QStringLiteral("/n.desktop")},
            {QStringLiteral("debian-uxterm"), QStringLiteral("UXTerm"), QString(),
             QStringLiteral("/u.desktop")},
            {QStringLiteral("debian-xterm"), QStringLiteral("XTerm"), QString(),
             QStringLiteral("/x.desktop")},
        };
        AppRuleFilterEditor::Texts texts{QStringLiteral("Clipboard Capture Filter"),
                                         [](FieldSenseAppFilterMode) { return QStringLiteral("Any"); },
                                         QStringLiteral("No apps added yet"),
                                         QString(),
                                         QStringLiteral("Add App"),
                                         QString()};
        // The lambdas reach the fixture through this, so replacing storedRules in a test is seen
        // by the editor at its next read.
        AppRuleFilterEditor::Binding binding{[this] { return storedMode; },
                                             [this](FieldSenseAppFilterMode m) { storedMode = m; },
                                             [this] { return storedRules; },
                                             [this](const QList<FieldSenseAppRule>& r) {
                                                 storedRules = r;
                                                 writes.append(r);
                                             }};
        editor = std::make_unique<AppRuleFilterEditor>(texts, binding, apps, toasts);
    }
};

TEST_F(AppRuleFilterEditorTest, AddingAppendsSwitchedOnThenSortsAndSaysSo) {
    storedRules = {rule("z", "Zeta")};
    editor->addApp(QStringLiteral("bitwarden"));
    // Adding writes twice, so a listener sees the new rule at the end before it sees it in its
    // sorted place.
    ASSERT_EQ(writes.size(), 2);
    // First the list as edited, then sorted (a lower-case name sorts as if capitalised).
    EXPECT_EQ(names(writes[0]), (QStringList{"Zeta", "bitwarden"}));
    EXPECT_EQ(names(writes[1]), (QStringList{"bitwarden", "Zeta"}));
    EXPECT_TRUE(storedRules[0].isEnabled);
    EXPECT_EQ(storedRules[0].appPath, QStringLiteral("/b.desktop"));
    EXPECT_EQ(editor->statusMessage(), QStringLiteral("bitwarden added."));
}

TEST_F(AppRuleFilterEditorTest, AddingAListedAppRefreshesItsOneRowAndSwitchesItOn) {
    // The stored rule has an outdated name, an outdated path and is off; adding the same id has to
    // correct all three without a second row.
    storedRules = {rule("org.gnome.Calculator", "Old name", false)};
    editor->addApp(QStringLiteral("org.gnome.Calculator"));
    ASSERT_EQ(storedRules.size(), 1);
    EXPECT_EQ(storedRules[0].displayName, QStringLiteral("Calculator"));
    EXPECT_EQ(storedRules[0].appPath, QStringLiteral("/usr/share/applications/org.gnome.Calculator.desktop"));
    EXPECT_TRUE(storedRules[0].isEnabled);
    // An entry without a name is shown by its id.
    editor->addApp(QStringLiteral("nameless"));
    // The new rule is last because "nameless" sorts after "Calculator".
    EXPECT_EQ(storedRules.last().displayName, QStringLiteral("nameless"));
}

TEST_F(AppRuleFilterEditorTest, AnUnknownAppShowsTheErrorToastClearsTheStatusAndChangesNothing) {
    // A successful add first leaves a status message behind, so the loop can show that a failed
    // one clears it.
    editor->addApp(QStringLiteral("bitwarden"));
    writes.clear();
    // An id that is not installed and an empty id must end the same way.
    for (const QString& id : {QStringLiteral("gone.app"), QString()}) {
        editor->addApp(id);
        EXPECT_TRUE(writes.isEmpty());
        EXPECT_TRUE(editor->statusMessage().isEmpty());
        ASSERT_TRUE(toasts.hasMessage());
        EXPECT_EQ(toasts.message()->text,
                  QStringLiteral("Zelko couldn't read that app. Choose another application and try again."));
    }
}

TEST_F(AppRuleFilterEditorTest, RemovingDropsEveryRuleOfTheIdKeepsOrderAndClearsTheStatus) {
    storedRules = {rule("b", "B"), rule("a", "A"), rule("b", "B again"), rule("c", "C")};
    // Only here to produce a status message. It also adds a rule and sorts the list, which is why
    // the list is set again afterwards.
    editor->addApp(QStringLiteral("bitwarden"));
    storedRules = {rule("b", "B"), rule("a", "A"), rule("b", "B again"), rule("c", "C")};
    // Both rules with id b go, and the two left keep their order.
    editor->removeRule(QStringLiteral("b"));
    EXPECT_EQ(names(storedRules), (QStringList{"A", "C"}));
    EXPECT_TRUE(editor->statusMessage().isEmpty());
    editor->removeRule(QStringLiteral("a"));
    editor->removeRule(QStringLiteral("c"));
    EXPECT_TRUE(editor->rulesForView().isEmpty());
}

TEST_F(AppRuleFilterEditorTest, SwitchingWritesTheFirstRuleSortedAndIgnoresMissingOnes) {
    storedRules = {rule("b", "beta"), rule("a", "Alpha")};
    // A change of the switch sorts the list as well: beta, Alpha is stored back as Alpha, beta.
    editor->setRuleEnabled(QStringLiteral("b"), false);
    EXPECT_FALSE(editor->isRuleEnabled(QStringLiteral("b")));
    EXPECT_EQ(names(storedRules), (QStringList{"Alpha", "beta"}));
    writes.clear();
    editor->setRuleEnabled(QStringLiteral("missing"), true);
    // An id without a rule causes no write at all, not even one of the unchanged list.
    EXPECT_TRUE(writes.isEmpty());
    EXPECT_FALSE(editor->isRuleEnabled(QStringLiteral("missing")));
}

TEST_F(AppRuleFilterEditorTest, TheModeWritesAloneAndADisabledEditorIsInert) {
    storedRules = {rule("a", "A")};
    editor->addApp(QStringLiteral("bitwarden"));
    // Kept to show that changing the mode leaves the message of the last add alone.
    const auto status = editor->statusMessage();
    editor->setMode(static_cast<int>(FieldSenseAppFilterMode::blacklist));
    EXPECT_EQ(storedMode, FieldSenseAppFilterMode::blacklist);
    EXPECT_EQ(editor->statusMessage(), status);
    EXPECT_EQ(storedRules.size(), 2);
    // No mode has this number, so the stored one has to stay.
    editor->setMode(42);
    EXPECT_EQ(storedMode, FieldSenseAppFilterMode::blacklist);

    editor->setEnabled(false);
    writes.clear();
    // Each of the three calls would change something in an enabled editor, so unchanged data shows
    // that they were ignored.
    editor->setMode(0);
    editor->addApp(QStringLiteral("nameless"));
    editor->removeRule(QStringLiteral("a"));
    EXPECT_EQ(storedMode, FieldSenseAppFilterMode::blacklist);
    EXPECT_TRUE(writes.isEmpty());
}

TEST_F(AppRuleFilterEditorTest, ThePickerListsAppsByNameAndSearchesNamesAndIdsPrefixesFirst) {
    // Reduces each entry of the picker, a map held in a variant, to its id, in the order shown.
    auto ids = [&](const QString& search) {
        QStringList list;
        for (const auto& app : editor->applications(search))
            list.append(app.toMap().value(QStringLiteral("id")).toString());
        return list;
    };
    // The entry without a name is placed by its id, between "Calculator" and "UXTerm".
    EXPECT_EQ(ids(QString()), (QStringList{"bitwarden", "org.gnome.Calculator", "nameless", "debian-uxterm",
                                           "debian-xterm"}));
    EXPECT_EQ(ids(QStringLiteral("CALC")), (QStringList{"org.gnome.Calculator"}));
    // A name that begins with the search comes before one that only holds it: Return picks it.
    EXPECT_EQ(ids(QStringLiteral("xterm")), (QStringList{"debian-xterm", "debian-uxterm"}));
    // Found through the id alone, as the name "Calculator" does not contain the search.
    EXPECT_EQ(ids(QStringLiteral("gnome")), (QStringList{"org.gnome.Calculator"}));
    EXPECT_TRUE(ids(QStringLiteral("nothing like it")).isEmpty());
}

} // namespace
} // namespace zelko
