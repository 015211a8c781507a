/*
 * Checks how a clipboard change is either admitted or dropped, which source an admitted text is
 * given, and how a copied text is matched against kept entries. The tests set up fake surroundings
 * (pasteboard, front application, settings, window list), hand a text to the intake and look at
 * the optional it returns, where empty means dropped. The intake sees changes to those
 * surroundings on its next call, so tests switch settings or the front application between calls.
 * Suppressed texts are state inside the intake that outlives a call, so the order of calls
 * matters.
 */
#include "capture/CaptureIntake.h"
#include "ClipboardViewModelTestSupport.h"

#include "history/ClipboardExclusionRules.h"
#include "history/FieldSenseAppRule.h"

#include <QCoreApplication>

namespace zelko::testing {
namespace {

class CaptureIntakeTest : public ClipboardViewModelFixture {
protected:
    // Passes the text straight to admission without reading it from the pasteboard. With no source
    // given, the intake works one out from the pasteboard's owner and the front application.
    std::optional<ClipboardChange> admitText(const QString& text,
                                             std::optional<ClipboardSourceApp> source = std::nullopt) {
        return intake.admit(ClipboardTextChange{text, std::nullopt, std::move(source)});
    }
    // Registers a text the way a write of our own is announced. The set holds canonical keys, so a
    // registration must be wrapped in one to be found.
    void registerText(const QString& text) {
        intake.suppressionSets().suppressedTextCaptures.insert(text::CanonicalKey(text));
    }
    // The change must have been admitted and be a text: the optional is dereferenced unchecked.
    static std::optional<ClipboardSourceApp> sourceOf(const std::optional<ClipboardChange>& admitted) {
        return std::get<ClipboardTextChange>(*admitted).sourceApp;
    }
    // Applications made here share process 42, so they differ by identifier and name alone. A test
    // that depends on the process must overwrite it.
    static RunningApplication app(const QString& id, const QString& name) {
        return RunningApplication{42, id, name, std::nullopt, std::nullopt};
    }

    // The surroundings come from the base class, so they exist before this member is built and
    // outlast it.
    CaptureIntake intake{
        {.pasteboard = pasteboard, .workspace = workspace, .defaults = defaults, .windowList = &windows}};
};

// A composed é equals e followed by U+0301, so the first lookup gives index 0. A capital letter or
// a trailing newline makes a different text, reported as -1.
TEST_F(CaptureIntakeTest, EqualityIsCanonicalAndExact) {
    const QList<ClipboardEntry> kept{textEntry(QString::fromUtf8("caf\u00e9"), now() - 5)};
    EXPECT_EQ(CaptureIntake::matchingTextIndex(kept, QString::fromUtf8("cafe\u0301")), 0);
    EXPECT_EQ(CaptureIntake::matchingTextIndex(kept, QStringLiteral("Caf\u00e9")), -1);
    EXPECT_EQ(CaptureIntake::matchingTextIndex(kept, QString::fromUtf8("caf\u00e9\n")), -1);
}

// A Latin-1 copy is compared only with the kept texts whose canonical form can be Latin-1: those
// kept in other characters still find it when marks or canonical singletons make them equal.
TEST_F(CaptureIntakeTest, ALatin1CopyFindsTheTextsCanonicallyEqualToIt) {
    struct Case {
        const char* name;
        QString kept;
        QString copied;
        bool same;
    };
    // The last three rows guard against matching too much. For example, A with U+0304 composes to
    // U+0100, which must not be taken for a plain A.
    const QList<Case> cases{
        {"a decomposed accent", QStringLiteral("cafe\u0301 cre\u0300me"),
         QStringLiteral("caf\u00e9 cr\u00e8me"), true},
        {"the Kelvin sign", QStringLiteral("300 \u212A"), QStringLiteral("300 K"), true},
        {"the Angstrom sign", QStringLiteral("\u212Bngstr\u00f6m"), QStringLiteral("\u00c5ngstr\u00f6m"),
         true},
        {"the Greek question mark", QStringLiteral("why\u037E"), QStringLiteral("why;"), true},
        {"a dash that stays", QStringLiteral("caf\u00e9 \u2013 bar"), QStringLiteral("caf\u00e9 - bar"),
         false},
        {"an accent that composes beyond Latin-1", QStringLiteral("A\u0304"), QStringLiteral("A"), false},
        {"a letter beyond the plane", QStringLiteral("x\U0001D400"), QStringLiteral("x"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The unrelated entry at index 0 makes a match come out as 1, so an answer that merely
        // names the first entry fails.
        const QList<ClipboardEntry> kept{textEntry(QStringLiteral("older"), now() - 10),
                                         textEntry(c.kept, now() - 5)};
        EXPECT_EQ(CaptureIntake::matchingTextIndex(kept, c.copied), c.same ? 1 : -1);
    }
}

TEST_F(CaptureIntakeTest, ASuppressionSurvivesACopyDroppedForItsSource) {
    // The write is read while a password manager is in front: dropped for that, not as ours.
    registerText(QStringLiteral("secret"));
    workspace.frontmost = app(QStringLiteral("org.keepassxc.keepassxc"), QStringLiteral("KeePassXC"));
    EXPECT_FALSE(admitText(QStringLiteral("secret")));
    workspace.frontmost = app(QStringLiteral("org.gnome.TextEditor"), QStringLiteral("Text Editor"));
    // With an ordinary editor in front, only the registration can cause this drop. It is used up
    // here, so the same text is admitted next time.
    EXPECT_FALSE(admitText(QStringLiteral("secret")));
    EXPECT_TRUE(admitText(QStringLiteral("secret")));
}

TEST_F(CaptureIntakeTest, PasswordManagersAreMatchedExactlyAndCanBeAllowed) {
    // The identifier differs from the real one only in its capitals, and that is enough not to
    // match.
    workspace.frontmost = app(QStringLiteral("Org.KeepassXC.KeepassXC"), QStringLiteral("Other"));
    EXPECT_TRUE(admitText(QStringLiteral("one")));
    workspace.frontmost = app(QStringLiteral("org.keepassxc.keepassxc"), QStringLiteral("KeePassXC"));
    EXPECT_FALSE(admitText(QStringLiteral("two")));
    defaults.setBool(QStringLiteral("ignoresPasswordManagerApps"), false);
    EXPECT_TRUE(admitText(QStringLiteral("three")));
    // A value of the wrong type does not switch the filter off: the drop is the same as when the
    // setting was absent.
    defaults.setString(QStringLiteral("ignoresPasswordManagerApps"), QStringLiteral("no"));
    EXPECT_FALSE(admitText(QStringLiteral("four")));
}

TEST_F(CaptureIntakeTest, WhitelistWithoutRulesKeepsNothingAndBlacklistEverything) {
    defaults.setString(QStringLiteral("clipboardCaptureAppFilterMode"), QStringLiteral("whitelist"));
    EXPECT_FALSE(admitText(QStringLiteral("a")));
    defaults.setString(QStringLiteral("clipboardCaptureAppFilterMode"), QStringLiteral("blacklist"));
    EXPECT_TRUE(admitText(QStringLiteral("b")));
}

// One stored rule serves both modes: the whitelist admits only the editor it names, and the
// blacklist reverses both answers.
TEST_F(CaptureIntakeTest, TheCaptureFilterMatchesTheFrontmostApplication) {
    const FieldSenseAppRule editor{QStringLiteral("org.gnome.TextEditor"), QStringLiteral("Text Editor"),
                                   QString(), true};
    defaults.setString(QStringLiteral("clipboardCaptureAppRules"), FieldSenseAppRule::encodeList({editor}));
    defaults.setString(QStringLiteral("clipboardCaptureAppFilterMode"), QStringLiteral("whitelist"));
    const RunningApplication editorApp =
        app(QStringLiteral("org.gnome.TextEditor"), QStringLiteral("Text Editor"));
    const RunningApplication terminal = app(QStringLiteral("org.gnome.Terminal"), QStringLiteral("Terminal"));
    workspace.frontmost = editorApp;
    EXPECT_TRUE(admitText(QStringLiteral("from the editor")));
    workspace.frontmost = terminal;
    EXPECT_FALSE(admitText(QStringLiteral("from the terminal")));
    defaults.setString(QStringLiteral("clipboardCaptureAppFilterMode"), QStringLiteral("blacklist"));
    EXPECT_TRUE(admitText(QStringLiteral("terminal again")));
    workspace.frontmost = editorApp;
    EXPECT_FALSE(admitText(QStringLiteral("editor again")));
}

TEST_F(CaptureIntakeTest, TextsOverTheSizeLimitAreDroppedUnlessSuppressedFirst) {
    ClipboardExclusionRules rules;
    rules.maxItemSizeMegabytes = 1;
    saveExclusionRules(defaults, rules);
    // The limit is inclusive: 1 MB is 1048576, so a text of exactly that many ASCII letters fits
    // and one more is too large.
    const QString fits(1048576, QLatin1Char('a'));
    const QString tooLarge(1048577, QLatin1Char('b'));
    EXPECT_TRUE(admitText(fits));
    EXPECT_FALSE(admitText(tooLarge));
    registerText(tooLarge);
    EXPECT_FALSE(admitText(tooLarge));
    // The text is dropped either way, so only the emptied set shows that suppression is checked
    // before size. The password manager check comes earlier still, since a copy it drops leaves
    // the registration in place.
    EXPECT_TRUE(intake.suppressedTextCaptures().isEmpty());
}

// A source that arrives with the change wins over the front application.
TEST_F(CaptureIntakeTest, AContinuityCopyKeepsItsOwnSource) {
    workspace.frontmost = app(QStringLiteral("org.gnome.TextEditor"), QStringLiteral("Text Editor"));
    const ClipboardSourceApp remote{QStringLiteral("Apple Continuity"), std::nullopt, std::nullopt};
    EXPECT_EQ(sourceOf(admitText(QStringLiteral("from phone"), remote)), remote);
}

TEST_F(CaptureIntakeTest, TheSourceIsTheProgramThatOwnsTheClipboard) {
    windows.addApplication(RunningApplication{7, QStringLiteral("org.gnome.gedit"),
                                              QStringLiteral("Text Editor"), std::nullopt, std::nullopt});
    // A program with no window on screen: the window list knows its process name only.
    windows.addApplication(
        RunningApplication{9, std::nullopt, QStringLiteral("keepassxc-proxy"), std::nullopt, std::nullopt});
    const RunningApplication browser = app(QStringLiteral("org.mozilla.firefox"), QStringLiteral("Firefox"));
    RunningApplication ourselves = app(QStringLiteral("app.zelko.Zelko"), QStringLiteral("Zelko"));
    // Replaces the shared 42 with the test's own process, so that this entry stands for the
    // running program itself.
    ourselves.processIdentifier = QCoreApplication::applicationPid();
    const RunningApplication terminal = app(QStringLiteral("xterm"), QStringLiteral("XTerm"));
    struct Case {
        const char* name;
        std::optional<PasteboardOwner> owner;
        RunningApplication front;
        std::optional<QString> source;
        std::optional<QString> identifier;
    };
    // The rows step down in preference: a process the window list can identify, then the class of
    // the clipboard's window, then the front application. Process 9 is listed without an
    // identifier, so its class supplies both name and identifier.
    const Case cases[] = {
        {"an owner that names its process", PasteboardOwner{7, {}, false}, browser,
         QStringLiteral("Text Editor"), QStringLiteral("org.gnome.gedit")},
        {"an owner with only a class",
         PasteboardOwner{std::nullopt, {QStringLiteral("xterm"), QStringLiteral("XTerm")}, false}, browser,
         QStringLiteral("XTerm"), QStringLiteral("xterm")},
        {"a windowless process whose clipboard window has a class",
         PasteboardOwner{9, {QStringLiteral("keepassxc"), QStringLiteral("KeePassXC")}, false}, browser,
         QStringLiteral("KeePassXC"), QStringLiteral("keepassxc")},
        {"an owner that tells nothing", std::nullopt, browser, QStringLiteral("Firefox"),
         QStringLiteral("org.mozilla.firefox")},
        {"nothing known and the popup in front", std::nullopt, ourselves, std::nullopt, std::nullopt},
        // Our own write read again names no source, whatever is in front: the entry it refreshes
        // keeps its own.
        {"our own write", PasteboardOwner{QCoreApplication::applicationPid(), {}, true}, terminal,
         std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        workspace.frontmost = c.front;
        PasteboardContent content;
        content.set(PasteboardType::string, QByteArray("a copy"));
        // Replaces the owner left by the previous row; admission takes the owner from here, while
        // the text is passed separately below.
        pasteboard.simulateCopy(content, c.owner);
        const auto admitted = admitText(QStringLiteral("a copy"));
        // Must stop the test on failure, because sourceOf needs an admitted change.
        ASSERT_TRUE(admitted);
        const auto source = sourceOf(admitted);
        EXPECT_EQ(source ? std::optional<QString>(source->name) : std::nullopt, c.source);
        // A missing source and a source without an identifier look alike here; the name comparison
        // above tells them apart.
        EXPECT_EQ(source ? source->bundleIdentifier : std::nullopt, c.identifier);
    }
}

} // namespace
} // namespace zelko::testing
