// Key lookups on the X server's real layouts, switched with setxkbmap.
#include "common/DesktopRequirement.h"
#include "platform/TextFieldProcess.h"
#include "platform/linux/X11KeyboardLayout.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

namespace zelko {
namespace {

using test::runDesktopCommand;
using test::waitUntil;

// An empty expected value means that no key types the character without modifiers.
struct LayoutCase {
    const char* layout;
    QString character;
    std::optional<quint32> expected;
};

// The tests change the layout of the whole X server, not just of this process, so they can't share
// a display with other tests that depend on the layout.
class KeyboardLayoutX11Test : public ::testing::Test {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            ZELKO_SKIP_WITHOUT_DESKTOP("needs an X11 display");
        ASSERT_TRUE(layout.isAvailable());
    }
    // Sets the US layout whatever was active before, so that a test ending on "de" or "fr" doesn't
    // affect the next one.
    void TearDown() override { runDesktopCommand(QStringLiteral("setxkbmap"), {QStringLiteral("us")}); }

    static bool switchTo(const char* name) {
        return runDesktopCommand(QStringLiteral("setxkbmap"), {QString::fromLatin1(name)});
    }

    // Built together with the fixture, so before SetUp() has checked the platform. Creating it
    // must therefore work without an X11 display, and isAvailable() tells whether it can be used.
    X11KeyboardLayout layout;
};

TEST_F(KeyboardLayoutX11Test, LookupsFollowTheLayout) {
    // Key 52 types "z" on the US layout, "y" on the German and "w" on the French one, so an answer
    // kept from the previous layout would fail.
    const QList<LayoutCase> cases{
        {"us", QStringLiteral("v"), 55},
        {"us", QStringLiteral("z"), 52},
        {"us", QStringLiteral("V"), 55},
        {"us", QStringLiteral("\u00e4"), std::nullopt},
        {"de", QStringLiteral("z"), 29},
        {"de", QStringLiteral("y"), 52},
        {"de", QStringLiteral("v"), 55},
        {"de", QStringLiteral("\u00c4"), 48},
        {"fr", QStringLiteral("a"), 24},
        {"fr", QStringLiteral("z"), 25},
        {"fr", QStringLiteral("q"), 38},
        {"fr", QStringLiteral("w"), 52},
        {"fr", QStringLiteral("&"), 10},
        // The digits are at level 1 on AZERTY: no key types "1" alone.
        {"fr", QStringLiteral("1"), std::nullopt},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(std::string(c.layout) + " " + c.character.toStdString());
        // setxkbmap can return before this process has handled the new keymap, so the lookup is
        // repeated until it matches or the time is up. In the failure message, 0 stands for no key
        // found.
        ASSERT_TRUE(switchTo(c.layout));
        // The server announces the new keymap; the lookup reads the announcement.
        EXPECT_TRUE(waitUntil([&] { return layout.keyCodeForCharacter(c.character) == c.expected; }, 3000))
            << "got " << layout.keyCodeForCharacter(c.character).value_or(0);
    }
}

TEST_F(KeyboardLayoutX11Test, TheChangeIsAnnounced) {
    ASSERT_TRUE(switchTo("us"));
    // Waits for the US layout to arrive before connecting. A late notice of that switch would
    // otherwise set the flag and pass for the German one.
    ASSERT_TRUE(waitUntil([&] { return layout.characterForKeyCode(52) == QStringLiteral("z"); }));
    bool announced = false;
    QObject::connect(&layout, &X11KeyboardLayout::changed, [&] { announced = true; });
    ASSERT_TRUE(switchTo("de"));
    EXPECT_TRUE(waitUntil([&] { return announced; }));
    // There is no wait here: once the change is announced, lookups must already use the new
    // layout.
    EXPECT_EQ(layout.characterForKeyCode(52), QStringLiteral("y"));
    // Modifier keys type nothing.
    EXPECT_EQ(layout.characterForKeyCode(50), QString());
}

} // namespace
} // namespace zelko
