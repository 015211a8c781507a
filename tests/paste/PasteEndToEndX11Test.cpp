// The paste key interception for real, under an X server with a window manager: real Ctrl+V
// presses (xdotool) step a Paste Stack into another program's text field, Smart Paste keeps a
// Ctrl+V while its popup is open, and the key is free again after every test and after the
// program holding it is killed.
#include "paste/PopupDesktopFixture.h"
#include "paste/SmartPasteCoordinator.h"

namespace zelko {
namespace {

using namespace zelko::testing;

// Each test has a second program with a text field in front. What that field shows is the proof
// that a key press or a paste really arrived.
class PasteEndToEnd : public PopupDesktopFixture {
protected:
    void SetUp() override {
        PopupDesktopFixture::SetUp();
        // A skip or a fatal failure in the base SetUp returns only from that call, so it has to be
        // checked before a program is started on a desktop that may not be there.
        if (IsSkipped() || HasFatalFailure())
            return;
        field.emplace(QStringLiteral("Zelko paste field"));
        ASSERT_TRUE(field->waitUntilActive()) << "the field never got the keyboard";
        // The field having the keyboard and the workspace naming its process as frontmost are two
        // separate reports. Both are needed, since a paste stack takes its target from the
        // workspace.
        ASSERT_TRUE(test::waitUntil([&] { return isFrontmost(field->processId()); }));
    }

    // Smart Paste works on the popup and the history without owning them, so it must not outlive
    // them.
    void resetFeatures() override { smartPaste.reset(); }

    // Called only by the tests that need it, after they have set the settings that start() acts
    // on.
    void makeSmartPaste() {
        smartPaste = std::make_unique<SmartPasteCoordinator>(SmartPasteCoordinator::Dependencies{
            *popup, *history, scheduler, defaults, workspace, windowList, monitors, interceptor, trust,
            suppression, strokes, screens, QCoreApplication::applicationPid()});
    }

    std::unique_ptr<SmartPasteCoordinator> smartPaste;
    std::optional<test::TextFieldProcess> field;
};

TEST_F(PasteEndToEnd, APasteStackPastesOneEntryPerCtrlVAndThenLetsTheKeyAlone) {
    const QList<ClipboardEntry> entries{textEntry(QStringLiteral("first "), scheduler.now()),
                                        textEntry(QStringLiteral("second "), scheduler.now()),
                                        textEntry(QStringLiteral("third"), scheduler.now())};
    history->setEntries(entries);
    // Installing the tap does not take Ctrl+V yet; it is held only from the start of a stack to
    // its last paste.
    multiPaste->installPasteStackEventTap();
    EXPECT_TRUE(test::anotherClientCanGrabPasteKey(vKey)) << "no stack runs: the key stays free";
    multiPaste->startPasteStack(entries, *history, workspace.frontmostApplication());
    ASSERT_TRUE(multiPaste->isPasteStackEventTapEnabled());

    // The field keeps what was pasted before, so each expected text contains the earlier ones.
    // Waiting for it before the next press keeps one paste from overtaking another.
    for (const QString& expected :
         {QStringLiteral("first "), QStringLiteral("first second "), QStringLiteral("first second third")}) {
        ASSERT_TRUE(typeKeys({QStringLiteral("ctrl+v")}));
        EXPECT_TRUE(field->waitForText(expected)) << "the field shows: " << field->text().toStdString();
    }
    EXPECT_FALSE(multiPaste->isPasteStackRunning());
    EXPECT_TRUE(test::anotherClientCanGrabPasteKey(vKey)) << "the last paste releases the key";
    // The stack is over, so this is the field's own paste. It inserts "third" again, the entry the
    // stack left on the clipboard.
    ASSERT_TRUE(typeKeys({QStringLiteral("ctrl+v")}));
    EXPECT_TRUE(field->waitForText(QStringLiteral("first second thirdthird")))
        << "the field shows: " << field->text().toStdString();
}

TEST_F(PasteEndToEnd, SmartPasteHoldsCtrlVOpensThePopupAndPastesTheChoice) {
    defaults.setBool(SmartPasteCoordinator::enabledKey, true);
    defaults.setBool(SmartPasteCoordinator::holdOriginalPasteKey, true);
    // "current" is the newer entry and also what the clipboard holds. "chosen" is ten seconds
    // older and comes second, so one Down reaches it.
    history->setEntries({textEntry(QStringLiteral("current"), scheduler.now()),
                         textEntry(QStringLiteral("chosen"), scheduler.now() - 10)});
    ASSERT_TRUE(pasteboard.setString(QStringLiteral("current")));
    makeSmartPaste();
    smartPaste->start();
    ASSERT_TRUE(smartPaste->isHoldingKey());

    ASSERT_TRUE(typeKeys({QStringLiteral("ctrl+v")}));
    // Being visible is not enough: the Down and Return that follow are real presses and go to
    // whichever window has the keyboard.
    ASSERT_TRUE(test::waitUntil([&] { return popup->isVisible() && window.isKey(); }))
        << "the popup never showed";
    // That nothing arrives cannot be waited for as an event, so a leaked Ctrl+V gets a fixed time
    // to show itself.
    test::runEventLoopFor(200);
    EXPECT_TRUE(field->text().isEmpty()) << "the held Ctrl+V reached the field";

    ASSERT_TRUE(typeKeys({QStringLiteral("Down"), QStringLiteral("Return")}));
    EXPECT_TRUE(test::waitUntil([&] { return !popup->isVisible(); }));
    EXPECT_TRUE(field->waitForText(QStringLiteral("chosen")))
        << "the field shows: " << field->text().toStdString();

    // Only the setting changes here; the running Smart Paste notices it and gives the key back
    // without being stopped.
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

    // The key is already held when it is pressed, so the field would get nothing by itself. As the
    // popup does not open, the press has to be passed on to the field.
    ASSERT_TRUE(typeKeys({QStringLiteral("ctrl+v")}));
    EXPECT_TRUE(field->waitForText(QStringLiteral("on the clipboard")))
        << "the field shows: " << field->text().toStdString();
    EXPECT_FALSE(popup->isVisible());
}

TEST_F(PasteEndToEnd, AHungOrKilledHolderNeverLeavesTheKeyboardGrabbed) {
    QProcess holder;
    holder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The holder is a separate process so that it can be killed. It gets the key code as its
    // argument and prints "holding" once it has the key, which the test waits for before checking
    // anything.
    holder.start(QStringLiteral(ZELKO_BINARY_DIR "/tests/zelko-test-paste-key-holder"),
                 {QString::number(vKey)});
    ASSERT_TRUE(test::waitUntil([&] { return holder.canReadLine(); }, 30000));
    ASSERT_EQ(holder.readLine().trimmed(), QByteArray("holding"));
    EXPECT_FALSE(test::anotherClientCanGrabPasteKey(vKey)) << "the check sees a held key";

    // The holder's main thread never answers: the press goes on after the deadline all the same.
    ASSERT_TRUE(pasteboard.setString(QStringLiteral("still pasted")));
    ASSERT_TRUE(typeKeys({QStringLiteral("ctrl+v")}));
    EXPECT_TRUE(field->waitForText(QStringLiteral("still pasted")));
    // Checks the keyboard as a whole: a press left undecided by its holder could keep it frozen
    // for every program.
    EXPECT_TRUE(test::anotherClientCanGrabKeyboard());

    // A killed process cannot release anything itself. The X server drops a client's grabs when
    // its connection closes, which may come a moment after the process has ended, so the check is
    // repeated.
    holder.kill();
    ASSERT_TRUE(holder.waitForFinished(5000));
    EXPECT_TRUE(test::waitUntil([&] { return test::anotherClientCanGrabPasteKey(vKey); }));
}

} // namespace
} // namespace zelko
