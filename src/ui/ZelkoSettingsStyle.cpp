/*
 * Works out the colours, opacity, scale and width of settings buttons from their kind and state.
 * Each colour call builds the token set for the light or dark scheme and thins some of its colours
 * with at(). Nothing is remembered between calls, so a view has to ask again when hover, press,
 * enabled state or scheme changes.
 */
#include "ui/ZelkoSettingsStyle.h"

#include "ui/ZelkoSettingsSurfaceTokens.h"

#include <algorithm>

namespace zelko {

namespace {

// Multiplies the alpha the colour already has instead of replacing it: alpha 0.5 at 0.72 gives
// 0.36.
QColor at(QColor color, double alpha) {
    color.setAlphaF(float(color.alphaF() * alpha));
    return color;
}

} // namespace

// Matching is case-sensitive, and any other text, such as "Primary" or an empty name, counts as
// Secondary.
ZelkoSettingsActionButtonKind actionButtonKindFromName(const QString& name) {
    if (name == QLatin1String("primary"))
        return ZelkoSettingsActionButtonKind::Primary;
    if (name == QLatin1String("success"))
        return ZelkoSettingsActionButtonKind::Success;
    if (name == QLatin1String("destructive"))
        return ZelkoSettingsActionButtonKind::Destructive;
    if (name == QLatin1String("warning"))
        return ZelkoSettingsActionButtonKind::Warning;
    return ZelkoSettingsActionButtonKind::Secondary;
}

QString actionButtonKindName(ZelkoSettingsActionButtonKind kind) {
    switch (kind) {
    case ZelkoSettingsActionButtonKind::Primary:
        return QStringLiteral("primary");
    case ZelkoSettingsActionButtonKind::Success:
        return QStringLiteral("success");
    case ZelkoSettingsActionButtonKind::Secondary:
        return QStringLiteral("secondary");
    case ZelkoSettingsActionButtonKind::Destructive:
        return QStringLiteral("destructive");
    case ZelkoSettingsActionButtonKind::Warning:
        return QStringLiteral("warning");
    }
    // Reached only by a value outside the enumeration; it gives the same fallback as
    // actionButtonKindFromName().
    return QStringLiteral("secondary");
}

// Primary and Success put white on the full colour, while Destructive and Warning put the colour
// on a faint tint of itself.
ZelkoSettingsButtonColors actionButtonColors(ZelkoSettingsActionButtonKind kind, bool dark) {
    const ZelkoSettingsSurfaceTokens tokens(dark);
    switch (kind) {
    case ZelkoSettingsActionButtonKind::Primary:
        return {Qt::white, tokens.accent(), at(tokens.accent(), 0.72)};
    case ZelkoSettingsActionButtonKind::Success:
        return {Qt::white, tokens.green(), at(tokens.green(), 0.72)};
    case ZelkoSettingsActionButtonKind::Secondary:
        return {tokens.primary(), tokens.elevatedSurface(), tokens.border()};
    case ZelkoSettingsActionButtonKind::Destructive:
        return {tokens.red(), at(tokens.red(), 0.10), at(tokens.red(), 0.24)};
    case ZelkoSettingsActionButtonKind::Warning:
        return {tokens.orange(), at(tokens.orange(), 0.12), at(tokens.orange(), 0.28)};
    }
    return {};
}

// Hovering changes only the middle colour, by raising its alpha: Destructive goes from 0.10 to
// 0.15, Primary from 0.92 to 1.0.
ZelkoSettingsButtonColors iconButtonColors(ZelkoSettingsActionButtonKind kind, bool hovered, bool dark) {
    const ZelkoSettingsSurfaceTokens tokens(dark);
    switch (kind) {
    case ZelkoSettingsActionButtonKind::Primary:
        return {Qt::white, at(tokens.accent(), hovered ? 1.0 : 0.92), at(tokens.accent(), 0.72)};
    case ZelkoSettingsActionButtonKind::Success:
        return {Qt::white, at(tokens.green(), hovered ? 1.0 : 0.92), at(tokens.green(), 0.72)};
    case ZelkoSettingsActionButtonKind::Secondary:
        return {tokens.secondary(), at(tokens.elevatedSurface(), hovered ? 1.0 : 0.86), tokens.border()};
    case ZelkoSettingsActionButtonKind::Destructive:
        return {tokens.red(), at(tokens.red(), hovered ? 0.15 : 0.10), at(tokens.red(), 0.24)};
    case ZelkoSettingsActionButtonKind::Warning:
        return {tokens.orange(), at(tokens.orange(), hovered ? 0.17 : 0.12), at(tokens.orange(), 0.28)};
    }
    return {};
}

double actionButtonOpacity(bool enabled, bool pressed) {
    // Tested before the press, so a disabled button stays at 0.46 even while held down.
    if (!enabled)
        return 0.46;
    return pressed ? 0.76 : 1.0;
}

double actionButtonScale(bool pressed) {
    return pressed ? 0.985 : 1.0;
}

double iconButtonOpacity(bool enabled) {
    return enabled ? 1.0 : 0.45;
}

double iconButtonScale(bool hovered, bool enabled) {
    // A disabled button doesn't grow under the pointer.
    return hovered && enabled ? 1.025 : 1.0;
}

double actionButtonWidth(double labelWidth, bool fillsWidth, double minimumWidth, double offeredWidth) {
    // Padding counts once for each side of the label, and the minimum applies to the padded width.
    const double natural = std::max(labelWidth + 2 * actionButtonHorizontalPadding, minimumWidth);
    // Filling can only widen: with a natural width of 120, an offer of 300 gives 300 and an offer
    // of 80 still gives 120. Without fillsWidth the offer is ignored.
    return fillsWidth ? std::max(natural, offeredWidth) : natural;
}

} // namespace zelko
