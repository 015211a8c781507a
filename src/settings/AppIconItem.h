#pragma once

#include <QQuickPaintedItem>
#include <QString>

namespace zelko {

// An application's icon by the name its desktop entry gives: a theme icon name or an absolute
// file. Icons are kept process-wide by name, so redrawing a list asks the theme once. A name the
// theme does not know draws a generic program symbol.
class AppIconItem : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(QString iconName READ iconName WRITE setIconName NOTIFY iconNameChanged)
    Q_PROPERTY(QColor fallbackColor READ fallbackColor WRITE setFallbackColor NOTIFY iconNameChanged)
public:
    explicit AppIconItem(QQuickItem* parent = nullptr);

    QString iconName() const { return m_iconName; }
    void setIconName(const QString& name);
    QColor fallbackColor() const { return m_fallbackColor; }
    void setFallbackColor(const QColor& color);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void iconNameChanged();

private:
    QString m_iconName;
    QColor m_fallbackColor = Qt::gray;
};

} // namespace zelko
