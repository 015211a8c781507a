/*
 * Works out the settings views' colours from a single flag, m_dark, each time one is read, so no
 * colour is stored. A palette change reaches eventFilter, goes through setDark, and the resulting
 * appearanceChanged makes bindings read the properties again. The button methods turn a kind name
 * into the enum and forward to the free functions of ZelkoSettingsStyle, packing colours into
 * maps. Those and the toast methods work from the `dark` argument they are given, not from m_dark.
 */
#include "ui/ZelkoSettingsSurfaceTokens.h"

#include "ui/ZelkoSettingsStyle.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPalette>

namespace zelko {

namespace {

QColor rgb(double r, double g, double b) {
    return QColor::fromRgbF(float(r), float(g), float(b));
}

// The keys are plain strings looked up at run time, so renaming one here does not fail to compile
// where it is read.
QVariantMap colorMap(const ZelkoSettingsButtonColors& colors) {
    return {{QStringLiteral("label"), colors.label},
            {QStringLiteral("fill"), colors.fill},
            {QStringLiteral("outline"), colors.outline}};
}

QColor withAlpha(QColor color, double alpha) {
    color.setAlphaF(float(alpha));
    return color;
}

} // namespace

ZelkoSettingsSurfaceTokens::ZelkoSettingsSurfaceTokens(bool dark, QObject* parent)
    : QObject(parent), m_dark(dark) {}

bool ZelkoSettingsSurfaceTokens::systemPrefersDark() {
    const QColor window = QGuiApplication::palette().color(QPalette::Window);
    // Judged by the window background alone: a #303030 window has lightness about 0.19 and counts
    // as dark, #fafafa about 0.98 and counts as light. Exactly 0.5 is light.
    return window.lightnessF() < 0.5;
}

void ZelkoSettingsSurfaceTokens::followSystemAppearance() {
    setDark(systemPrefersDark());
    // A repeated call still rereads the palette above but does not install the filter again.
    // Without an application object m_following stays false, so a later call can still start
    // following.
    if (m_following || !QCoreApplication::instance())
        return;
    m_following = true;
    QCoreApplication::instance()->installEventFilter(this);
}

bool ZelkoSettingsSurfaceTokens::eventFilter(QObject* watched, QEvent* event) {
    // A filter on the application object sees the events of other objects too, hence the check on
    // `watched`. A value set by hand through setDark lasts only until the next such event.
    if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationPaletteChange)
        setDark(systemPrefersDark());
    // The base class returns false, so the event carries on to its receiver.
    return QObject::eventFilter(watched, event);
}

void ZelkoSettingsSurfaceTokens::setDark(bool dark) {
    // Without this check each palette event would make every bound colour evaluate again, even
    // when light or dark stayed the same.
    if (m_dark == dark)
        return;
    m_dark = dark;
    Q_EMIT appearanceChanged();
}

QColor ZelkoSettingsSurfaceTokens::surface() const {
    return m_dark ? rgb(0.105, 0.115, 0.135) : rgb(0.988, 0.991, 0.997);
}

QColor ZelkoSettingsSurfaceTokens::elevatedSurface() const {
    return m_dark ? rgb(0.126, 0.137, 0.158) : QColor(Qt::white);
}

QColor ZelkoSettingsSurfaceTokens::border() const {
    return m_dark ? withAlpha(Qt::white, 0.105) : withAlpha(Qt::black, 0.095);
}

QColor ZelkoSettingsSurfaceTokens::divider() const {
    // The border's alpha times 0.84, so a divider is fainter than an outline: 0.0882 in dark,
    // 0.0798 in light. The border's alphas are repeated here and must be changed together with
    // those in border().
    return m_dark ? withAlpha(Qt::white, 0.105 * 0.84) : withAlpha(Qt::black, 0.095 * 0.84);
}

QColor ZelkoSettingsSurfaceTokens::accentColor() {
    return QColor(0x2f, 0x7c, 0xf6);
}

QColor ZelkoSettingsSurfaceTokens::red() const {
    return m_dark ? QColor(0xff, 0x45, 0x3a) : QColor(0xff, 0x3b, 0x30);
}

QColor ZelkoSettingsSurfaceTokens::green() const {
    return m_dark ? QColor(0x32, 0xd7, 0x4b) : QColor(0x28, 0xcd, 0x41);
}

QColor ZelkoSettingsSurfaceTokens::orange() const {
    return m_dark ? QColor(0xff, 0x9f, 0x0a) : QColor(0xff, 0x95, 0x00);
}

QColor ZelkoSettingsSurfaceTokens::primary() const {
    return m_dark ? withAlpha(Qt::white, 0.85) : withAlpha(Qt::black, 0.85);
}

QColor ZelkoSettingsSurfaceTokens::secondary() const {
    return m_dark ? withAlpha(Qt::white, 0.55) : withAlpha(Qt::black, 0.5);
}

QVariantMap ZelkoSettingsSurfaceTokens::actionButtonColors(const QString& kind, bool dark) const {
    return colorMap(zelko::actionButtonColors(actionButtonKindFromName(kind), dark));
}

QVariantMap ZelkoSettingsSurfaceTokens::iconButtonColors(const QString& kind, bool hovered, bool dark) const {
    return colorMap(zelko::iconButtonColors(actionButtonKindFromName(kind), hovered, dark));
}

qreal ZelkoSettingsSurfaceTokens::actionButtonOpacity(bool enabled, bool pressed) const {
    // The zelko:: prefix matters here and in the next three methods: without it the name finds the
    // member itself, which would call itself without end.
    return zelko::actionButtonOpacity(enabled, pressed);
}

qreal ZelkoSettingsSurfaceTokens::actionButtonScale(bool pressed) const {
    return zelko::actionButtonScale(pressed);
}

qreal ZelkoSettingsSurfaceTokens::iconButtonOpacity(bool enabled) const {
    return zelko::iconButtonOpacity(enabled);
}

qreal ZelkoSettingsSurfaceTokens::iconButtonScale(bool hovered, bool enabled) const {
    return zelko::iconButtonScale(hovered, enabled);
}

QColor ZelkoSettingsSurfaceTokens::toastTint(const QString& style, bool dark) const {
    // A temporary set of tokens for the `dark` argument, so the tint matches the caller's
    // appearance even where it differs from m_dark. "error" gives orange, and a name other than
    // the two tested gives the accent.
    const ZelkoSettingsSurfaceTokens tokens(dark);
    if (style == QLatin1String("success"))
        return tokens.green();
    if (style == QLatin1String("error"))
        return tokens.orange();
    return tokens.accent();
}

QColor ZelkoSettingsSurfaceTokens::toastGradientTop(bool dark) const {
    return dark ? rgb(0.035, 0.043, 0.058) : rgb(0.972, 0.98, 0.992);
}

QColor ZelkoSettingsSurfaceTokens::toastGradientBottom(bool dark) const {
    return dark ? rgb(0.025, 0.03, 0.041) : rgb(0.925, 0.947, 0.975);
}

QColor ZelkoSettingsSurfaceTokens::toastOutline(bool dark) const {
    return dark ? withAlpha(Qt::white, 0.085) : withAlpha(Qt::black, 0.09);
}

} // namespace zelko
