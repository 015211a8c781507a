/*
 * Tests how application identities are matched against rules, how the filter modes use that match,
 * and how rules and modes are read from storage. It then covers the step before matching, where
 * the applications concerned are gathered from a process id, a known application and the windows
 * on screen, and ends with the recognition of password managers and concealed pasteboard content.
 * Small builders supply ordinary defaults, so a table row states only what it is about. Windows,
 * applications and pasteboard content are held in memory and set up inside the test that uses
 * them.
 */
#include "history/AppTargetIdentity.h"
#include "history/FieldSenseAppRule.h"
#include "history/HistoryTestDefaults.h"
#include "history/SensitiveSources.h"
#include "platform/memory/MemoryPasteboard.h"
#include "platform/memory/MemoryWindowList.h"

#include <gtest/gtest.h>

using namespace zelko;
using zelko::testing::HistoryTestDefaults;
using Mode = FieldSenseAppFilterMode;

namespace {

// Stands for the calling process, whose own windows must not be reported as targets. It has to
// differ from the other process ids used here.
constexpr qint64 kOwnPid = 4242;

AppTargetIdentity identity(std::optional<QString> bundleIdentifier,
                           std::optional<QString> name = std::nullopt,
                           std::optional<QString> bundlePath = std::nullopt,
                           std::optional<QString> executablePath = std::nullopt) {
    // The identifier is normalised here, while rule() below keeps its text raw. A row with untidy
    // rule text therefore tests that matching normalises the rule itself.
    return AppTargetIdentity{normalizedBundleIdentifier(bundleIdentifier), std::move(name),
                             std::move(bundlePath), std::move(executablePath)};
}

FieldSenseAppRule rule(QString bundleIdentifier, QString displayName = {}, QString appPath = {},
                       bool isEnabled = true) {
    return FieldSenseAppRule{std::move(bundleIdentifier), std::move(displayName), std::move(appPath),
                             isEnabled};
}

// The defaults describe a window that counts as visible: opaque and well above the size limit. The
// bounds state is set along with the rectangle, because a default WindowDescription counts as
// having no bounds at all.
WindowDescription window(qint64 pid, QRectF bounds = QRectF(0, 0, 400, 300),
                         std::optional<double> alpha = 1.0, std::optional<QString> ownerName = std::nullopt) {
    WindowDescription w;
    w.ownerProcessId = pid;
    w.ownerName = std::move(ownerName);
    w.alpha = alpha;
    w.boundsState = WindowDescription::Bounds::rect;
    w.bounds = bounds;
    return w;
}

RunningApplication app(qint64 pid, QString identifier, QString name = {}) {
    RunningApplication info;
    info.processIdentifier = pid;
    info.bundleIdentifier = std::move(identifier);
    // An empty name leaves localizedName unset rather than set to empty text, which lets a test
    // reach the fallback to the window's owner name.
    if (!name.isEmpty())
        info.localizedName = std::move(name);
    info.executablePath = QStringLiteral("/usr/bin/app%1").arg(pid);
    return info;
}

} // namespace

TEST(AppRulesNormalize, BundleIdentifiers) {
    EXPECT_EQ(normalizedBundleIdentifier(QStringLiteral("  Com.Vendor.App\n")),
              QStringLiteral("com.vendor.app"));
    // Text that is blank after trimming gives no identifier, the same result as an absent one, so
    // a blank can't take part in a match.
    EXPECT_FALSE(normalizedBundleIdentifier(QStringLiteral(" \t\n")));
    EXPECT_FALSE(normalizedBundleIdentifier(std::nullopt));
}

TEST(AppRulesMatching, ExampleCases) {
    struct Case {
        const char* name;
        AppTargetIdentity identity;
        FieldSenseAppRule rule;
        bool matches;
    };
    // Identifiers match in both directions, provided the longer one continues with a dot or
    // hyphen: "com.vendor.app" covers "com.vendor.app-beta", but in "com.vendor.application" the
    // next character is "l". Paths match in one direction only, with the identity equal to the
    // rule's path or inside it. Both are tidied first, so
    // "/usr//share/./applications/../apps/x.desktop" becomes "/usr/share/apps/x.desktop". A name
    // must be equal apart from case and outer spaces. Empty rule fields match nothing, even
    // against an identity with every field filled.
    const Case cases[] = {
        {"identifier prefix with dot", identity("com.vendor.app.agent"), rule(" Com.Vendor.App "), true},
        {"identifier prefix with hyphen", identity("com.vendor.app-beta"), rule("com.vendor.app"), true},
        {"no separator after prefix", identity("com.vendor.application"), rule("com.vendor.app"), false},
        {"rule extends identity", identity("com.vendor"), rule("com.vendor.app"), true},
        {"rule agent covers app", identity("com.vendor.app"), rule("com.vendor.app.agent"), true},
        {"equal", identity("org.keepassxc.KeePassXC"), rule("org.keepassxc.keepassxc"), true},
        {"executable inside bundle",
         identity(std::nullopt, std::nullopt, std::nullopt, "/Applications/Tool.app/Contents/MacOS/Tool"),
         rule("", "", "/Applications/Tool.app/"), true},
        {"bundle path case ignored", identity(std::nullopt, std::nullopt, "/applications/tool.app"),
         rule("", "", "/Applications/Tool.app/"), true},
        {"rule inside identity bundle", identity(std::nullopt, std::nullopt, "/Applications/Tool.app"),
         rule("", "", "/Applications/Tool.app/Contents/Helper.app"), false},
        {"path prefix without separator", identity(std::nullopt, std::nullopt, "/opt/toolbox"),
         rule("", "", "/opt/tool"), false},
        {"standardised paths",
         identity(std::nullopt, std::nullopt, "/usr//share/./applications/../apps/x.desktop"),
         rule("", "", " /usr/share/apps/x.desktop\n"), true},
        {"name", identity(std::nullopt, "notes"), rule("", "Notes"), true},
        {"name trimmed", identity(std::nullopt, " Notes "), rule("", "notes"), true},
        {"blank names never match", identity(std::nullopt, " "), rule("", " "), false},
        {"different", identity("org.gnome.gedit", "Text Editor"), rule("org.kde.kate", "Kate"), false},
        {"empty rule", identity("org.gnome.gedit", "gedit", "/x", "/y"), rule(""), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AppTargetIdentity::matchesAny({c.identity}, {c.rule}), c.matches) << c.name;
    }
    // With nothing on either side there is no match; an empty rule list does not mean
    // "everything".
    EXPECT_FALSE(AppTargetIdentity::matchesAny({}, {rule("a")}));
    EXPECT_FALSE(AppTargetIdentity::matchesAny({identity("a")}, {}));
}

TEST(AppRulesFilter, ModesAndDisabledRules) {
    const QList<AppTargetIdentity> targets{identity("org.kde.kate")};
    const QList<FieldSenseAppRule> matching{rule("org.kde.kate")};
    // Same identifier as the matching rule, so the outcome can differ only through isEnabled.
    const QList<FieldSenseAppRule> disabled{rule("org.kde.kate", "", "", false)};
    struct Case {
        Mode mode;
        QList<FieldSenseAppRule> rules;
        bool passes;
    };
    // Whitelist needs an enabled rule that matches, so an empty list or one with only disabled
    // rules lets nothing through. Blacklist stops a target only on an enabled match, so those same
    // lists let everything through. Off ignores the rules.
    const Case cases[] = {
        {Mode::off, matching, true},           {Mode::off, {}, true},
        {Mode::whitelist, matching, true},     {Mode::whitelist, {}, false},
        {Mode::whitelist, disabled, false},    {Mode::blacklist, matching, false},
        {Mode::blacklist, {}, true},           {Mode::blacklist, disabled, true},
        {Mode::whitelist, {rule("x")}, false}, {Mode::blacklist, {rule("x")}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(app_filter::passes(c.mode, targets, c.rules), c.passes)
            << app_filter::rawValue(c.mode).toStdString() << " " << c.rules.size();
}

TEST(AppRulesList, DecodeAndEncode) {
    // Input that is empty, malformed or not an array gives an empty list instead of an error.
    EXPECT_TRUE(FieldSenseAppRule::decodeList(QString()).isEmpty());
    EXPECT_TRUE(FieldSenseAppRule::decodeList(QStringLiteral("not json")).isEmpty());
    EXPECT_TRUE(FieldSenseAppRule::decodeList(QStringLiteral("{}")).isEmpty());
    // The second rule lacks isEnabled, and the good first rule is lost with it: decoding takes the
    // whole list or nothing. A caller can't tell this result from a stored empty list.
    EXPECT_TRUE(
        FieldSenseAppRule::decodeList(
            QStringLiteral(R"([{"bundleIdentifier":"a","displayName":"A","appPath":"/a","isEnabled":true},)"
                           R"({"bundleIdentifier":"b","displayName":"B","appPath":"/b"}])"))
            .isEmpty());
    // The flag must be a JSON boolean; text such as "yes" is not converted and also empties the
    // list.
    EXPECT_TRUE(FieldSenseAppRule::decodeList(
                    QStringLiteral(
                        R"([{"bundleIdentifier":"a","displayName":"A","appPath":"/a","isEnabled":"yes"}])"))
                    .isEmpty());
    EXPECT_EQ(FieldSenseAppRule::encodeList({}), QStringLiteral("[]"));

    const QList<FieldSenseAppRule> rules{
        rule("org.kde.kate", "Kate", "/usr/share/applications/org.kde.kate.desktop"),
        rule("bitwarden", "Bitwarden \u00e9", "", false)};
    // The second rule has a non-ASCII name, an empty path and a false flag, so the round trip
    // covers values that a careless writer might drop.
    EXPECT_EQ(FieldSenseAppRule::decodeList(FieldSenseAppRule::encodeList(rules)), rules);
    // An unknown key is ignored, unlike a missing one, so additional keys do not make a list
    // unreadable.
    EXPECT_EQ(
        FieldSenseAppRule::decodeList(QStringLiteral(
            R"([{"bundleIdentifier":"a","displayName":"A","appPath":"/a","isEnabled":false,"extra":1}])")),
        (QList<FieldSenseAppRule>{rule("a", "A", "/a", false)}));
    // Only the first rule is enabled; the disabled one is filtered out here but survives encoding
    // above.
    EXPECT_EQ(FieldSenseAppRule::enabledRules(rules), (QList<FieldSenseAppRule>{rules.first()}));
}

TEST(AppRulesList, StoredModeAndRules) {
    HistoryTestDefaults defaults;
    const QString modeKey = QString::fromLatin1(app_filter::captureModeKey);
    const QString rulesKey = QString::fromLatin1(app_filter::captureRulesKey);
    // Nothing has been stored yet, so these are the defaults: filter off and no rules.
    EXPECT_EQ(app_filter::storedMode(defaults, modeKey), Mode::off);
    EXPECT_TRUE(app_filter::storedRules(defaults, rulesKey).isEmpty());

    defaults.setString(modeKey, QStringLiteral("blacklist"));
    EXPECT_EQ(app_filter::storedMode(defaults, modeKey), Mode::blacklist);
    // Raw values are case-sensitive. The key held a valid blacklist just before, so reading off
    // here shows that unknown text falls back to off and not to the earlier mode.
    defaults.setString(modeKey, QStringLiteral("Whitelist"));
    EXPECT_EQ(app_filter::storedMode(defaults, modeKey), Mode::off);
    // A stored value of another type also reads as off.
    defaults.setBool(modeKey, true);
    EXPECT_EQ(app_filter::storedMode(defaults, modeKey), Mode::off);

    defaults.setString(rulesKey, FieldSenseAppRule::encodeList({rule("a")}));
    EXPECT_EQ(app_filter::storedRules(defaults, rulesKey).size(), 1);
}

TEST(AppRulesWindows, VisibleCandidates) {
    struct Case {
        const char* name;
        WindowDescription window;
        bool visible;
    };
    // Left as constructed, with neither bounds nor alpha. Missing information counts in a window's
    // favour, while bounds that are present but unreadable count against it.
    WindowDescription noBounds;
    WindowDescription unreadable;
    unreadable.boundsState = WindowDescription::Bounds::unreadable;
    WindowDescription transparentNoBounds;
    transparentNoBounds.alpha = 0;
    // Both sides must be at least 24, with no rounding: 24 by 24 passes, and 23.5 by 100 fails on
    // its width alone. Alpha hides a window only at zero or below, so 0.01 is still visible. The
    // last row shows that missing bounds do not rescue a transparent window.
    const Case cases[] = {
        {"24 by 24", window(1, QRectF(0, 0, 24, 24)), true},
        {"23.5 by 100", window(1, QRectF(0, 0, 23.5, 100)), false},
        {"100 by 23.9", window(1, QRectF(0, 0, 100, 23.9)), false},
        {"no bounds", noBounds, true},
        {"unreadable bounds", unreadable, false},
        {"alpha zero", window(1, QRectF(0, 0, 500, 500), 0.0), false},
        {"alpha negative", window(1, QRectF(0, 0, 500, 500), -1.0), false},
        {"alpha small", window(1, QRectF(0, 0, 500, 500), 0.01), true},
        {"no alpha", window(1, QRectF(0, 0, 500, 500), std::nullopt), true},
        {"transparent without bounds", transparentNoBounds, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isVisibleWindowCandidate(c.window), c.visible) << c.name;
}

TEST(AppRulesWindows, OwnersFrontToBack) {
    MemoryWindowList windows;
    windows.addApplication(app(10, "org.kde.kate", "Kate"));
    windows.addApplication(app(11, "org.gnome.gedit"));
    windows.addApplication(app(kOwnPid, "app.zelko.Zelko"));
    // Listed front to back. A process is settled by its first window: 10 is dropped because that
    // one is transparent, although its next window would pass. That leaves 11 and 12, in the order
    // they are first seen.
    windows.setWindows({
        window(kOwnPid),                                                  // our own
        window(10, QRectF(0, 0, 800, 600), 0.0),                          // transparent first window of 10
        window(10),                                                       // later window of 10: skipped
        window(0),                                                        // no process
        window(11, QRectF(0, 0, 300, 300), 1.0, QStringLiteral("gedit")), // no name from the app
        window(12, QRectF(0, 0, 300, 300), 1.0, QStringLiteral("xterm")), // not a known application
        window(11),                                                       // seen already
    });
    const auto owners = onScreenWindowOwnerTargets(windows, kOwnPid);
    ASSERT_EQ(owners.size(), 2);
    EXPECT_EQ(owners[0].bundleIdentifier, QStringLiteral("org.gnome.gedit"));
    // Application 11 was added without a name, so the window's owner name fills the gap while the
    // identifier still comes from the application.
    EXPECT_EQ(owners[0].localizedName, QStringLiteral("gedit"));
    // Process 12 has a window but no known application. It is still reported, with the owner name
    // as its only clue and no identifier or path.
    EXPECT_FALSE(owners[1].bundleIdentifier);
    EXPECT_EQ(owners[1].localizedName, QStringLiteral("xterm"));
    EXPECT_FALSE(owners[1].executablePath);
}

TEST(AppRulesWindows, AtMostEightOwners) {
    MemoryWindowList windows;
    QList<WindowDescription> list;
    // Ten processes with one visible window each, from 100 to 109. The limit keeps the front
    // eight, so the last one reported is 107.
    for (qint64 pid = 100; pid < 110; ++pid) {
        windows.addApplication(app(pid, QStringLiteral("app.n%1").arg(pid)));
        list.append(window(pid));
    }
    windows.setWindows(list);
    const auto owners = onScreenWindowOwnerTargets(windows, kOwnPid);
    ASSERT_EQ(owners.size(), 8);
    EXPECT_EQ(owners.last().bundleIdentifier, QStringLiteral("app.n107"));
}

TEST(AppRulesTargets, EventApplicationAndWindowOwners) {
    MemoryWindowList windows;
    const auto kate = app(10, "org.kde.kate", "Kate");
    const auto terminal = app(20, "org.kde.konsole", "Konsole");
    windows.addApplication(kate);
    windows.addApplication(terminal);
    windows.setWindows({window(10), window(20)});

    // Process 20 comes first, then Kate. Both also own windows, and those repeats are dropped,
    // which leaves two targets from four mentions.
    auto targets = AppTargetIdentity::targets(20, kate, true, windows, kOwnPid);
    ASSERT_EQ(targets.size(), 2); // Kate appears once
    EXPECT_EQ(targets[0].bundleIdentifier, QStringLiteral("org.kde.konsole"));
    EXPECT_EQ(targets[1].bundleIdentifier, QStringLiteral("org.kde.kate"));

    // Process id 0 adds nothing, and with the flag false the window owners are left out, so only
    // the given application remains.
    targets = AppTargetIdentity::targets(0, kate, false, windows, kOwnPid);
    EXPECT_EQ(targets, (QList<AppTargetIdentity>{AppTargetIdentity::fromApplication(kate)}));
    // The single query belongs to the first call. A call that does not ask for window owners must
    // not read the window list at all.
    EXPECT_EQ(windows.windowQueries(), 1);
    EXPECT_TRUE(AppTargetIdentity::targets(999, std::nullopt, false, windows, kOwnPid).isEmpty());

    // Only the windows supply targets here, so Kate is first and Konsole second, following the
    // window order.
    targets = AppTargetIdentity::targets(std::nullopt, std::nullopt, true, windows, kOwnPid);
    // The wanted identifier is normalised before the search and wins over Kate's earlier place.
    // One that no target has, as in the next check, falls back to the first target's identifier.
    EXPECT_EQ(AppTargetIdentity::preferredBundleIdentifier(targets, QStringLiteral("org.kde.Konsole")),
              QStringLiteral("org.kde.konsole"));
    EXPECT_EQ(AppTargetIdentity::preferredBundleIdentifier(targets, QStringLiteral("org.other")),
              QStringLiteral("org.kde.kate"));
    // A target known only by name offers no identifier, so there is none to prefer.
    EXPECT_FALSE(AppTargetIdentity::preferredBundleIdentifier({identity(std::nullopt, "x")}, std::nullopt));
}

TEST(SensitiveSources, PasswordManagersAreExact) {
    const char* ignored[] = {"com.apple.Passwords",
                             "org.keepassxc.KeePassXC",
                             "com.bitwarden.desktop",
                             "bitwarden",
                             "1password",
                             "org.gnome.seahorse.Application",
                             "org.kde.kwalletmanager5",
                             "org.kde.kwalletmanager",
                             "com.markmcguill.strongbox.mac"};
    for (const char* identifier : ignored)
        EXPECT_TRUE(isPasswordManagerIdentifier(QString::fromLatin1(identifier))) << identifier;
    // Differs from a listed identifier only in the case of one letter. The comparison is exact, so
    // callers must pass the identifier as the system gives it; normalizedBundleIdentifier would
    // lower the case and lose entries such as this.
    EXPECT_FALSE(isPasswordManagerIdentifier(QStringLiteral("com.apple.passwords")));
    EXPECT_FALSE(isPasswordManagerIdentifier(QStringLiteral("org.kde.kate")));
    EXPECT_FALSE(isPasswordManagerIdentifier(std::nullopt));
    // Ties the test to the size of the set, so adding or removing a concealed type makes it fail
    // until it is updated.
    EXPECT_EQ(concealedPasteboardTypes().size(), 5);
}

TEST(SensitiveSources, ConcealedTypes) {
    // One concealed type among ordinary ones is enough, wherever it stands in the list.
    EXPECT_TRUE(
        hasConcealedType({"text/plain", "org.nspasteboard.TransientType", "text/html"}, std::nullopt));
    EXPECT_TRUE(hasConcealedType({"de.petermaurer.TransientPasteboardType"}, std::nullopt));
    EXPECT_FALSE(hasConcealedType({}, std::nullopt));
    // The second argument holds the bytes of the password manager hint. It counts only when the
    // hint type is among the types and the bytes are "secret"; the type alone, or another value
    // such as "public", conceals nothing.
    EXPECT_FALSE(hasConcealedType({"text/plain"}, QByteArray("secret")));
    EXPECT_TRUE(hasConcealedType({"text/plain", kdePasswordManagerHintType}, QByteArray("secret")));
    EXPECT_FALSE(hasConcealedType({"text/plain", kdePasswordManagerHintType}, QByteArray("public")));
    EXPECT_FALSE(hasConcealedType({"text/plain", kdePasswordManagerHintType}, std::nullopt));

    MemoryPasteboard pasteboard;
    EXPECT_FALSE(pasteboardHasConcealedType(pasteboard));
    // Plain copied text is not judged by its content. The same text counts as concealed below,
    // once the hint is set beside it.
    pasteboard.simulateTextCopy(QStringLiteral("hunter2"));
    EXPECT_FALSE(pasteboardHasConcealedType(pasteboard));
    PasteboardContent secret;
    secret.set(PasteboardType::string, QByteArray("hunter2"));
    secret.set(kdePasswordManagerHintType, QByteArray("secret"));
    pasteboard.simulateCopy(secret);
    EXPECT_TRUE(pasteboardHasConcealedType(pasteboard));
    // Two constants name this type. They must stay equal, or a hint set under one would be missed
    // when looked up under the other.
    EXPECT_EQ(kdePasswordManagerHintType, PasteboardType::passwordManagerHint);
}
