// Field Sense for real: a GTK program on a private accessibility bus, the focus moved with real
// Tab presses, and the popup shown beside the field without taking the keyboard from it.
#include "paste/GtkFieldsFixture.h"

namespace zelko {
namespace {

using namespace zelko::testing;

class FieldSenseEndToEnd : public GtkFieldsFixture<PopupDesktopFixture> {
protected:
    void SetUp() override {
        GtkFieldsFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(test::waitUntil([&] { return isFrontmost(fields->processId()); }));
        ASSERT_TRUE(test::waitUntil([&] { return elements->focusedElement().has_value(); }))
            << "no focus event from the GTK program";
    }

    void enableFieldSense() {
        defaults.setBool(FieldSenseCoordinator::enabledKey, true);
        coordinator->observeSettings();
        ASSERT_TRUE(test::waitUntil([&] { return coordinator->isArmed(); }));
    }

    bool fieldSensePopupShows() {
        return test::waitUntil([&] {
            return popup->isVisible() &&
                   popup->presentationMode() == HistoryPopupPresentationMode::fieldSense;
        });
    }

    // The GTK window still has the keyboard: the popup did not take it.
    void expectFocusStaysIn(const QString& widget) {
        EXPECT_FALSE(window.isKey());
        EXPECT_TRUE(fields->isActive());
        EXPECT_EQ(fields->focus(), widget);
        EXPECT_TRUE(isFrontmost(fields->processId()));
    }
};

TEST_F(FieldSenseEndToEnd, TabIntoAnEntryShowsThePopupBesideItAndTypingClosesIt) {
    enableFieldSense();
    ASSERT_TRUE(typeKeys({QStringLiteral("Tab")}));
    ASSERT_TRUE(fields->waitForFocus(QStringLiteral("entry")));
    ASSERT_TRUE(fieldSensePopupShows());
    expectFocusStaysIn(QStringLiteral("entry"));

    ASSERT_TRUE(typeKeys({QStringLiteral("a")}));
    EXPECT_TRUE(test::waitUntil([&] { return !popup->isVisible(); })) << "typing did not close the popup";
    EXPECT_TRUE(test::waitUntil([&] { return fields->text(QStringLiteral("entry")) == QLatin1String("a"); }))
        << "the typed key never reached the entry";
    expectFocusStaysIn(QStringLiteral("entry"));
}

TEST_F(FieldSenseEndToEnd, APasswordFieldShowsThePopupAndAButtonDoesNot) {
    // Off while the focus goes to the entry; on for the step into the password field.
    ASSERT_TRUE(typeKeys({QStringLiteral("Tab")}));
    ASSERT_TRUE(fields->waitForFocus(QStringLiteral("entry")));
    enableFieldSense();
    ASSERT_TRUE(typeKeys({QStringLiteral("Tab")}));
    ASSERT_TRUE(fields->waitForFocus(QStringLiteral("password")));
    ASSERT_TRUE(fieldSensePopupShows()) << "a password field takes typed text like any other";
    expectFocusStaysIn(QStringLiteral("password"));
    ASSERT_TRUE(typeKeys({QStringLiteral("x")}));
    ASSERT_TRUE(test::waitUntil([&] { return !popup->isVisible(); }));
    EXPECT_TRUE(
        test::waitUntil([&] { return fields->text(QStringLiteral("password")) == QLatin1String("x"); }));

    // Round to the button.
    test::runEventLoopFor(300);
    ASSERT_TRUE(typeKeys({QStringLiteral("Tab")}));
    ASSERT_TRUE(fields->waitForFocus(QStringLiteral("button")));
    test::runEventLoopFor(500);
    EXPECT_FALSE(popup->isVisible()) << "a button takes no text";
}

} // namespace
} // namespace zelko
