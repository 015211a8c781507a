/*
 * Mixes a card's colours from the state its setters store. No mixed colour is kept: the getters
 * compute theirs anew on each read, and the one changed signal tells bindings to read again.
 * Selection outranks hover in both fill and border.
 */
#include "popup/EntryCardColors.h"

#include "history/ClipboardContentKind.h"

#include <algorithm>

namespace zelko {

namespace {

// As Qt.rgba takes its parts: each within 0…1.
QColor rgba(double red, double green, double blue, double alpha) {
    const auto part = [](double value) { return float(std::clamp(value, 0.0, 1.0)); };
    return QColor::fromRgbF(part(red), part(green), part(blue), part(alpha));
}

} // namespace

QColor EntryCardColors::withAlpha(const QColor& color, double alpha) {
    return rgba(color.redF(), color.greenF(), color.blueF(), alpha);
}

QColor EntryCardColors::over(const QColor& top, const QColor& base) {
    const double a = top.alphaF();
    return rgba(top.redF() * a + base.redF() * (1 - a), top.greenF() * a + base.greenF() * (1 - a),
                top.blueF() * a + base.blueF() * (1 - a), 1);
}

void EntryCardColors::setKind(const QString& kind) {
    if (m_kind == kind)
        return;
    m_kind = kind;
    // Updated before the signal, so that a handler reading kindPillFill gets the alpha of the new
    // kind.
    m_codeKind = content_kind::fromRawValue(kind) == ClipboardContentKind::code;
    Q_EMIT changed();
}

QColor EntryCardColors::fill() const {
    // A hovered tint with opacity 0.8 asks for alpha 1.16, which rgba clamps to 1.
    return over(m_selected ? withAlpha(m_accent, 0.14)
                           : withAlpha(m_kindColor, m_fillOpacity * (m_hovered ? 1.45 : 1)),
                m_base);
}

QColor EntryCardColors::border() const {
    return m_selected ? withAlpha(m_accent, 0.32)
                      : withAlpha(m_kindColor, m_strokeOpacity * (m_hovered ? 1.25 : 1));
}

} // namespace zelko
