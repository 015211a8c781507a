#pragma once

#include <QColor>
#include <QQuickItem>
#include <QString>
#include <QStringList>

class QPainter;

namespace zelko {

// Draws a symbol of the catalogue by its name, in one colour (settings and popup views alike).
// Unknown names draw a neutral dot. Items showing the same symbol at the same size and colour
// share one texture, drawn once: lists show many of them.
class ZelkoSymbolItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    // Drawn mirrored left to right.
    Q_PROPERTY(bool mirrored READ isMirrored WRITE setMirrored NOTIFY mirroredChanged)
    Q_PROPERTY(bool known READ isKnown NOTIFY nameChanged)
public:
    explicit ZelkoSymbolItem(QQuickItem* parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString& name);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    bool isMirrored() const { return m_mirrored; }
    void setMirrored(bool mirrored);
    bool isKnown() const { return isKnownSymbol(m_name); }

    static bool isKnownSymbol(const QString& name);
    // Every name the catalogue knows, sorted.
    static QStringList knownSymbolNames();
    // Paints `name` into `box` (a square works best).
    static void paintSymbol(QPainter& painter, const QString& name, const QRectF& box, const QColor& color);

Q_SIGNALS:
    void nameChanged();
    void colorChanged();
    void mirroredChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    QString m_name;
    QColor m_color = Qt::black;
    bool m_mirrored = false;
};

} // namespace zelko
