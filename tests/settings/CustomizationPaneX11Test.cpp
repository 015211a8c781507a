// The Customization and Flush Data panes on the real desktop beside the real popup, driven with
// xdotool as a user would: a size copied in the pane is the size the popup opens with next, and
// a shorter retention time removes the older entries from the popup and from the history file.
#include "capture/ClipboardViewModelTestSupport.h"
#include "capture/HistoryLimits.h"
#include "common/AccountCoordinatorFixture.h"
#include "common/DesktopRequirement.h"
#include "common/SettingsWindowDriver.h"
#include "common/WaitUntil.h"
#include "history/HistoryStore.h"
#include "history/LocalMirrorStore.h"
#include "history/SecureItemStore.h"
#include "history/StorageRoot.h"
#include "platform/OwnEventLedger.h"
#include "platform/TextFieldProcess.h"
#include "platform/linux/QtClipboardPasteboard.h"
#include "platform/linux/X11EventMonitors.h"
#include "platform/linux/X11KeyboardLayout.h"
#include "platform/linux/X11PopupWindowHost.h"
#include "platform/linux/X11ScreenList.h"
#include "platform/linux/X11SyntheticKeyPoster.h"
#include "platform/linux/X11WindowList.h"
#include "platform/linux/X11Workspace.h"
#include "platform/memory/MemoryKeychain.h"
#include "popup/HistoryPopupContent.h"
#include "popup/HistoryPopupViewModel.h"
#include "popup/PopupAlertPresenter.h"
#include "settings/CustomizationSettingsView.h"
#include "settings/FlushDataSettingsView.h"
#include "settings/PopupConfigurationSettingsView.h"
#include "settings/SettingsView.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zelko {
namespace {

using namespace zelko::testing;
using Mode = HistoryPopupPresentationMode;

// The storage root, the mirror store and the item store all get this same scope, so stores opened
// one after another look in the same place.
const QString scope = QStringLiteral("app.zelko.Zelko");

// Swallows the warnings of the popup and its content, so a warning raised during a test leaves no
// trace in the result.
class SilentAlerts final : public PopupAlertPresenter {
public:
    void showWarning(const QString&, const QString&) override {}
};

using test::SettingsWindowDriver;

// Runs the settings window and the history popup in one process over the same defaults, which is
// how a change made in a pane reaches the popup. A test that needs the popup assigns the store
// first, then calls startHistory, and only then opens a pane. The settings side uses the account
// fixture's scheduler, while the popup and the history use the one declared here.
class CustomizationPaneX11 : public ::testing::Test {
protected:
    void SetUp() override {
        if (const QString problem = SettingsWindowDriver::unavailableReason(); !problem.isEmpty())
            ZELKO_SKIP_WITHOUT_DESKTOP(problem.toStdString());
        ASSERT_TRUE(temp.isValid());
        SettingsPanelManager::Dependencies dependencies{
            account.coordinator, defaults(), account.scheduler,
            QStringLiteral("5f0c8a8e-1111-4222-8333-444455556666")};
        // The factories capture the fixture itself, so the settings window has to be gone before
        // the fixture is; TearDown sees to that.
        dependencies.panes[SettingsSection::Customization] = [this](SettingsToastCenter&, QObject* parent) {
            return new CustomizationSettingsView(defaults(), account.scheduler, parent);
        };
        dependencies.panes[SettingsSection::FlushData] = [this](SettingsToastCenter&, QObject* parent) {
            return new FlushDataSettingsView(defaults(), parent);
        };
        settings.emplace(std::move(dependencies));
    }
    // GoogleTest also calls this after SetUp has skipped, when all three are still empty and reset
    // does nothing.
    void TearDown() override {
        settings.reset();
        popup.reset();
        history.reset();
        // No event loop runs at this point, so objects waiting in deleteLater are deleted by hand
        // while the members they may refer to still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    MemoryUserDefaults& defaults() { return account.defaults; }

    // The popup and the history over the history file; the history loads what the file holds.
    void startHistory() {
        // The popup is built first because the history takes a pointer to it;
        // setClipboardViewModel below closes the circle. The content callback dereferences the
        // clipboard view model, so it must not run before that call.
        popup = std::make_unique<HistoryPopupViewModel>(HistoryPopupViewModel::Dependencies{
            scheduler,
            defaults(),
            workspace,
            pasteboard,
            window,
            screens,
            monitors,
            poster,
            layout,
            alerts,
            nullptr,
            nullptr,
            {},
            {},
            [this](HistoryPopupViewModel& owner) {
                // Without a quick window no content is built, and row() then returns null for
                // every index.
                if (window.quickWindow())
                    content = std::make_unique<HistoryPopupContent>(
                        *window.quickWindow(),
                        HistoryPopupViewState::Dependencies{owner, *owner.clipboardViewModel(), scheduler,
                                                            defaults(), screens, alerts});
            },
            QCoreApplication::applicationPid()});
        // The store is dereferenced here, so it must be set before startHistory is called. The
        // limits are passed as a function that reads the defaults on each call, so a new retention
        // time applies without rebuilding the history.
        history = std::make_unique<ClipboardViewModel>(ClipboardViewModel::Dependencies{
            *store, [this] { return appHistoryLimits(defaults()); }, pasteboard, scheduler, defaults(),
            workspace, paths, temp.path() + QStringLiteral("/data/files"), runner, popup.get()});
        popup->setClipboardViewModel(history.get());
    }
    // Every store opened here works on the same secure items, so a later one can read what an
    // earlier one has written.
    std::unique_ptr<HistoryStore> openStore() {
        return std::make_unique<HistoryStore>(defaults(), secureItems, scheduler);
    }
    // Deleted entries can stay in the list with a mark, so counting the raw list could give too
    // many. The order of the list is kept.
    static QStringList liveTexts(const QList<ClipboardEntry>& entries) {
        QStringList texts;
        for (const ClipboardEntry& entry : entries)
            if (!entry.isDeleted())
                texts.append(entry.content());
        return texts;
    }

    // Gives the new window half a second of event loop to settle before a test clicks in it.
    // Returns null if the window did not open.
    QQuickWindow* open(SettingsSection section) {
        QQuickWindow* window = settings->open(section);
        if (window)
            test::runEventLoopFor(500);
        return window;
    }
    // Needs an open panel, and gives null if the pane on show is of another type.
    template <typename Pane> Pane* pane() const {
        return qobject_cast<Pane*>(settings->manager().panelView()->paneObject());
    }
    QQuickItem* item(const QString& name) const { return settings->item(name); }
    // For items that appear only as the result of an earlier click, such as the fields of a
    // popover; item() looks once, without waiting.
    QQuickItem* waitForItem(const QString& name) const { return settings->waitForItem(name); }
    bool click(QQuickItem* target) { return settings->click(target); }
    static bool xdotool(const QStringList& arguments) { return SettingsWindowDriver::xdotool(arguments); }
    void screenshot(const QString& name) { settings->screenshot(name); }
    // Null means either that there is no content yet or that no such row exists, so a missing row
    // proves something only once another row has been found.
    QQuickItem* row(int index) const {
        return content ? SettingsWindowDriver::findItem(content->rootItem(),
                                                        QStringLiteral("entryRow%1").arg(index))
                       : nullptr;
    }

    // Members are initialised in the order they are declared, and later ones use earlier ones: the
    // paths and the secure items need this directory, the workspace needs the window list, and the
    // monitors and the poster need the ledger. Keep that order when adding members.
    QTemporaryDir temp;
    test::AccountCoordinatorFixture account;
    std::optional<SettingsWindowDriver> settings;

    FolderStoragePaths paths{temp.path()};
    MemoryKeychain keychain;
    SecureItemStore secureItems{
        keychain, LocalMirrorStore(storageRootDirectory(temp.filePath(QStringLiteral("data")), scope), scope),
        std::nullopt, scope};
    QtScheduler scheduler;
    // Declared before the history, which holds a reference to the store, so the store is destroyed
    // after it.
    std::unique_ptr<HistoryStore> store;
    QtClipboardPasteboard pasteboard;
    X11WindowList windowList;
    X11Workspace workspace{windowList};
    ManualBackgroundRunner runner;
    X11PopupWindowHost window;
    X11ScreenList screens;
    X11KeyboardLayout layout;
    OwnEventLedger ledger{scheduler.clock()};
    X11EventMonitors monitors{layout, ledger};
    X11SyntheticKeyPoster poster{ledger};
    SilentAlerts alerts;
    std::unique_ptr<HistoryPopupContent> content;
    std::unique_ptr<HistoryPopupViewModel> popup;
    std::unique_ptr<ClipboardViewModel> history;
};

TEST_F(CustomizationPaneX11, ASizeCopiedInThePaneIsTheSizeThePopupOpensWithNext) {
    store = openStore();
    startHistory();
    // A single entry is enough to give the popup a row 0, whose appearance is taken below as the
    // sign that the content is there.
    history->setEntries({textEntry(QStringLiteral("sized"), scheduler.now())});
    ASSERT_NE(open(SettingsSection::Customization), nullptr);

    // Floating Paste's 380 × 116 onto Clipboard History, which keeps its minimum height.
    ASSERT_TRUE(click(item(QStringLiteral("sizeCopyButton"))));
    ASSERT_TRUE(click(waitForItem(QStringLiteral("sourceField"))));
    // List rows are named after the numeric value of the mode, not after their position in the
    // list.
    ASSERT_TRUE(click(waitForItem(QStringLiteral("listRow_%1").arg(int(Mode::floatingPaste)))));
    ASSERT_TRUE(click(waitForItem(QStringLiteral("targetField"))));
    ASSERT_TRUE(click(waitForItem(QStringLiteral("listRow_%1").arg(int(Mode::standard)))));
    screenshot(QStringLiteral("customization-x11-size-copy"));
    ASSERT_TRUE(click(waitForItem(QStringLiteral("applyButton"))));
    // The click takes effect through the event loop, so the result is polled. The width of 380 is
    // taken over, but the height of 116 lies below the minimum, so 280 is expected.
    ASSERT_TRUE(test::waitUntil([&] {
        return pane<CustomizationSettingsView>()->popupConfiguration().displayedSize(Mode::standard) ==
               QSizeF(380, 280);
    }));

    popup->show(Mode::standard, *history);
    ASSERT_TRUE(test::waitUntil([&] { return window.isVisible() && row(0) != nullptr; }))
        << "the popup never showed";
    QQuickWindow* shown = window.quickWindow();
    // A window can be visible before it has its final size, so the size gets its own wait.
    EXPECT_TRUE(test::waitUntil([&] { return shown->size() == QSize(380, 280); }))
        << "the popup opened at " << shown->width() << " × " << shown->height();
}

// Esc typed at the window closes the open popover, not the window behind it.
TEST_F(CustomizationPaneX11, EscClosesThePopoverAndLeavesTheWindowOpen) {
    QQuickWindow* window = open(SettingsSection::Customization);
    ASSERT_NE(window, nullptr);
    auto* view = pane<CustomizationSettingsView>();
    ASSERT_TRUE(click(item(QStringLiteral("sizeCopyButton"))));
    // Escape must not be sent before the popover is open, or it would go to the window behind it.
    ASSERT_TRUE(test::waitUntil([&] { return view->popupConfiguration().isShowingSizeCopyPopover(); }));
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
    EXPECT_TRUE(test::waitUntil([&] { return !view->popupConfiguration().isShowingSizeCopyPopover(); }));
    // The manager's panel is tested first, so the window pointer is not touched if Escape has
    // closed the panel.
    EXPECT_TRUE(settings->manager().panel() && window->isVisible());
}

TEST_F(CustomizationPaneX11, AnHourOfRetentionRemovesOlderEntriesFromThePopupAndTheFile) {
    // The ages of 60 and 7200 seconds lie far from the 3600-second limit set later, so the time
    // the test itself takes does not change which entry expires.
    const Date now = scheduler.now();
    {
        auto seed = openStore();
        seed->save({textEntry(QStringLiteral("a minute old"), now - 60),
                    textEntry(QStringLiteral("two hours old"), now - 7200)});
        // Saving finishes in the background, so the seed store has to complete its writes before
        // the next store reads them.
        seed->waitForPendingWrites();
    }
    store = openStore();
    startHistory();
    // Both entries must be loaded at the start, or finding one of them missing later would prove
    // nothing.
    ASSERT_EQ(liveTexts(history->entries()),
              QStringList({QStringLiteral("a minute old"), QStringLiteral("two hours old")}));
    ASSERT_NE(open(SettingsSection::FlushData), nullptr);

    // "Hours", then 1 typed into the age field.
    ASSERT_TRUE(click(item(QStringLiteral("segment_1"))));
    ASSERT_TRUE(test::waitUntil([&] {
        return defaults().stringValue(QStringLiteral("flushDataMaxAgeUnit")) == QStringLiteral("hours");
    }));
    // 15 hours keep both.
    EXPECT_EQ(liveTexts(history->entries()).size(), 2);
    ASSERT_TRUE(click(item(QStringLiteral("maxAgeField"))));
    // Selects the 15 already in the field, so that the typed 1 replaces it instead of being added
    // to its digits.
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")}));
    ASSERT_TRUE(xdotool({QStringLiteral("type"), QStringLiteral("1")}));
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
    ASSERT_TRUE(test::waitUntil(
        [&] { return defaults().integerValue(QStringLiteral("flushDataMaxAgeValue")) == 1; }));
    // The unit is singular for a value of 1.
    EXPECT_EQ(pane<FlushDataSettingsView>()->summary(), QStringLiteral("Keep up to 500 items for 1 hour."));
    screenshot(QStringLiteral("flush-data-x11-one-hour"));
    // Checked without a wait: once the new value is in the defaults, the history must already have
    // been trimmed.
    EXPECT_EQ(liveTexts(history->entries()), QStringList({QStringLiteral("a minute old")}));

    popup->show(Mode::standard, *history);
    ASSERT_TRUE(test::waitUntil([&] { return window.isVisible() && row(0) != nullptr; }));
    // Row 0 has been found by now, so a missing row 1 means one entry and not a list that is still
    // loading.
    EXPECT_EQ(row(1), nullptr);

    // Saved like any other change: the file read afresh holds the newer entry alone.
    EXPECT_TRUE(test::waitUntil(
        [&] { return !store->loadEntries().isEmpty() && liveTexts(store->loadEntries()).size() == 1; },
        5000));
    store->waitForPendingWrites();
    // A new store is used so that the answer comes from what was written, not from anything the
    // first store may still hold.
    auto reread = openStore();
    EXPECT_EQ(liveTexts(reread->loadEntries()), QStringList({QStringLiteral("a minute old")}));
}

} // namespace
} // namespace zelko
