/*
 * Passes image, tooltip and visibility on to a QSystemTrayIcon and folds its kinds of click into
 * one activated() signal.
 */
#include "platform/linux/QtStatusIcon.h"

#include <QGuiApplication>
#include <QPalette>
#include <QPixmap>
#include <QSystemTrayIcon>

namespace zelko {

QtStatusIcon::QtStatusIcon(QObject* parent)
    : StatusIcon(parent), m_icon(std::make_unique<QSystemTrayIcon>()) {
    connect(m_icon.get(), &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                // Unknown is the only reason left out; a right click (Context) activates like a
                // left one.
                if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick ||
                    reason == QSystemTrayIcon::MiddleClick || reason == QSystemTrayIcon::Context)
                    Q_EMIT activated();
            });
}

// Defined here because the header only forward-declares QSystemTrayIcon, and unique_ptr needs the
// complete type to delete it.
QtStatusIcon::~QtStatusIcon() = default;

bool QtStatusIcon::isTrayAvailable() const {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void QtStatusIcon::setImage(const QImage& image) {
    m_icon->setIcon(QIcon(QPixmap::fromImage(image)));
}

void QtStatusIcon::setToolTip(const QString& text) {
    m_icon->setToolTip(text);
}

void QtStatusIcon::setVisible(bool visible) {
    m_icon->setVisible(visible);
}

bool QtStatusIcon::isVisible() const {
    return m_icon->isVisible();
}

std::optional<QRect> QtStatusIcon::geometry() const {
    const QRect rect = m_icon->geometry();
    // An empty rectangle means the platform does not tell where the icon sits.
    if (rect.isEmpty())
        return std::nullopt;
    return rect;
}

bool QtStatusIcon::prefersLightIcon() const {
    // Lightness runs from 0 to 255: a window colour at 45 asks for a light icon, one at 239 does
    // not. The application's palette decides, not the panel's own colour.
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

} // namespace zelko
