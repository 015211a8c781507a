#include "ui/ZelkoSymbolItem.h"

#include "ui/ZelkoSymbolCatalog.h"

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>
#include <QSet>
#include <cmath>
#include <functional>

namespace zelko {

namespace {

// The symbol textures of each window's scene graph, shared by the items that show the same
// symbol, size and colour, and deleted when the last node using one goes. Nodes live on the
// render thread (one per window), hence the lock.
class SymbolTextures {
public:
    static SymbolTextures& shared() {
        static SymbolTextures textures;
        return textures;
    }

    QSGTexture* acquire(QQuickWindow* window, const QString& key, const std::function<QImage()>& draw) {
        QMutexLocker lock(&m_mutex);
        watch(window);
        auto& entries = m_windows[window];
        auto it = entries.find(key);
        if (it == entries.end()) {
            // In the shared atlas, symbols draw in the same batches as the other small pictures
            // instead of one draw call each.
            QSGTexture* texture = window->createTextureFromImage(draw(), QQuickWindow::TextureCanUseAtlas);
            if (!texture)
                return nullptr;
            texture->setFiltering(QSGTexture::Linear);
            it = entries.insert(key, {texture, 0});
        }
        ++it->users;
        return it->texture;
    }

    void release(QQuickWindow* window, const QString& key) {
        QMutexLocker lock(&m_mutex);
        const auto windowIt = m_windows.find(window);
        if (windowIt == m_windows.end())
            return;
        const auto it = windowIt->find(key);
        if (it == windowIt->end() || --it->users > 0)
            return;
        delete it->texture;
        windowIt->erase(it);
    }

private:
    struct Entry {
        QSGTexture* texture = nullptr;
        int users = 0;
    };

    // Called with the lock held.
    void watch(QQuickWindow* window) {
        if (m_watched.contains(window))
            return;
        m_watched.insert(window);
        // The scene graph's resources go with it (on the render thread); a window that is gone
        // takes its entry along, so a new window at the same address starts afresh.
        QObject::connect(
            window, &QQuickWindow::sceneGraphInvalidated, window,
            [this, window] {
                QMutexLocker lock(&m_mutex);
                for (const Entry& entry : std::as_const(m_windows[window]))
                    delete entry.texture;
                m_windows.remove(window);
            },
            Qt::DirectConnection);
        QObject::connect(window, &QObject::destroyed, [this, window] {
            QMutexLocker lock(&m_mutex);
            m_windows.remove(window);
            m_watched.remove(window);
        });
    }

    QMutex m_mutex;
    QHash<QQuickWindow*, QHash<QString, Entry>> m_windows;
    QSet<QQuickWindow*> m_watched;
};

// The image node of one symbol, holding its shared texture while it shows it.
class SymbolNode final : public QSGNode {
public:
    SymbolNode(QQuickWindow* window) : m_window(window), m_image(window->createImageNode()) {
        m_image->setOwnsTexture(false);
        m_image->setFiltering(QSGTexture::Linear);
        appendChildNode(m_image);
    }
    ~SymbolNode() override { setKey({}, {}); }

    void setKey(const QString& key, const std::function<QImage()>& draw) {
        if (key == m_key)
            return;
        if (!m_key.isEmpty())
            SymbolTextures::shared().release(m_window, m_key);
        m_key = key;
        QSGTexture* texture = key.isEmpty() ? nullptr : SymbolTextures::shared().acquire(m_window, key, draw);
        if (texture)
            m_image->setTexture(texture);
        else
            m_key.clear();
    }
    bool hasTexture() const { return !m_key.isEmpty(); }
    QSGImageNode* image() const { return m_image; }

private:
    QQuickWindow* m_window;
    QSGImageNode* m_image;
    QString m_key;
};

} // namespace

ZelkoSymbolItem::ZelkoSymbolItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

void ZelkoSymbolItem::setName(const QString& name) {
    if (m_name == name)
        return;
    m_name = name;
    Q_EMIT nameChanged();
    update();
}

void ZelkoSymbolItem::setColor(const QColor& color) {
    if (m_color == color)
        return;
    m_color = color;
    Q_EMIT colorChanged();
    update();
}

void ZelkoSymbolItem::setMirrored(bool mirrored) {
    if (m_mirrored == mirrored)
        return;
    m_mirrored = mirrored;
    Q_EMIT mirroredChanged();
    update();
}

void ZelkoSymbolItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}

QSGNode* ZelkoSymbolItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
    auto* node = static_cast<SymbolNode*>(oldNode);
    const qreal side = std::min(width(), height());
    if (side <= 0 || !window()) {
        delete node;
        return nullptr;
    }
    // The texture is drawn at the item's size in device pixels.
    const int pixels = std::max(1, int(std::ceil(side * window()->effectiveDevicePixelRatio())));
    const QString key = QStringLiteral("%1|%2|%3").arg(m_name).arg(pixels).arg(m_color.rgba(), 0, 16);
    if (!node)
        node = new SymbolNode(window());
    node->setKey(key, [this, pixels] {
        QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        paintSymbol(painter, m_name, QRectF(0, 0, pixels, pixels), m_color);
        return image;
    });
    if (!node->hasTexture()) {
        delete node;
        return nullptr;
    }
    node->image()->setRect(QRectF((width() - side) / 2, (height() - side) / 2, side, side));
    node->image()->setTextureCoordinatesTransform(m_mirrored ? QSGImageNode::MirrorHorizontally
                                                             : QSGImageNode::NoTransform);
    return node;
}

bool ZelkoSymbolItem::isKnownSymbol(const QString& name) {
    return symbol_catalog::iconName(name).has_value();
}

QStringList ZelkoSymbolItem::knownSymbolNames() {
    return symbol_catalog::symbolNames();
}

void ZelkoSymbolItem::paintSymbol(QPainter& painter, const QString& name, const QRectF& box,
                                  const QColor& color) {
    if (box.isEmpty())
        return;
    symbol_catalog::paint(painter, name, box, color);
}

} // namespace zelko
