#pragma once

#include <QColor>
#include <QString>

namespace zelko {

// The five looks of the settings buttons.
enum class ZelkoSettingsActionButtonKind { Primary, Success, Secondary, Destructive, Warning };

// "primary", "success", "secondary", "destructive", "warning"; anything else is secondary.
ZelkoSettingsActionButtonKind actionButtonKindFromName(const QString& name);
QString actionButtonKindName(ZelkoSettingsActionButtonKind kind);

struct ZelkoSettingsButtonColors {
    QColor label; // text and symbol
    QColor fill;
    QColor outline; // stroked at width 1
};

// The action button's colours; `secondary` follows the appearance, not the surface tokens.
ZelkoSettingsButtonColors actionButtonColors(ZelkoSettingsActionButtonKind kind, bool dark);
// The square icon button's colours; its fill follows the pointer whether or not it is enabled.
ZelkoSettingsButtonColors iconButtonColors(ZelkoSettingsActionButtonKind kind, bool hovered, bool dark);

// Whole-button opacity and scale of the action button.
double actionButtonOpacity(bool enabled, bool pressed);
double actionButtonScale(bool pressed);
// Of the icon button: it grows only while hovered and enabled.
double iconButtonOpacity(bool enabled);
double iconButtonScale(bool hovered, bool enabled);

// The action button's width: its label plus 12 on each side, at least `minimumWidth` (0 for
// none), and all of `offeredWidth` when it fills the width.
double actionButtonWidth(double labelWidth, bool fillsWidth, double minimumWidth, double offeredWidth);

inline constexpr double actionButtonHeight = 32;
inline constexpr double actionButtonHorizontalPadding = 12;
inline constexpr double cardCornerRadius = 12;
inline constexpr double paddedCardInset = 12;

} // namespace zelko
