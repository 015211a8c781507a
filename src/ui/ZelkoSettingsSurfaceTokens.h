#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantMap>

namespace zelko {

// The colours every settings view draws with, for the window's light or dark appearance. Views
// read it as the context property `settingsTokens`. Main thread only.
class ZelkoSettingsSurfaceTokens : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool dark READ isDark WRITE setDark NOTIFY appearanceChanged)
    // Background of cards.
    Q_PROPERTY(QColor surface READ surface NOTIFY appearanceChanged)
    // Row groups, lists inside cards, the fill of a neutral icon button.
    Q_PROPERTY(QColor elevatedSurface READ elevatedSurface NOTIFY appearanceChanged)
    // Neutral outlines.
    Q_PROPERTY(QColor border READ border NOTIFY appearanceChanged)
    // Separator lines.
    Q_PROPERTY(QColor divider READ divider NOTIFY appearanceChanged)
    Q_PROPERTY(QColor accent READ accent CONSTANT)
    Q_PROPERTY(QColor red READ red NOTIFY appearanceChanged)
    Q_PROPERTY(QColor green READ green NOTIFY appearanceChanged)
    Q_PROPERTY(QColor orange READ orange NOTIFY appearanceChanged)
    // Label colours.
    Q_PROPERTY(QColor primary READ primary NOTIFY appearanceChanged)
    Q_PROPERTY(QColor secondary READ secondary NOTIFY appearanceChanged)
public:
    explicit ZelkoSettingsSurfaceTokens(bool dark = false, QObject* parent = nullptr);

    // Whether the desktop's palette is a dark one (Qt 6.4 has no colour-scheme hint).
    static bool systemPrefersDark();

    // From now on, switches with the desktop's palette between light and dark.
    void followSystemAppearance();

    bool isDark() const { return m_dark; }
    void setDark(bool dark);

    QColor surface() const;
    QColor elevatedSurface() const;
    QColor border() const;
    QColor divider() const;
    QColor accent() const { return accentColor(); }
    QColor red() const;
    QColor green() const;
    QColor orange() const;
    QColor primary() const;
    QColor secondary() const;

    static QColor accentColor();

    // The style rules for views. `dark` is passed by the binding (usually `settingsTokens.dark`)
    // so that it is evaluated again when the appearance changes. Colour maps hold `label`,
    // `fill` and `outline`.
    Q_INVOKABLE QVariantMap actionButtonColors(const QString& kind, bool dark) const;
    Q_INVOKABLE QVariantMap iconButtonColors(const QString& kind, bool hovered, bool dark) const;
    Q_INVOKABLE qreal actionButtonOpacity(bool enabled, bool pressed) const;
    Q_INVOKABLE qreal actionButtonScale(bool pressed) const;
    Q_INVOKABLE qreal iconButtonOpacity(bool enabled) const;
    Q_INVOKABLE qreal iconButtonScale(bool hovered, bool enabled) const;
    // The toast's tint for its style name ("info", "success", "error").
    Q_INVOKABLE QColor toastTint(const QString& style, bool dark) const;
    // The toast card's brand gradient (top, bottom) and outline.
    Q_INVOKABLE QColor toastGradientTop(bool dark) const;
    Q_INVOKABLE QColor toastGradientBottom(bool dark) const;
    Q_INVOKABLE QColor toastOutline(bool dark) const;

Q_SIGNALS:
    void appearanceChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_dark = false;
    bool m_following = false;
};

} // namespace zelko
