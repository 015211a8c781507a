// The General pane on the real desktop, driven with xdotool as a user would: the global
// shortcut recorded in the card, the autostart entry, the category rows dragged with the mouse
// and an application picked for the capture filter, whose copies then stay out of the history.
#include "capture/ClipboardViewModel.h"
#include "capture/ClipboardViewModelTestSupport.h"
#include "capture/HistoryLimits.h"
#include "common/AccountCoordinatorFixture.h"
#include "common/ClipboardOwnerProcess.h"
#include "common/DesktopRequirement.h"
#include "common/SettingsWindowDriver.h"
#include "common/WaitUntil.h"
#include "foundation/Scheduler.h"
#include "platform/linux/DesktopEntryIndex.h"
#include "platform/linux/DesktopInstalledApplications.h"
#include "platform/linux/QtClipboardPasteboard.h"
#include "platform/linux/X11GlobalShortcuts.h"
#include "platform/linux/X11KeyboardLayout.h"
#include "platform/linux/X11WindowList.h"
#include "platform/linux/X11Workspace.h"
#include "platform/linux/XdgAutostartLoginItem.h"
#include "settings/AppRuleFilterEditor.h"
#include "settings/ContentKindFilterSettingsCard.h"
#include "settings/GeneralSettingsView.h"
#include "settings/SettingsView.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zelko {
namespace {

// The name identifies the grab in GlobalShortcuts, and the key is where its text form is kept in
// the defaults. The fixture has to keep the two in step.
const QString shortcutName = QStringLiteral("toggleClipboard");
const QString shortcutKey = QStringLiteral("KeyboardShortcuts_toggleClipboard");

using test::SettingsWindowDriver;

// Input goes through the real desktop: xdotool sends keys and clicks to the settings window, the
// pane calls the callbacks given in SetUp, and these write the account's defaults and change the
// real grab. The tests then look at the defaults, the files on disk or the count of popup
// openings. The window lives in the test's own process, so it handles input only while the test
// runs the event loop.
class GeneralPaneX11 : public ::testing::Test {
protected:
    // Prepares the driver but opens no window. A test calls open() itself, after it has written
    // whatever files or paths it needs.
    void SetUp() override {
        if (const QString problem = SettingsWindowDriver::unavailableReason(); !problem.isEmpty())
            ZELKO_SKIP_WITHOUT_DESKTOP(problem.toStdString());
        // The autostart entry and the desktop entries live in these folders, so neither may be
        // missing when the pane starts using them.
        ASSERT_TRUE(config.isValid() && applicationsHome.isValid());
        // The shell's part: what is stored is grabbed, and the grab's release opens the popup.
        account.defaults.setString(shortcutKey, QStringLiteral("Super+Shift+V"));
        // The same combination is stored and grabbed, as the pane expects to find it. Storing
        // alone would leave the keys without effect.
        shortcuts.setShortcut(shortcutName, KeyCombination::fromText(QStringLiteral("Super+Shift+V")));
        // Openings are counted on release, not on press, and only for this one shortcut.
        QObject::connect(&shortcuts, &GlobalShortcuts::released, &shortcuts, [this](const QString& name) {
            if (name == shortcutName)
                ++popupOpenings;
        });
        SettingsPanelManager::Dependencies dependencies{
            account.coordinator, account.defaults, account.scheduler,
            QStringLiteral("5f0c8a8e-1111-4222-8333-444455556666")};
        // Builds the pane when the settings window asks for it. The callbacks read and write the
        // fixture's members, so the fixture must outlive the pane. Among the shortcut callbacks,
        // one drops the grab without touching the stored text and the next grabs the stored
        // combination again, which lets a recording be cancelled without loss.
        dependencies.panes[SettingsSection::General] = [this](SettingsToastCenter& toasts, QObject* parent) {
            return new GeneralSettingsView(
                GeneralSettingsView::Dependencies{
                    account.defaults, toasts, loginItem, applications,
                    GlobalShortcutSettingsView::Dependencies{
                        [this] { return stored(); },
                        [this](const std::optional<KeyCombination>& combination) {
                            // A recorded combination is stored as text, and a cleared one removes
                            // the key, so that stored() gives nullopt afterwards. The grab is
                            // changed in both cases.
                            if (combination)
                                account.defaults.setString(shortcutKey, combination->toText());
                            else
                                account.defaults.remove(shortcutKey);
                            shortcuts.setShortcut(shortcutName, combination);
                        },
                        [this] { shortcuts.setShortcut(shortcutName, std::nullopt); },
                        [this] { shortcuts.setShortcut(shortcutName, stored()); },
                        [this] {
                            // Only a combination held by another program counts as a conflict;
                            // other states of the grab do not.
                            return shortcuts.status(shortcutName) ==
                                   GlobalShortcuts::Status::TakenByAnotherProgram;
                        },
                        KeyCombination{KeyCombination::Super | KeyCombination::Shift, QStringLiteral("V")},
                        &layout},
                    [] { return QStringLiteral("system"); }, [](const QString&) {}, [] {}},
                parent);
        };
        settings.emplace(std::move(dependencies));
    }
    // The window and its pane go first, while the account, the shortcuts and the applications they
    // refer to still exist. If SetUp ended early the optional is empty and the reset does nothing.
    void TearDown() override { settings.reset(); }

    // Nullopt for a missing key. Passed on to setShortcut, that means no grab at all.
    std::optional<KeyCombination> stored() const {
        const auto text = account.defaults.stringValue(shortcutKey);
        return text ? KeyCombination::fromText(*text) : std::nullopt;
    }

    QQuickWindow* open() { return settings->open(SettingsSection::General); }
    // Usable only after open(), when the panel has a view. The cast gives null if the pane shown
    // is not the General one.
    GeneralSettingsView* pane() const {
        return qobject_cast<GeneralSettingsView*>(settings->manager().panelView()->paneObject());
    }
    QQuickItem* item(const QString& name) const { return settings->item(name); }
    QPoint onScreen(QQuickItem* target, QPointF at = QPointF(-1, -1)) {
        return settings->onScreen(target, at);
    }
    static bool clickAt(QPoint point) { return SettingsWindowDriver::clickAt(point); }
    static bool xdotool(const QStringList& arguments) { return SettingsWindowDriver::xdotool(arguments); }
    void screenshot(const QString& name) { settings->screenshot(name); }

    // Presses a combination somewhere; true when the popup opened once for it.
    bool opensPopup(const QString& keys) {
        // Taken before the keys are sent, so openings from earlier in the test do not count.
        const int before = popupOpenings;
        if (!xdotool({QStringLiteral("key"), keys}))
            return false;
        // The release arrives through the event loop, so the count is awaited. When no opening is
        // expected, the call takes the full 1.5 seconds before it returns false.
        const bool opened = test::waitUntil([&] { return popupOpenings == before + 1; }, 1500);
        return opened;
    }
    QTemporaryDir config;
    QTemporaryDir applicationsHome;
    test::AccountCoordinatorFixture account;
    X11GlobalShortcuts shortcuts;
    X11KeyboardLayout layout;
    // The program's path is asked for through the lambda, so a test can set it after the fixture
    // is built. programPath is declared below this member and does not exist yet while loginItem
    // is constructed, so the path may not be asked for that early.
    XdgAutostartLoginItem loginItem{config.path(), QStringLiteral("app.zelko.Zelko"),
                                    [this] { return programPath; }};
    QString programPath;
    // Only the temporary folder is indexed, so the applications installed on the machine do not
    // matter. The index is shared so that the picker and the window list in the capture test name
    // programs alike.
    std::shared_ptr<DesktopEntryIndex> desktopEntries =
        std::make_shared<DesktopEntryIndex>(QStringList{applicationsHome.path()});
    DesktopInstalledApplications applications{desktopEntries};
    std::optional<SettingsWindowDriver> settings;
    int popupOpenings = 0;
};

TEST_F(GeneralPaneX11, ARecordedShortcutOpensThePopupAndTheOldOneNoLonger) {
    ASSERT_NE(open(), nullptr);
    // Shows that the grab works to begin with. Otherwise the later check that the old combination
    // is dead would prove nothing.
    ASSERT_TRUE(opensPopup(QStringLiteral("super+shift+v")));
    QQuickItem* recorder = item(QStringLiteral("shortcutRecorder"));
    ASSERT_NE(recorder, nullptr);
    ASSERT_TRUE(clickAt(onScreen(recorder)));
    // Wait for the recording to begin before sending keys. Sent too early, they would still hit
    // the grab and count as an opening.
    ASSERT_TRUE(test::waitUntil([&] { return pane()->shortcut().isRecording(); }));
    screenshot(QStringLiteral("general-recorder-recording"));
    // The grab is released while recording: the current combination reaches the recorder.
    const int openings = popupOpenings;
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("super+shift+v")}));
    ASSERT_TRUE(test::waitUntil([&] { return !pane()->shortcut().isRecording(); }));
    // The same keys opened the popup a moment ago. An unchanged count shows that they went to the
    // recorder this time.
    EXPECT_EQ(popupOpenings, openings);
    EXPECT_EQ(account.defaults.stringValue(shortcutKey), QStringLiteral("Super+Shift+V"));

    ASSERT_TRUE(clickAt(onScreen(recorder)));
    ASSERT_TRUE(test::waitUntil([&] { return pane()->shortcut().isRecording(); }));
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+k")}));
    ASSERT_TRUE(test::waitUntil([&] { return !pane()->shortcut().isRecording(); }));
    EXPECT_EQ(account.defaults.stringValue(shortcutKey), QStringLiteral("Ctrl+Alt+K"));
    EXPECT_EQ(pane()->shortcut().recorderText(), QStringLiteral("Ctrl+Alt+K"));
    EXPECT_TRUE(opensPopup(QStringLiteral("ctrl+alt+k")));
    // The old grab must be gone and not merely joined by the new one.
    EXPECT_FALSE(opensPopup(QStringLiteral("super+shift+v")));
}

TEST_F(GeneralPaneX11, EscWhileRecordingKeepsTheOldCombinationWorking) {
    QQuickWindow* window = open();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(clickAt(onScreen(item(QStringLiteral("shortcutRecorder")))));
    ASSERT_TRUE(test::waitUntil([&] { return pane()->shortcut().isRecording(); }));
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
    ASSERT_TRUE(test::waitUntil([&] { return !pane()->shortcut().isRecording(); }));
    // Esc went to the recorder: the window stays open.
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(account.defaults.stringValue(shortcutKey), QStringLiteral("Super+Shift+V"));
    // The stored text alone would not show that the grab, dropped for the recording, was taken
    // again.
    EXPECT_TRUE(opensPopup(QStringLiteral("super+shift+v")));
}

TEST_F(GeneralPaneX11, TheAutostartEntryComesAndGoesAndStartsTheProgramFromAPathWithASpace) {
    if (QStandardPaths::findExecutable(QStringLiteral("gio")).isEmpty())
        GTEST_SKIP() << "needs gio to start a desktop entry";
    // A stand-in program in a folder with a space, which leaves a mark when it runs.
    QTemporaryDir programs;
    const QString folder = programs.path() + QStringLiteral("/My Apps");
    ASSERT_TRUE(QDir().mkpath(folder));
    // Set before the switch is clicked, because the entry is written with this path. The space
    // matters: an unquoted command would be split after "My" and start nothing.
    programPath = folder + QStringLiteral("/zelko");
    const QString mark = programs.path() + QStringLiteral("/started");
    {
        // The inner scope closes the file before the script is started. Its text is then fully
        // written, and Linux refuses to run a file that is still open for writing.
        QFile script(programPath);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\ntouch '%1'\n").arg(mark).toUtf8());
    }
    // A newly created file is not executable, and the entry could not start it.
    QFile::setPermissions(programPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    ASSERT_NE(open(), nullptr);
    QQuickItem* toggle = item(QStringLiteral("launchAtLoginSwitch"));
    ASSERT_NE(toggle, nullptr);
    ASSERT_TRUE(clickAt(onScreen(toggle)));
    ASSERT_TRUE(test::waitUntil([&] { return QFile::exists(loginItem.entryPath()); }));
    EXPECT_TRUE(pane()->launchAtLogin());
    EXPECT_EQ(account.defaults.boolValue(GeneralSettingsView::launchAtLoginKey), true);

    // The call waits for gio and not for the program it launches, so the mark is awaited
    // separately.
    QProcess::execute(QStringLiteral("gio"), {QStringLiteral("launch"), loginItem.entryPath()});
    EXPECT_TRUE(test::waitUntil([&] { return QFile::exists(mark); }, 5000));

    // The second click must remove the file itself, not just turn the switch off.
    ASSERT_TRUE(clickAt(onScreen(toggle)));
    ASSERT_TRUE(test::waitUntil([&] { return !QFile::exists(loginItem.entryPath()); }));
    EXPECT_FALSE(pane()->launchAtLogin());
}

TEST_F(GeneralPaneX11, TheCategoryRowsReorderByAMouseDrag) {
    ASSERT_NE(open(), nullptr);
    QQuickItem* links = item(QStringLiteral("category_url"));
    QQuickItem* numbers = item(QStringLiteral("category_number"));
    ASSERT_NE(links, nullptr);
    ASSERT_NE(numbers, nullptr);
    const QPoint from = onScreen(links, QPointF(60, links->height() / 2));
    // Both ends are worked out before the button goes down, so rows changing places during the
    // drag cannot shift the target.
    const QPoint to = settings->manager().panel()->mapToGlobal(
        numbers->mapToScene(QPointF(60, numbers->height() / 2)).toPoint());
    ASSERT_TRUE(xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(from.x()),
                         QString::number(from.y()), QStringLiteral("mousedown"), QStringLiteral("1")}));
    // The pointer moves in eight even steps, as a hand would, and not in one jump. For a distance
    // of 80 pixels it goes 10, 20 and so on, and the last step lands exactly on the target because
    // 8 / 8 leaves no rounding. The pause lets the window handle each move before the next one.
    for (int step = 1; step <= 8; ++step) {
        const int y = from.y() + (to.y() - from.y()) * step / 8;
        ASSERT_TRUE(xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(from.x()),
                             QString::number(y)}));
        test::runEventLoopFor(40);
    }
    ASSERT_TRUE(xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}));
    // Dropped on the numbers row, the links take their place behind it: "url" now follows "number"
    // in the stored order.
    ASSERT_TRUE(test::waitUntil([&] {
        return account.defaults.stringValue(QStringLiteral("clipboardContentKindFilterOrder")) ==
               QStringLiteral("code,number,url,text,files");
    }));
}

TEST_F(GeneralPaneX11, AnApplicationPickedFromTheDesktopEntriesKeepsItsCopiesOut) {
    {
        // The file's name without ".desktop" becomes the rule's identifier, and its Name becomes
        // the rule's display name. The window class used for the copy further down has to match
        // that identifier.
        QFile entry(applicationsHome.path() + QStringLiteral("/org.zelko.TestOwner.desktop"));
        ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
        // Its Exec would leave a mark if anything ran it; nothing may.
        entry.write(QStringLiteral("[Desktop Entry]\nType=Application\nName=Test Owner\n"
                                   "Exec=touch %1/ran\nIcon=org.zelko.TestOwner\n")
                        .arg(applicationsHome.path())
                        .toUtf8());
    }
    ASSERT_NE(open(), nullptr);
    QQuickItem* add = item(QStringLiteral("addAppButton"));
    ASSERT_NE(add, nullptr);
    ASSERT_TRUE(clickAt(onScreen(add)));
    ASSERT_TRUE(test::waitUntil([&] { return item(QStringLiteral("pickerSearch")) != nullptr; }));
    // xdotool types into whatever has the focus, so the picker gets time to take it. The second
    // pause lets the list settle before Return picks from it.
    test::runEventLoopFor(300);
    // Part of the name in lower case is enough to find "Test Owner".
    ASSERT_TRUE(xdotool({QStringLiteral("type"), QStringLiteral("test own")}));
    test::runEventLoopFor(300);
    screenshot(QStringLiteral("general-app-picker"));
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
    ASSERT_TRUE(test::waitUntil([&] { return !pane()->captureRules().isEmpty(); }));
    const auto rule = pane()->captureRules().first();
    EXPECT_EQ(rule.bundleIdentifier, QStringLiteral("org.zelko.TestOwner"));
    EXPECT_EQ(rule.displayName, QStringLiteral("Test Owner"));
    EXPECT_TRUE(rule.isEnabled);
    EXPECT_EQ(pane()->captureFilter().statusMessage(), QStringLiteral("Test Owner added."));
    EXPECT_FALSE(QFile::exists(applicationsHome.path() + QStringLiteral("/ran")));

    // The listed applications are ignored once the mode says so.
    QQuickItem* ignoreListed = item(QStringLiteral("segment_2"));
    ASSERT_NE(ignoreListed, nullptr);
    // Adding a rule does not switch the filter on. While the mode is off, copies from listed
    // applications are captured too.
    ASSERT_TRUE(clickAt(onScreen(ignoreListed)));
    ASSERT_TRUE(test::waitUntil(
        [&] { return pane()->captureFilter().mode() == FieldSenseAppFilterMode::blacklist; }));

    // The capture over the same settings and the real clipboard: the picked program's copy is
    // read and dropped, another program's copy after it is kept.
    using namespace zelko::testing;
    // These objects are handed to the history below by reference, so they are declared before it
    // and destroyed after it.
    QtScheduler scheduler;
    RecordingHistoryStore store{scheduler.clock()};
    QtClipboardPasteboard pasteboard;
    // Uses the index the picker used, so the owner's window class leads to the same identifier
    // that the rule holds.
    X11WindowList windows{{}, desktopEntries};
    X11Workspace workspace{windows};
    FolderStoragePaths paths{config.path()};
    ManualBackgroundRunner runner;
    // Shares the account's defaults with the pane. That is the only way the picked rule and the
    // mode reach the capture.
    ClipboardViewModel history(ClipboardViewModel::Dependencies{
        .store = store,
        .limitsProvider = [] { return HistoryLimits{}; },
        .pasteboard = pasteboard,
        .scheduler = scheduler,
        .defaults = account.defaults,
        .workspace = workspace,
        .storagePaths = paths,
        .filesDirectory = config.path() + QStringLiteral("/files"),
        .backgroundRunner = runner,
        .windowList = &windows,
    });
    // On X11 the copied text is served by the program that owns the clipboard, so the owners are
    // kept running until the checks are done.
    std::vector<std::unique_ptr<test::ClipboardOwnerProcess>> owners;
    const auto copyAs = [&](const QString& windowClass, const QString& text) {
        owners.push_back(std::make_unique<test::ClipboardOwnerProcess>(
            config.path(), test::ClipboardForms{{QStringLiteral("UTF8_STRING"), text.toUtf8()}},
            QStringList{QStringLiteral("--class=") + windowClass}));
        // Returns once the text has been asked for, or fails after ten seconds. Without this wait
        // the second copy could replace the first before anything read it, and the test would pass
        // even with a filter that does nothing.
        return owners.back()->waitUntilAsked(QStringLiteral("UTF8_STRING"), 10000);
    };
    ASSERT_TRUE(copyAs(QStringLiteral("org.zelko.TestOwner"), QStringLiteral("from the picked program")));
    ASSERT_TRUE(copyAs(QStringLiteral("org.zelko.Other"), QStringLiteral("from another program")));
    ASSERT_TRUE(test::waitUntil([&] { return !history.entries().isEmpty(); }));
    // The copies are made in turn and the first was read before the second began, so a single
    // entry means that the first was dropped.
    ASSERT_EQ(history.entries().size(), 1);
    EXPECT_EQ(history.entries().first().content(), QStringLiteral("from another program"));
    owners.clear();
}

TEST_F(GeneralPaneX11, EveryControlIsReachedWithTabAndPressedFromTheKeyboard) {
    QQuickWindow* window = open();
    ASSERT_NE(window, nullptr);
    QStringList reached;
    // Tab is pressed often enough to go through the whole pane. Rows repeat the names of their
    // controls, so each name is noted once, and a focused item without a name is passed over.
    for (int i = 0; i < 80; ++i) {
        ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("Tab")}));
        test::runEventLoopFor(40);
        QQuickItem* focused = window->activeFocusItem();
        const QString name = focused ? focused->objectName() : QString();
        if (!name.isEmpty() && !reached.contains(name))
            reached.append(name);
    }
    for (const char* control :
         {"languageMenu", "launchAtLoginSwitch", "menuBarIconSwitch", "shortcutRecorder",
          "resetShortcutButton", "clearShortcutButton", "resetCategoriesButton", "favoriteButton",
          "visibilitySwitch", "addAppButton", "segment_0", "segment_2", "rowSwitch", "tokenDraft"})
        EXPECT_TRUE(reached.contains(QLatin1String(control))) << control;

    // Space flips the focused switch; the window keeps its place around it.
    for (int i = 0; i < 80 && window->activeFocusItem()->objectName() != QLatin1String("menuBarIconSwitch");
         ++i) {
        // Goes on from wherever the first round left the focus. The limit of 80 keeps a switch
        // that is never reached from hanging the test; the assertion after the loop reports it.
        ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("Tab")}));
        test::runEventLoopFor(40);
    }
    ASSERT_EQ(window->activeFocusItem()->objectName(), QStringLiteral("menuBarIconSwitch"));
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("space")}));
    EXPECT_TRUE(test::waitUntil([&] { return !pane()->showsMenuBarIcon(); }));
    screenshot(QStringLiteral("general-keyboard-tray-hint"));
    // No Tab is sent in between, so this also shows that the focus stayed on the switch when its
    // card changed.
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
    EXPECT_TRUE(test::waitUntil([&] { return pane()->showsMenuBarIcon(); }));
}

} // namespace
} // namespace zelko
