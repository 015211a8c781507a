#include "settings/SettingsView.h"
#include "common/AccountCoordinatorFixture.h"
#include "settings/SettingsNewFeatureState.h"
#include "ui/SettingsSection.h"

#include "common/SignalCounter.h"
#include <gtest/gtest.h>

namespace zelko {
namespace {

TEST(SettingsAccountHeader, FollowsTheAccountState) {
    struct Case {
        const char* name;
        bool signedIn;
        std::optional<ZelkoAccountUser> user;
        QString title;
        std::optional<QString> subtitle;
    };
    const auto user = [](std::optional<QString> name, std::optional<QString> email) {
        return ZelkoAccountUser{QStringLiteral("u1"), std::move(name), std::move(email)};
    };
    const Case cases[] = {
        {"signed out", false, user(QStringLiteral("Ana"), QStringLiteral("ana@example.com")),
         QStringLiteral("Login/Signup"), QStringLiteral("Zelko Account")},
        {"named", true, user(QStringLiteral("Ana"), QStringLiteral("ana@example.com")), QStringLiteral("Ana"),
         QStringLiteral("ana@example.com")},
        {"named, no e-mail", true, user(QStringLiteral("Ana"), std::nullopt), QStringLiteral("Ana"),
         std::nullopt},
        {"no name", true, user(std::nullopt, QStringLiteral("ana@example.com")),
         QStringLiteral("Zelko Account"), QStringLiteral("ana@example.com")},
        {"nothing known", true, user(std::nullopt, std::nullopt), QStringLiteral("Zelko Account"),
         std::nullopt},
        {"no user", true, std::nullopt, QStringLiteral("Zelko Account"), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto header = settingsAccountHeader(c.signedIn, c.user);
        EXPECT_EQ(header.title, c.title);
        EXPECT_EQ(header.subtitle, c.subtitle);
        EXPECT_EQ(header.symbol, c.signedIn ? QStringLiteral("person.crop.circle.fill.badge.checkmark")
                                            : QStringLiteral("person.crop.circle"));
        EXPECT_EQ(header.accessibilityLabel,
                  c.signedIn ? QStringLiteral("Zelko Account") : QStringLiteral("Login or sign up"));
    }
}

TEST(SettingsSectionToOpen, EverySectionOpensItselfAndAnUnknownValueOpensGeneral) {
    for (const auto section : allSettingsSections())
        EXPECT_EQ(settingsSectionToOpen(static_cast<int>(section)), section);
    EXPECT_EQ(settingsSectionToOpen(-1), SettingsSection::General);
    EXPECT_EQ(settingsSectionToOpen(99), SettingsSection::General);
}

class SettingsViewTest : public ::testing::Test {
protected:
    test::AccountCoordinatorFixture account;
    SettingsNewFeatureState newFeatures{account.defaults};
    SettingsView view{SettingsSection::ZelkoAccount, account.coordinator, newFeatures, account.scheduler};
};

TEST_F(SettingsViewTest, TheAccountButtonFollowsSignInAndOut) {
    EXPECT_EQ(view.accountHeader().title, QStringLiteral("Login/Signup"));
    test::SignalCounter changed(&view, &SettingsView::accountHeaderChanged);
    account.signIn(ZelkoAccountUser{QStringLiteral("u1"), QStringLiteral("Ana"), std::nullopt});
    EXPECT_EQ(view.accountHeader().title, QStringLiteral("Ana"));
    EXPECT_FALSE(view.hasAccountHeaderSubtitle());
    account.coordinator.clearSession();
    EXPECT_EQ(view.accountHeader().title, QStringLiteral("Login/Signup"));
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(SettingsViewTest, OpeningMarksTheShownSectionsFeaturesRead) {
    EXPECT_TRUE(view.hasNewFeature(SettingsView::accountSection()));
    view.appeared();
    EXPECT_FALSE(view.hasNewFeature(SettingsView::accountSection()));
    EXPECT_TRUE(newFeatures.isNew(SettingsNewFeature::zelkoCloudSectionV3Launch));
}

TEST_F(SettingsViewTest, TheHeaderLiftsOnlyPastOnePointAndWritesOnlyOnChange) {
    test::SignalCounter changed(&view, &SettingsView::isDetailScrolledChanged);
    for (const double offset : {0.0, -0.5, -1.0, 3.0})
        view.handleDetailScrollOffset(offset);
    EXPECT_FALSE(view.isDetailScrolled());
    EXPECT_EQ(changed.count(), 0);
    for (const double offset : {-1.5, -20.0, -300.0})
        view.handleDetailScrollOffset(offset);
    EXPECT_TRUE(view.isDetailScrolled());
    view.handleDetailScrollOffset(0);
    EXPECT_FALSE(view.isDetailScrolled());
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(SettingsViewTest, HoverSurvivesEnterBeforeExitAndNeverTintsTheSelectedRow) {
    const QColor accent(0, 100, 255);
    const QColor primary(0, 0, 0);
    const int a = static_cast<int>(SettingsSection::General);
    const int b = static_cast<int>(SettingsSection::About);
    view.hoverEntered(a);
    view.hoverEntered(b); // B's entry before A's exit
    view.hoverExited(a);
    EXPECT_EQ(view.hoveredSectionValue(), b);
    EXPECT_NEAR(view.rowFill(b, accent, primary, false).alphaF(), 0.05, 1e-3);
    EXPECT_NEAR(view.rowFill(b, accent, primary, true).alphaF(), 0.075, 1e-3);
    EXPECT_EQ(view.rowFill(a, accent, primary, false), QColor(Qt::transparent));

    const int selected = SettingsView::accountSection();
    view.hoverEntered(selected);
    const auto fill = view.rowFill(selected, accent, primary, false);
    EXPECT_EQ(fill.rgb(), accent.rgb());
    EXPECT_NEAR(fill.alphaF(), 0.12, 1e-3);
    EXPECT_NEAR(view.rowFill(selected, accent, primary, true).alphaF(), 0.18, 1e-3);
}

TEST_F(SettingsViewTest, EverySidebarSectionIsListedAndSelectingOneResetsTheScroll) {
    QList<int> listed;
    for (const auto& row : view.sidebarRows())
        listed.append(row.toMap().value(QStringLiteral("section")).toInt());
    QList<int> expected;
    for (const auto section : sidebarSections())
        expected.append(static_cast<int>(section));
    EXPECT_EQ(listed, expected);

    for (const auto section : sidebarSections()) {
        view.handleDetailScrollOffset(-50);
        test::SignalCounter scrollToTop(&view, &SettingsView::scrollToTopRequested);
        view.select(static_cast<int>(section));
        EXPECT_EQ(view.selection(), section);
        // Flat at once; back to the top on the next turn, once the new pane is there.
        EXPECT_FALSE(view.isDetailScrolled());
        EXPECT_EQ(scrollToTop.count(), 0);
        account.scheduler.advance(0);
        EXPECT_EQ(scrollToTop.count(), 1);
        EXPECT_EQ(view.paneSource().isEmpty(), !settingsPaneIsBuilt(section));
    }
}

TEST_F(SettingsViewTest, SelectingTheShownSectionChangesNothing) {
    view.handleDetailScrollOffset(-50);
    test::SignalCounter selection(&view, &SettingsView::selectionChanged);
    test::SignalCounter scrollToTop(&view, &SettingsView::scrollToTopRequested);
    view.select(SettingsView::accountSection());
    view.select(-3);
    account.scheduler.advance(1);
    EXPECT_EQ(selection.count(), 0);
    EXPECT_EQ(scrollToTop.count(), 0);
    EXPECT_TRUE(view.isDetailScrolled());
}

} // namespace
} // namespace zelko
