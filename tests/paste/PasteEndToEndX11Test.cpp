// The paste key interception for real, under an X server with a window manager: real Ctrl+V
// presses (xdotool) step a Paste Stack into another program's text field, Smart Paste keeps a
// Ctrl+V while its popup is open, and the key is free again after every test and after the
// program holding it is killed.
#include "capture/ClipboardViewModelTestSupport.h"
#include "common/DesktopRequirement.h"
#include "common/WaitUntil.h"
#include "paste/MarkedKeyStrokes.h"
#include "paste/MultiPasteCoordinator.h"
#include "paste/PasteKeyGrabCheck.h"
#include "paste/PopupTriggerSuppression.h"
#include "paste/SmartPasteCoordinator.h"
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

namespace zelko {
namespace {

using namespace zelko::testing;

class NoAlerts final : public PopupAlertPresenter {
public:
    void showWarning(const QString& title, const QString&) override { shown.append(title); }
    QStringList shown;
};

// Types keys with xdotool while the event loop runs: the grabbed press waits for this process.
bool typeKeys(const QStringList& keys) {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(QStringLiteral("xdotool"), QStringList{QStringLiteral("key")} + keys);
    if (!process.waitForStarted(5000))
        return false;
    return test::waitUntil([&] { return process.state() == QProcess::NotRunning; }, 10000) &&
           process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

class PasteEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            ZELKO_SKIP_WITHOUT_DESKTOP("needs an X11 display");
        if (!probe.isTrusted())
            ZELKO_SKIP_WITHOUT_DESKTOP("needs XTEST and XInput 2");
        if (!test::runDesktopCommand(QStringLiteral("xdotool"), {QStringLiteral("version")}))
            ZELKO_SKIP_WITHOUT_DESKTOP("needs xdotool");
        ASSERT_TRUE(temp.isValid());
        ASSERT_TRUE(interceptor.isConnected());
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
        dependencies.buildContent = [this](HistoryPopupViewModel& owner) {
            if (window.quickWindow())
                content = std::make_unique<HistoryPopupContent>(
                    *window.quickWindow(), HistoryPopupViewState::Dependencies{
                                               owner, *owner.clipboardViewModel(), scheduler, defaults,
                                               screens, alerts, nullptr, multiPaste.get()});
        };
        dependencies.ownProcessId = QCoreApplication::applicationPid();
        defaults.setBool(QStringLiteral("floatingPasteEnabled"), false);
        popup = std::make_unique<HistoryPopupViewModel>(dependencies);
        history = std::make_unique<ClipboardViewModel>(ClipboardViewModel::Dependencies{
            store, [] { return HistoryLimits{}; }, pasteboard, scheduler, defaults, workspace, paths,
            temp.path() + QStringLiteral("/data/files"), runner, popup.get()});
        popup->setClipboardViewModel(history.get());

        field.emplace(QStringLiteral("Zelko paste field"));
        ASSERT_TRUE(field->waitUntilActive()) << "the field never got the keyboard";
        ASSERT_TRUE(test::waitUntil([&] { return fieldIsFrontmost(); }));
    }

    void TearDown() override {
        smartPaste.reset();
        content.reset();
        history.reset();
        popup.reset();
        multiPaste.reset();
        if (probe.isTrusted()) {
            EXPECT_TRUE(test::anotherClientCanGrabPasteKey(vKey)) << "the paste key was left grabbed";
            EXPECT_TRUE(test::anotherClientCanGrabKeyboard()) << "the keyboard was left grabbed";
        }
    }

    bool fieldIsFrontmost() const {
        const auto frontmost = workspace.frontmostApplication();
        return frontmost && frontmost->processIdentifier == field->processId();
    }

    void makeSmartPaste() {
        smartPaste = std::make_unique<SmartPasteCoordinator>(SmartPasteCoordinator::Dependencies{
            *popup, *history, scheduler, defaults, workspace, windowList, monitors, interceptor, trust,
            suppression, strokes, screens, QCoreApplication::applicationPid()});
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
    OwnEventLedger::Reader interceptorReader = ledger.addReader();
    X11EventMonitors monitors{layout, ledger};
    X11SyntheticKeyPoster poster{ledger};
    X11PasteKeyInterceptor interceptor{[this](quint32 keyCode, Qt::KeyboardModifiers modifiers) {
        return ledger.takeIfOwn(interceptorReader, keyCode, modifiers, true);
    }};
    MarkedKeyStrokes strokes{poster, layout};
    PopupTriggerSuppression suppression{scheduler.clock()};
    NoAlerts alerts;
    quint32 vKey = 0;
    std::unique_ptr<MultiPasteCoordinator> multiPaste;
    std::unique_ptr<HistoryPopupContent> content;
    std::unique_ptr<HistoryPopupViewModel> popup;
    std::unique_ptr<ClipboardViewModel> history;
    std::unique_ptr<SmartPasteCoordinator> smartPaste;
    std::optional<test::TextFieldProcess> field;
};

TEST_F(PasteEndToEnd, APasteStackPastesOneEntryPerCtrlVAndThenLetsTheKeyAlone) {
    const QList<ClipboardEntry> entries{textEntry(QStringLiteral("first "), scheduler.now()),
                                        textEntry(QStringLiteral("second "), scheduler.now()),
                                        textEntry(QStringLiteral("third"), scheduler.now())};
    history->setEntries(entries);
    multiPaste->installPasteStackEventTap();
    EXPECT_TRUE(test::anotherClientCanGrabPasteKey(vKey)) << "no stack runs: the key stays free";
    multiPaste->startPasteStack(entries, *history, workspace.frontmostApplication());
    ASSERT_TRUE(multiPaste->isPasteStackEventTapEnabled());

    for (const QString& expected :
         {QStringLiteral("first "), QStringLiteral("first second "), QStringLiteral("first second third")}) {
        ASSERT_TRUE(typeKeys({QStringLiteral("ctrl+v")}));
        EXPECT_TRUE(field->waitForText(expected)) << "the field shows: " << field->text().toStdString();
    }
    EXPECT_FALSE(multiPaste->isPasteStackRunning());
    EXPECT_TRUE(test::anotherClientCanGrabPasteKey(vKey)) << "the last paste releases the key";
    ASSERT_TRUE(typeKeys({QStringLiteral("ctrl+v")}));
    EXPECT_TRUE(field->waitForText(QStringLiteral("first second thirdthird")))
        << "the field shows: " << field->text().toStdString();
}

TEST_F(PasteEndToEnd, SmartPasteHoldsCtrlVOpensThePopupAndPastesTheChoice) {
    defaults.setBool(SmartPasteCoordinator::enabledKey, true);
    defaults.setBool(SmartPasteCoordinator::holdOriginalPasteKey, true);
    history->setEntries({textEntry(QStringLiteral("current"), scheduler.now()),
                         textEntry(QStringLiteral("chosen"), scheduler.now() - 10)});
    ASSERT_TRUE(pasteboard.setString(QStringLiteral("current")));
    makeSmartPaste();
    smartPaste->start();
    ASSERT_TRUE(smartPaste->isHoldingKey());

    ASSERT_TRUE(typeKeys({QStringLiteral("ctrl+v")}));
    ASSERT_TRUE(test::waitUntil([&] { return popup->isVisible() && window.isKey(); }))
        << "the popup never showed";
    test::runEventLoopFor(200);
    EXPECT_TRUE(field->text().isEmpty()) << "the held Ctrl+V reached the field";

    ASSERT_TRUE(typeKeys({QStringLiteral("Down"), QStringLiteral("Return")}));
    EXPECT_TRUE(test::waitUntil([&] { return !popup->isVisible(); }));
    EXPECT_TRUE(field->waitForText(QStringLiteral("chosen")))
        << "the field shows: " << field->text().toStdString();

    defaults.setBool(SmartPasteCoordinator::enabledKey, false);
    EXPECT_TRUE(test::waitUntil([&] { return !smartPaste->isHoldingKey(); }));
    EXPECT_TRUE(test::anotherClientCanGrabPasteKey(vKey)) << "Smart Paste off releases the key";
}

TEST_F(PasteEndToEnd, ACtrlVThatThePopupDeclinesStillPastes) {
    defaults.setBool(SmartPasteCoordinator::enabledKey, true);
    defaults.setBool(SmartPasteCoordinator::holdOriginalPasteKey, true);
    history->setEntries({textEntry(QStringLiteral("on the clipboard"), scheduler.now())});
    ASSERT_TRUE(pasteboard.setString(QStringLiteral("on the clipboard")));
    makeSmartPaste();
    smartPaste->start();
    ASSERT_TRUE(smartPaste->isHoldingKey());
    // The permission is gone by the time the popup would open.
    trust.scriptedStatus = AccessibilityProbe::Status::noXTest;

    ASSERT_TRUE(typeKeys({QStringLiteral("ctrl+v")}));
    EXPECT_TRUE(field->waitForText(QStringLiteral("on the clipboard")))
        << "the field shows: " << field->text().toStdString();
    EXPECT_FALSE(popup->isVisible());
}

TEST_F(PasteEndToEnd, AHungOrKilledHolderNeverLeavesTheKeyboardGrabbed) {
    QProcess holder;
    holder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    holder.start(QStringLiteral(ZELKO_BINARY_DIR "/tests/zelko-test-paste-key-holder"),
                 {QString::number(vKey)});
    ASSERT_TRUE(test::waitUntil([&] { return holder.canReadLine(); }, 30000));
    ASSERT_EQ(holder.readLine().trimmed(), QByteArray("holding"));
    EXPECT_FALSE(test::anotherClientCanGrabPasteKey(vKey)) << "the check sees a held key";

    // The holder's main thread never answers: the press goes on after the deadline all the same.
    ASSERT_TRUE(pasteboard.setString(QStringLiteral("still pasted")));
    ASSERT_TRUE(typeKeys({QStringLiteral("ctrl+v")}));
    EXPECT_TRUE(field->waitForText(QStringLiteral("still pasted")));
    EXPECT_TRUE(test::anotherClientCanGrabKeyboard());

    holder.kill();
    ASSERT_TRUE(holder.waitForFinished(5000));
    EXPECT_TRUE(test::waitUntil([&] { return test::anotherClientCanGrabPasteKey(vKey); }));
}

} // namespace
} // namespace zelko
