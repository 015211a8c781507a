#pragma once

#include <QColor>
#include <QObject>

namespace zelko {

// The colours of a card that follow its kind, selection and hover. Worked out here: as script
// functions in the card's bindings they ran again, with a colour object per step, for every row
// that a list hands to another entry. Main thread only.
class EntryCardColors : public QObject {
    Q_OBJECT
    Q_PROPERTY(QColor kindColor READ kindColor WRITE setKindColor NOTIFY changed)
    Q_PROPERTY(double fillOpacity READ fillOpacity WRITE setFillOpacity NOTIFY changed)
    Q_PROPERTY(double strokeOpacity READ strokeOpacity WRITE setStrokeOpacity NOTIFY changed)
    Q_PROPERTY(bool selected READ selected WRITE setSelected NOTIFY changed)
    Q_PROPERTY(bool hovered READ hovered WRITE setHovered NOTIFY changed)
    // The card's kind by raw value: code's label pill is a little stronger.
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY changed)
    Q_PROPERTY(QColor accent READ accent WRITE setAccent NOTIFY changed)
    // The opaque card fill that the tints are laid over.
    Q_PROPERTY(QColor base READ base WRITE setBase NOTIFY changed)

    Q_PROPERTY(QColor fill READ fill NOTIFY changed)
    Q_PROPERTY(QColor border READ border NOTIFY changed)
    Q_PROPERTY(QColor iconFill READ iconFill NOTIFY changed)
    Q_PROPERTY(QColor kindPillFill READ kindPillFill NOTIFY changed)
public:
    using QObject::QObject;

    // `color` with the alpha `alpha`, and `top` laid over the opaque `base` as one opaque colour,
    // as the views' theme makes them.
    static QColor withAlpha(const QColor& color, double alpha);
    static QColor over(const QColor& top, const QColor& base);

    QColor kindColor() const { return m_kindColor; }
    void setKindColor(const QColor& color) { set(m_kindColor, color); }
    double fillOpacity() const { return m_fillOpacity; }
    void setFillOpacity(double opacity) { set(m_fillOpacity, opacity); }
    double strokeOpacity() const { return m_strokeOpacity; }
    void setStrokeOpacity(double opacity) { set(m_strokeOpacity, opacity); }
    bool selected() const { return m_selected; }
    void setSelected(bool selected) { set(m_selected, selected); }
    bool hovered() const { return m_hovered; }
    void setHovered(bool hovered) { set(m_hovered, hovered); }
    QString kind() const { return m_kind; }
    void setKind(const QString& kind);
    QColor accent() const { return m_accent; }
    void setAccent(const QColor& color) { set(m_accent, color); }
    QColor base() const { return m_base; }
    void setBase(const QColor& color) { set(m_base, color); }

    QColor fill() const;
    QColor border() const;
    QColor iconFill() const { return withAlpha(m_kindColor, 0.14); }
    QColor kindPillFill() const { return withAlpha(m_kindColor, m_codeKind ? 0.12 : 0.10); }

Q_SIGNALS:
    void changed();

private:
    template <typename T> void set(T& field, const T& value) {
        if (field == value)
            return;
        field = value;
        Q_EMIT changed();
    }

    QColor m_kindColor;
    double m_fillOpacity = 0;
    double m_strokeOpacity = 0;
    bool m_selected = false;
    bool m_hovered = false;
    QString m_kind;
    bool m_codeKind = false;
    QColor m_accent;
    QColor m_base;
};

} // namespace zelko
