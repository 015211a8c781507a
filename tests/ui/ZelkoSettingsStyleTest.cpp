/*
 * Checks the numbers behind the settings look: colours per appearance and button kind, opacities,
 * scales and widths. Nothing is drawn. Surface tokens are built for light or dark, and the button
 * colours are compared with them or with literal values. One test replaces the palette of the
 * whole application and has to put it back.
 */
#include "ui/ZelkoSettingsStyle.h"
#include "ui/ZelkoSettingsSurfaceTokens.h"

#include <QGuiApplication>
#include <QPalette>
#include <gtest/gtest.h>

namespace zelko {
namespace {

QColor rgbF(double r, double g, double b, double a = 1.0) {
    return QColor::fromRgbF(float(r), float(g), float(b), float(a));
}

void expectColor(const QColor& actual, const QColor& expected) {
    EXPECT_NEAR(actual.redF(), expected.redF(), 0.002);
    EXPECT_NEAR(actual.greenF(), expected.greenF(), 0.002);
    EXPECT_NEAR(actual.blueF(), expected.blueF(), 0.002);
    EXPECT_NEAR(actual.alphaF(), expected.alphaF(), 0.002);
}

TEST(ZelkoSettingsStyleTest, TokensForEachAppearance) {
    const ZelkoSettingsSurfaceTokens light(false);
    expectColor(light.surface(), rgbF(0.988, 0.991, 0.997));
    expectColor(light.elevatedSurface(), rgbF(1, 1, 1));
    expectColor(light.border(), rgbF(0, 0, 0, 0.095));
    // The divider is the border at 84 % of its alpha: 0.095 * 0.84 = 0.0798 here, and 0.105 * 0.84
    // = 0.0882 in the dark.
    expectColor(light.divider(), rgbF(0, 0, 0, 0.0798));

    const ZelkoSettingsSurfaceTokens dark(true);
    expectColor(dark.surface(), rgbF(0.105, 0.115, 0.135));
    expectColor(dark.elevatedSurface(), rgbF(0.126, 0.137, 0.158));
    expectColor(dark.border(), rgbF(1, 1, 1, 0.105));
    expectColor(dark.divider(), rgbF(1, 1, 1, 0.0882));
}

TEST(ZelkoSettingsStyleTest, SwitchingAppearanceChangesTheTokens) {
    ZelkoSettingsSurfaceTokens tokens(false);
    int changes = 0;
    QObject::connect(&tokens, &ZelkoSettingsSurfaceTokens::appearanceChanged, [&] { ++changes; });
    tokens.setDark(true);
    // Setting the value already held must not signal again, so the count stays at 1.
    tokens.setDark(true);
    EXPECT_EQ(changes, 1);
    expectColor(tokens.surface(), rgbF(0.105, 0.115, 0.135));
    // The accent is shared: dark tokens are compared with light ones.
    EXPECT_EQ(tokens.accent(), ZelkoSettingsSurfaceTokens(false).accent());
}

TEST(ZelkoSettingsStyleTest, TokensCanFollowTheDesktopPalette) {
    // The palette is application-wide and would leak into later tests. The checks below are
    // EXPECTs, which do not return early, so the restoring call at the end is reached.
    const QPalette original = QGuiApplication::palette();
    ZelkoSettingsSurfaceTokens tokens(false);
    QPalette darkPalette = original;
    darkPalette.setColor(QPalette::Window, QColor(0x20, 0x22, 0x28));
    QGuiApplication::setPalette(darkPalette);
    EXPECT_FALSE(tokens.isDark()); // not following yet
    tokens.followSystemAppearance();
    EXPECT_TRUE(tokens.isDark());

    // No second followSystemAppearance() and no event loop turn: once following, the tokens must
    // react to the new palette by themselves.
    QPalette lightPalette = original;
    lightPalette.setColor(QPalette::Window, QColor(0xf0, 0xf0, 0xf0));
    QGuiApplication::setPalette(lightPalette);
    EXPECT_FALSE(tokens.isDark());
    QGuiApplication::setPalette(original);
}

TEST(ZelkoSettingsStyleTest, ActionButtonColoursByKind) {
    const ZelkoSettingsSurfaceTokens light(false);
    const QColor accent = light.accent();
    // Takes the colour by value, so the token's colour keeps its own alpha.
    auto at = [](QColor c, double alpha) {
        c.setAlphaF(float(alpha));
        return c;
    };
    struct Case {
        ZelkoSettingsActionButtonKind kind;
        bool dark;
        QColor label, fill, outline;
    };
    using K = ZelkoSettingsActionButtonKind;
    // Primary and Success are solid with a white label. Secondary uses the elevated surface and
    // border values of its appearance, which is why it is listed twice. Destructive and Warning
    // tint their label colour, with a fainter fill than outline.
    const Case cases[] = {
        {K::Primary, false, Qt::white, accent, at(accent, 0.72)},
        {K::Success, false, Qt::white, light.green(), at(light.green(), 0.72)},
        {K::Secondary, false, light.primary(), rgbF(1, 1, 1), rgbF(0, 0, 0, 0.095)},
        {K::Secondary, true, ZelkoSettingsSurfaceTokens(true).primary(), rgbF(0.126, 0.137, 0.158),
         rgbF(1, 1, 1, 0.105)},
        {K::Destructive, false, light.red(), at(light.red(), 0.10), at(light.red(), 0.24)},
        {K::Warning, false, light.orange(), at(light.orange(), 0.12), at(light.orange(), 0.28)},
    };
    for (const Case& c : cases) {
        // The rows share the same checks, so the trace is what tells which one failed.
        SCOPED_TRACE(actionButtonKindName(c.kind).toStdString() + (c.dark ? " dark" : " light"));
        const auto colors = actionButtonColors(c.kind, c.dark);
        expectColor(colors.label, c.label);
        expectColor(colors.fill, c.fill);
        expectColor(colors.outline, c.outline);
    }
}

TEST(ZelkoSettingsStyleTest, IconButtonFillFollowsHover) {
    struct Case {
        ZelkoSettingsActionButtonKind kind;
        double hoveredAlpha, restingAlpha;
    };
    using K = ZelkoSettingsActionButtonKind;
    // The resting alphas of Destructive and Warning equal the fills of the action buttons above,
    // 0.10 and 0.12; hovering adds 0.05 to both.
    const Case cases[] = {{K::Primary, 1.0, 0.92},
                          {K::Success, 1.0, 0.92},
                          {K::Secondary, 1.0, 0.86},
                          {K::Destructive, 0.15, 0.10},
                          {K::Warning, 0.17, 0.12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(actionButtonKindName(c.kind).toStdString());
        // The second argument is the hover state, the third the dark appearance.
        EXPECT_NEAR(iconButtonColors(c.kind, true, false).fill.alphaF(), c.hoveredAlpha, 0.002);
        EXPECT_NEAR(iconButtonColors(c.kind, false, false).fill.alphaF(), c.restingAlpha, 0.002);
    }
    // The neutral one is drawn from the surface tokens.
    const ZelkoSettingsSurfaceTokens dark(true);
    const auto neutral = iconButtonColors(K::Secondary, false, true);
    expectColor(neutral.label, dark.secondary());
    expectColor(neutral.outline, dark.border());
    QColor resting = dark.elevatedSurface();
    resting.setAlphaF(0.86f);
    expectColor(neutral.fill, resting);
}

TEST(ZelkoSettingsStyleTest, StatesOfTheButtons) {
    EXPECT_EQ(actionButtonOpacity(true, false), 1.0);
    EXPECT_EQ(actionButtonOpacity(true, true), 0.76);
    // Once the first argument is false the second has no effect: a disabled button does not also
    // fade for being pressed.
    EXPECT_EQ(actionButtonOpacity(false, false), 0.46);
    EXPECT_EQ(actionButtonOpacity(false, true), 0.46);
    EXPECT_EQ(actionButtonScale(true), 0.985);
    EXPECT_EQ(actionButtonScale(false), 1.0);

    EXPECT_EQ(iconButtonOpacity(true), 1.0);
    EXPECT_EQ(iconButtonOpacity(false), 0.45);
    // The icon grows when both flags are set; either one alone leaves it at its normal size.
    EXPECT_EQ(iconButtonScale(true, true), 1.025);
    EXPECT_EQ(iconButtonScale(true, false), 1.0);
    EXPECT_EQ(iconButtonScale(false, true), 1.0);
}

TEST(ZelkoSettingsStyleTest, ActionButtonWidth) {
    EXPECT_EQ(actionButtonWidth(50, false, 0, 400), 74);    // label plus 12 each side
    EXPECT_EQ(actionButtonWidth(50, false, 120, 400), 120); // minimum width
    // The label needs 150 + 24 = 174, which beats the minimum of 120.
    EXPECT_EQ(actionButtonWidth(150, false, 120, 400), 174);
    EXPECT_EQ(actionButtonWidth(50, true, 0, 400), 400); // all that is offered
    // The minimum wins over the space offered: with 100 available the button is still 120 wide.
    EXPECT_EQ(actionButtonWidth(50, true, 120, 100), 120);
}

TEST(ZelkoSettingsStyleTest, KindNames) {
    using K = ZelkoSettingsActionButtonKind;
    for (K kind : {K::Primary, K::Success, K::Secondary, K::Destructive, K::Warning})
        EXPECT_EQ(actionButtonKindFromName(actionButtonKindName(kind)), kind);
    // An unknown name becomes the neutral kind, so a typo in a view shows as a plain button.
    EXPECT_EQ(actionButtonKindFromName("bogus"), K::Secondary);
}

} // namespace
} // namespace zelko
