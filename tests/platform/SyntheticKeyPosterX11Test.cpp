// The XTest poster against a real X server: a posted paste arrives in another program's text
// field, also while the user holds Shift, and the own-event ledger tells our strokes from
// another client's XTest keys.
#include "common/DesktopRequirement.h"
#include "foundation/Scheduler.h"
#include "platform/TextFieldProcess.h"
#include "platform/linux/X11EventMonitors.h"
#include "platform/linux/X11KeyboardLayout.h"
#include "platform/linux/X11SyntheticKeyPoster.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zelko {
namespace {

using test::runDesktopCommand;
using test::TextFieldProcess;
using test::waitUntil;

class SyntheticKeyPosterX11Test : public ::testing::Test {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            ZELKO_SKIP_WITHOUT_DESKTOP("needs an X11 display");
        ASSERT_TRUE(poster.hasXTest());
        ASSERT_TRUE(layout.isAvailable());
    }
    // Our clipboard is served by this process's event loop while the field pastes.
    static void copy(const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        ASSERT_TRUE(waitUntil([&] { return QGuiApplication::clipboard()->text() == text; }));
    }
    quint32 vKey() const {
        return layout.keyCodeForCharacter(QStringLiteral("v")).value_or(KeyCodes::fallbackV);
    }

    SystemClock clock;
    OwnEventLedger ledger{clock};
    X11SyntheticKeyPoster poster{ledger};
    X11KeyboardLayout layout;
};

TEST_F(SyntheticKeyPosterX11Test, APostedPasteArrivesInTheFocusedField) {
    TextFieldProcess field;
    ASSERT_TRUE(field.waitUntilActive());
    copy(QStringLiteral("pasted by Zelko"));
    EXPECT_EQ(poster.focusedWindowClass().value(0), QStringLiteral("zelko-test-text-field"));
    ASSERT_TRUE(poster.postPaste(vKey()));
    EXPECT_TRUE(field.waitForText(QStringLiteral("pasted by Zelko")));
    EXPECT_EQ(field.keys().last(), QStringLiteral("55 ctrl"));
}

TEST_F(SyntheticKeyPosterX11Test, TheStrokeCarriesOnlyItsOwnModifiersWhileTheUserHoldsShift) {
    TextFieldProcess field;
    ASSERT_TRUE(field.waitUntilActive());
    copy(QStringLiteral("no shift"));
    ASSERT_TRUE(
        runDesktopCommand(QStringLiteral("xdotool"), {QStringLiteral("keydown"), QStringLiteral("shift")}));
    const bool posted = poster.postPaste(vKey());
    const bool pasted = field.waitForText(QStringLiteral("no shift"));
    // Shift is held again afterwards, as the user still holds it.
    ASSERT_TRUE(runDesktopCommand(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("a")}));
    const bool shiftRestored = field.waitForText(QStringLiteral("no shiftA"));
    runDesktopCommand(QStringLiteral("xdotool"), {QStringLiteral("keyup"), QStringLiteral("shift")});
    EXPECT_TRUE(posted);
    EXPECT_TRUE(pasted) << "keys seen: " << field.keys().join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(shiftRestored) << "text: " << field.text().toStdString();
    EXPECT_TRUE(field.keys().contains(QStringLiteral("55 ctrl")));
}

TEST_F(SyntheticKeyPosterX11Test, ATerminalGetsCtrlShiftV) {
    TextFieldProcess terminal(QStringLiteral("Terminal"), QStringLiteral("konsole"));
    ASSERT_TRUE(terminal.waitUntilActive());
    ASSERT_TRUE(poster.postPaste(vKey()));
    EXPECT_TRUE(terminal.waitForKey(QStringLiteral("55 ctrl,shift")));
}

// xterm binds no key to the clipboard, and Ctrl+Shift+V types the byte 0x16 into it: the paste
// goes through the PRIMARY selection and Shift+Insert. A real xterm runs cat into a file.
TEST_F(SyntheticKeyPosterX11Test, AnXTermPastesTheClipboardThroughThePrimarySelection) {
    const QString xterm = QStandardPaths::findExecutable(QStringLiteral("xterm"));
    if (xterm.isEmpty())
        ZELKO_SKIP_WITHOUT_DESKTOP("needs xterm (scripts/install-deps installs it)");
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("typed"));
    QProcess terminal;
    terminal.setProcessChannelMode(QProcess::ForwardedChannels);
    // Without canonical mode cat gets each byte as it comes, no line end needed.
    terminal.start(xterm, {QStringLiteral("-e"), QStringLiteral("sh"), QStringLiteral("-c"),
                           QStringLiteral("stty -icanon -echo; exec cat > \"$0\""), output});
    ASSERT_TRUE(terminal.waitForStarted(10000));
    const auto stop = qScopeGuard([&] {
        terminal.kill();
        terminal.waitForFinished(5000);
    });
    ASSERT_TRUE(waitUntil(
        [&] {
            return poster.focusedWindowClass().contains(QStringLiteral("XTerm")) && QFile::exists(output);
        },
        30000))
        << "the xterm never had the keyboard";
    copy(QStringLiteral("pasted into xterm"));
    ASSERT_TRUE(poster.postPaste(vKey()));
    const auto typed = [&] {
        QFile file(output);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    EXPECT_TRUE(waitUntil([&] { return typed() == "pasted into xterm"; }))
        << "cat read: " << typed().toHex(' ').toStdString();
    EXPECT_EQ(QGuiApplication::clipboard()->text(QClipboard::Selection), QStringLiteral("pasted into xterm"));
}

TEST_F(SyntheticKeyPosterX11Test, OnlyOurOwnPostsPassAsOurs) {
    TextFieldProcess field;
    ASSERT_TRUE(field.waitUntilActive());
    X11EventMonitors monitors(layout, ledger);
    QList<InputEvent> seen;
    monitors.addGlobalMonitor(InputEvent::Type::keyDown, [&](const InputEvent& event) {
        if (event.keyCode == KeyCodes::fallbackV)
            seen.append(event);
    });
    ASSERT_TRUE(monitors.hasGlobalEvents());
    ASSERT_TRUE(poster.postKeyStroke(KeyCodes::fallbackV, Qt::ControlModifier));
    ASSERT_TRUE(waitUntil([&] { return seen.size() == 1; }));
    // Another client's XTest Ctrl+V, while our entry would still be fresh.
    ASSERT_TRUE(
        runDesktopCommand(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("ctrl+v")}));
    ASSERT_TRUE(waitUntil([&] { return seen.size() == 2; }));
    EXPECT_TRUE(seen[0].isOwn);
    EXPECT_EQ(seen[0].modifiers, Qt::ControlModifier);
    EXPECT_FALSE(seen[1].isOwn);
    EXPECT_EQ(seen[1].modifiers, Qt::ControlModifier);
}

TEST(SyntheticKeyPosterX11, WithoutAnXServerThePostFails) {
    SystemClock clock;
    OwnEventLedger ledger(clock);
    X11SyntheticKeyPoster poster(ledger, QByteArrayLiteral(":4321"));
    EXPECT_FALSE(poster.hasXTest());
    EXPECT_FALSE(poster.postPaste(KeyCodes::fallbackV));
    EXPECT_EQ(ledger.pendingCount(), 0);
}

} // namespace
} // namespace zelko
