// The accessibility tree for real: a private accessibility bus, a GTK program on it, and the
// focus moved with real Tab presses.
#include "common/AccessibilityBus.h"
#include "common/DesktopRequirement.h"
#include "common/GtkTextFieldsProcess.h"
#include "common/WaitUntil.h"
#include "platform/TextFieldProcess.h"
#include "platform/linux/AtSpiElementTree.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <gtest/gtest.h>

namespace zelko {
namespace {

using Role = AccessibleRole;

class AtSpiElementTreeTest : public ::testing::Test {
protected:
    // The bus is started last, once the display, xdotool and the GTK program are known to be
    // there. The two helpers return an empty string when all is well and the reason otherwise.
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            ZELKO_SKIP_WITHOUT_DESKTOP("needs an X11 display");
        if (!test::runDesktopCommand(QStringLiteral("xdotool"), {QStringLiteral("version")}))
            ZELKO_SKIP_WITHOUT_DESKTOP("needs xdotool");
        if (const QString problem = test::GtkTextFieldsProcess::unavailableReason(); !problem.isEmpty())
            ZELKO_SKIP_WITHOUT_DESKTOP(problem.toStdString());
        if (const QString problem = bus.start(); !problem.isEmpty())
            ZELKO_SKIP_WITHOUT_DESKTOP(problem.toStdString());
    }

    // The GTK window, shown with the keyboard on its button, once the tree has seen that.
    void showFields() {
        // The tree exists before the GTK program starts, so it is there to hear the program's
        // first focus event.
        tree.emplace();
        ASSERT_TRUE(tree->isEnabled());
        fields.emplace();
        ASSERT_TRUE(fields->waitUntilActive()) << "the GTK window never got the keyboard";
        ASSERT_TRUE(test::waitUntil([&] { return focusedRole() == Role::nonText; }))
            << "no focus event from the GTK program";
    }

    // Gives nullopt both when nothing has the focus and when the role cannot be read. Neither
    // equals a role, so a waiting loop simply tries again.
    std::optional<Role> focusedRole() {
        const auto element = tree->focusedElement();
        return element ? tree->role(*element) : std::nullopt;
    }

    // True means only that xdotool ran. The focus moves later, so callers wait for it.
    bool pressTab() {
        return test::runDesktopCommand(QStringLiteral("xdotool"),
                                       {QStringLiteral("key"), QStringLiteral("Tab")});
    }

    // Members are destroyed in reverse order: the GTK program goes first, then the tree, and the
    // bus they both use last.
    testing::AccessibilityBus bus;
    std::optional<AtSpiElementTree> tree;
    std::optional<test::GtkTextFieldsProcess> fields;
};

TEST_F(AtSpiElementTreeTest, FollowsTheFocusAndReadsEachWidgetOfTheWindow) {
    showFields();
    // The button serves as the counterpart to the text fields: focused, but neither editable nor
    // with editable text.
    const std::optional<AccessibleElement> button = tree->focusedElement();
    ASSERT_TRUE(button);
    EXPECT_TRUE(tree->states(*button).focused);
    EXPECT_FALSE(tree->states(*button).editable);
    EXPECT_FALSE(tree->hasEditableText(*button));

    struct Step {
        const char* widget;
        Role role;
    };
    // GTK 3 gives its entries the text role.
    for (const Step& step : {Step{"entry", Role::text}, Step{"password", Role::passwordText}}) {
        SCOPED_TRACE(step.widget);
        ASSERT_TRUE(pressTab());
        // First GTK itself reports the focus, then the tree has to catch up. A failure thus shows
        // which of the two stayed behind.
        ASSERT_TRUE(fields->waitForFocus(QString::fromLatin1(step.widget)));
        ASSERT_TRUE(test::waitUntil([&] { return focusedRole() == step.role; }));
        const AccessibleElement field = *tree->focusedElement();
        EXPECT_EQ(field.service, button->service) << "one application";
        const AccessibleElementTree::States states = tree->states(field);
        EXPECT_TRUE(states.focused);
        EXPECT_TRUE(states.editable);
        EXPECT_TRUE(tree->hasText(field));
        EXPECT_TRUE(tree->hasEditableText(field));

        // Up to the window and down again.
        const std::optional<AccessibleElement> window = tree->window(field);
        ASSERT_TRUE(window);
        EXPECT_NE(*window, field);
        // The parent must list the field among its children and lead to the same window as the
        // field does.
        const std::optional<AccessibleElement> box = tree->parent(field);
        ASSERT_TRUE(box);
        EXPECT_TRUE(tree->children(*box).contains(field));
        EXPECT_EQ(tree->window(*box), window);
        EXPECT_EQ(tree->window(*window), window) << "a window is its own window";
    }
}

TEST_F(AtSpiElementTreeTest, ComesUpWhenTheDesktopTurnsAccessibilityOnAndDownWhenItTurnsItOff) {
    // SetUp has already started the bus; it is stopped again so that the first tree is made
    // without one.
    bus.stop();
    AtSpiElementTree early;
    EXPECT_FALSE(early.isEnabled()) << "no accessibility bus yet";
    ASSERT_EQ(bus.start(), QString());
    EXPECT_TRUE(test::waitUntil([&] { return early.isEnabled(); })) << "the launcher came later";

    ASSERT_TRUE(testing::AccessibilityBus::setEnabled(false));
    EXPECT_TRUE(test::waitUntil([&] { return !early.isEnabled(); }));
    EXPECT_FALSE(early.focusedElement());
    // Made while accessibility is off, this tree must start disabled and still come up together
    // with the older one below.
    AtSpiElementTree later;
    EXPECT_FALSE(later.isEnabled()) << "switched off before it was made";

    ASSERT_TRUE(testing::AccessibilityBus::setEnabled(true));
    EXPECT_TRUE(test::waitUntil([&] { return early.isEnabled() && later.isEnabled(); }));
}

TEST_F(AtSpiElementTreeTest, AHungApplicationCostsOneShortTimeOutUntilTheFocusMoves) {
    showFields();
    // Taken before the hang, as the calls below need an element of the program that no longer
    // answers.
    const AccessibleElement button = *tree->focusedElement();
    // Four times the 2 s allowed below, so a call that waited for the program to recover would
    // fail the test.
    constexpr double hangSeconds = 8;
    fields->hang(hangSeconds);
    // Gives the program 200 ms to begin hanging before the clock starts.
    test::runEventLoopFor(200);

    QElapsedTimer elapsed;
    elapsed.start();
    // Unanswered questions give empty results: no role, no states, no children, no parent.
    EXPECT_FALSE(tree->role(button));
    EXPECT_FALSE(tree->states(button).focused);
    EXPECT_TRUE(tree->children(button).isEmpty());
    EXPECT_FALSE(tree->parent(button));
    // Far below the hang: the first call gives up after its time-out, the others are not made.
    EXPECT_LT(elapsed.elapsed(), 2000);

    // Once it answers again and the focus moves, it is asked again.
    test::runEventLoopFor(int(hangSeconds * 1000));
    ASSERT_TRUE(pressTab());
    // One Tab from the button leads to the entry, hence the text role.
    EXPECT_TRUE(test::waitUntil([&] { return focusedRole() == Role::text; }, 10000));
}

} // namespace
} // namespace zelko
