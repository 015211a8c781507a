/*
 * Runs the popup, the history and the paste coordinator against a live X server, and skips the
 * test where the display, the input extensions or xdotool are missing. SetUp builds the features
 * over the X11 parts, and TearDown drops them in reverse and then checks that no grab is left
 * behind. Keys typed with xdotool reach the interceptor, which asks a ledger shared with the key
 * poster whether a press was the program's own.
 */
#pragma once

// The history popup and the paste features on the real desktop: an X server with a window
// manager, the real clipboard, keys and pointer, and Qt's own timers.
#include "capture/ClipboardViewModelTestSupport.h"
#include "common/DesktopRequirement.h"
#include "common/WaitUntil.h"
#include "paste/MarkedKeyStrokes.h"
#include "paste/MultiPasteCoordinator.h"
#include "paste/PasteKeyGrabCheck.h"
#include "paste/PopupTriggerSuppression.h"
#include "platform/OwnEventLedger.h"
#include "platform/TextFieldProcess.h"
#include "platform/linux/QtClipboardPasteboard.h"
#include "platform/linux/X11AccessibilityProbe.h"
#include "platform/linux/X11EventMonitors.h"
#include "platform/linux/X11KeyboardLayout.h"
#include "platform/linux/X11PasteKeyInterceptor.h"
#include "platform/linux/X11PopupWindowHost.h"
#include "platform/linux/X11ScreenList.h"
#include "platform/linux/X11SyntheticKeyPoster.h"
#include "platform/linux/X11WindowList.h"
#include "platform/linux/X11Workspace.h"
#include "platform/memory/MemoryAccessibilityProbe.h"
#include "popup/HistoryPopupContent.h"
#include "popup/HistoryPopupViewModel.h"
#include "popup/PopupAlertPresenter.h"

#include <QGuiApplication>
#include <QProcess>
#include <gtest/gtest.h>

namespace zelko::testing {

// Collects the titles of warnings instead of opening a window, so a test can check what would have
// been shown. The message text is dropped.
class NoAlerts final : public PopupAlertPresenter {
public:
    void showWarning(const QString& title, const QString&) override { shown.append(title); }
    QStringList shown;
};

// Types keys with xdotool while the event loop runs: a grabbed press waits for this process.
inline bool typeKeys(const QStringList& keys) {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(QStringLiteral("xdotool"), QStringList{QStringLiteral("key")} + keys);
    if (!process.waitForStarted(5000))
        return false;
    // True only if xdotool ended by itself within ten seconds with exit code 0. After a timeout
    // the QProcess destructor kills what still runs.
    return test::waitUntil([&] { return process.state() == QProcess::NotRunning; }, 10000) &&
           process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

class PopupDesktopFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The members are constructed before this check, so the X11 parts are created even where
        // the test is then skipped.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            ZELKO_SKIP_WITHOUT_DESKTOP("needs an X11 display");
        if (!probe.isTrusted())
            ZELKO_SKIP_WITHOUT_DESKTOP("needs XTEST and XInput 2");
        if (!test::runDesktopCommand(QStringLiteral("xdotool"), {QStringLiteral("version")}))
            ZELKO_SKIP_WITHOUT_DESKTOP("needs xdotool");
        ASSERT_TRUE(temp.isValid());
        ASSERT_TRUE(interceptor.isConnected());
        // Must be read before the grab check below. TearDown uses the same key to check that it
        // was released.
        vKey = strokes.pasteKeyCode();
        ASSERT_TRUE(test::anotherClientCanGrabPasteKey(vKey)) << "an earlier test left the key grabbed";

        multiPaste = std::make_unique<MultiPasteCoordinator>(MultiPasteCoordinator::Dependencies{
            scheduler, defaults, workspace, interceptor, layout, trust, suppression, strokes, {}});
        HistoryPopupViewModel::Dependencies dependencies{scheduler, defaults, workspace, pasteboard, window,
                                                         screens,   monitors, poster,    layout,     alerts};
        dependencies.multiPaste = multiPaste.get();
        dependencies.suppressPopupTriggers = [this](double seconds) {
            suppression.suppressPopupTriggers(seconds);
        };
        // Called with the popup's view model to fill its window. The fixture owns the content,
        // which refers to that view model, so it has to be reset before the popup. Without a Quick
        // window no content is made.
        dependencies.buildContent = [this](HistoryPopupViewModel& owner) {
            if (window.quickWindow())
                content = std::make_unique<HistoryPopupContent>(
                    *window.quickWindow(),
                    HistoryPopupViewState::Dependencies{owner, *owner.clipboardViewModel(), scheduler,
                                                        defaults, screens, alerts, nullptr});
        };
        dependencies.ownProcessId = QCoreApplication::applicationPid();
        // Set before the popup is built, so the popup never sees the feature switched on.
        defaults.setBool(QStringLiteral("floatingPasteEnabled"), false);
        // Popup and history need each other. The popup comes first because the history takes a
        // pointer to it, and setClipboardViewModel then closes the circle.
        popup = std::make_unique<HistoryPopupViewModel>(dependencies);
        history = std::make_unique<ClipboardViewModel>(ClipboardViewModel::Dependencies{
            store, [] { return HistoryLimits{}; }, pasteboard, scheduler, defaults, workspace, paths,
            temp.path() + QStringLiteral("/data/files"), runner, popup.get()});
        popup->setClipboardViewModel(history.get());
    }

    // The features first, then the popup they hold on to.
    virtual void resetFeatures() {}

    // GoogleTest also calls this when SetUp skipped or failed. The pointers may then be null, and
    // resetting them does nothing.
    void TearDown() override {
        resetFeatures();
        content.reset();
        history.reset();
        popup.reset();
        multiPaste.reset();
        // Grabs can only be checked against a usable X server, so a test skipped for want of one
        // ends here.
        if (probe.isTrusted()) {
            EXPECT_TRUE(test::anotherClientCanGrabPasteKey(vKey)) << "the paste key was left grabbed";
            EXPECT_TRUE(test::anotherClientCanGrabKeyboard()) << "the keyboard was left grabbed";
        }
    }

    // False as well when no application is in front.
    bool isFrontmost(qint64 processId) const {
        const auto frontmost = workspace.frontmostApplication();
        return frontmost && frontmost->processIdentifier == processId;
    }

    X11AccessibilityProbe probe;
    MemoryAccessibilityProbe trust; // the real answer, but a test can take it back
    QTemporaryDir temp;
    FolderStoragePaths paths{temp.path()};
    QtScheduler scheduler;
    RecordingHistoryStore store{scheduler.clock()};
    MemoryUserDefaults defaults;
    QtClipboardPasteboard pasteboard;
    X11WindowList windowList;
    X11Workspace workspace{windowList};
    ManualBackgroundRunner runner;
    X11PopupWindowHost window;
    X11ScreenList screens;
    X11KeyboardLayout layout;
    OwnEventLedger ledger{scheduler.clock()};
    // Made from the ledger and used by the interceptor's callback, so it must stay between the
    // two.
    OwnEventLedger::Reader interceptorReader = ledger.addReader();
    X11EventMonitors monitors{layout, ledger};
    X11SyntheticKeyPoster poster{ledger};
    // xdotool types through XTEST just as the poster does, so the device flag alone cannot tell a
    // test's keys from the program's own. The ledger, where the poster notes its strokes, has to
    // decide.
    X11PasteKeyInterceptor interceptor{
        [this](quint32 keyCode, Qt::KeyboardModifiers modifiers, bool fromXTestDevice) {
            return ledger.takeIfOwn(interceptorReader, keyCode, modifiers, fromXTestDevice);
        }};
    MarkedKeyStrokes strokes{poster, layout};
    PopupTriggerSuppression suppression{scheduler.clock()};
    NoAlerts alerts;
    // Zero until SetUp has asked the layout for the key.
    quint32 vKey = 0;
    std::unique_ptr<MultiPasteCoordinator> multiPaste;
    std::unique_ptr<HistoryPopupContent> content;
    std::unique_ptr<HistoryPopupViewModel> popup;
    std::unique_ptr<ClipboardViewModel> history;
};

} // namespace zelko::testing
