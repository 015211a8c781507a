#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QString>
#include <QStringList>

class QPainter;

namespace zelko {

// Draws a symbol of the catalogue by its name, in one colour (settings and popup views alike).
// Unknown names draw a neutral dot.
class ZelkoSymbolItem : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(bool known READ isKnown NOTIFY nameChanged)
public:
    explicit ZelkoSymbolItem(QQuickItem* parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString& name);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    bool isKnown() const { return isKnownSymbol(m_name); }

    void paint(QPainter* painter) override;

    static bool isKnownSymbol(const QString& name);
    // Every name the catalogue knows, sorted.
    static QStringList knownSymbolNames();
    // Paints `name` into `box` (a square works best).
    static void paintSymbol(QPainter& painter, const QString& name, const QRectF& box, const QColor& color);

Q_SIGNALS:
    void nameChanged();
    void colorChanged();

private:
    QString m_name;
    QColor m_color = Qt::black;
};

} // namespace zelko
