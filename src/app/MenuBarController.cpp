/*
 * Runs the tray icon and the small window it toggles. Badge changes redraw the icon, a change of
 * the stored setting shows or hides it, and a click opens or closes the window. Drawing and
 * positioning get their inputs as arguments, while the other methods gather these from the icon,
 * the model and the screen. The window is built at the first click and then reused until this
 * controller deletes it.
 */
#include "app/MenuBarController.h"

#include "foundation/Log.h"
#include "foundation/ZelkoBrandPalette.h"
#include "platform/StatusIcon.h"
#include "platform/UserDefaults.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <algorithm>

namespace zelko {

namespace {

// The glyph box and the badge offsets in drawIcon() are written for this size, so they must be
// adjusted along with it.
constexpr int iconSize = 48;

} // namespace

MenuBarController::MenuBarController(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_dependencies(std::move(dependencies)),
      m_glyph(QStringLiteral(":/icons/hicolor/32x32/status/app.zelko.Zelko-tray.png")) {
    auto& d = m_dependencies;
    d.icon.setToolTip(QStringLiteral("Zelko"));
    connect(&d.icon, &StatusIcon::activated, this, [this] { toggleWindow(); });
    connect(&d.model, &MenuBarViewModel::badgeChanged, this, [this] { updateIcon(); });
    connect(&d.defaults, &UserDefaults::changed, this, [this](const QString& key) {
        if (key == showsMenuBarIconKey)
            updateVisibility();
    });
    // The signals report only later changes, so the first image and visibility are set by hand,
    // the image first.
    updateIcon();
    updateVisibility();
}

MenuBarController::~MenuBarController() {
    delete m_window;
}

QQuickWindow* MenuBarController::window() const {
    return m_window.data();
}

bool MenuBarController::showsMenuBarIcon() const {
    // A setting that was never stored counts as true, so the icon shows by default.
    return m_dependencies.defaults.boolValue(showsMenuBarIconKey).value_or(true);
}

void MenuBarController::updateVisibility() {
    const bool visible = showsMenuBarIcon();
    m_dependencies.icon.setVisible(visible);
    // Without the icon the user could no longer click to close the window, so it goes too.
    if (!visible)
        hideWindow();
}

QImage MenuBarController::iconImage() const {
    const auto& model = m_dependencies.model;
    return drawIcon(m_glyph, m_dependencies.icon.prefersLightIcon(), model.badge(), model.countText());
}

void MenuBarController::updateIcon() {
    m_dependencies.icon.setImage(iconImage());
}

QImage MenuBarController::drawIcon(const QImage& glyph, bool light, MenuBarViewModel::Badge badge,
                                   const QString& countText) {
    QImage image(iconSize, iconSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The glyph is a mask: only its alpha counts.
    QImage tinted = glyph.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        QPainter tint(&tinted);
        // SourceIn replaces the colour and keeps the glyph's alpha. The enclosing block ends this
        // painter before the tinted image is drawn.
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(tinted.rect(), light ? QColor(Qt::white) : QColor(0x2e, 0x34, 0x36));
    }
    const QRect glyphBox(4, 10, 34, 34);
    painter.drawImage(glyphBox, tinted);

    const QColor accent = ZelkoBrandPalette().accent();
    const QColor outline = light ? QColor(0x1e, 0x1e, 0x1e, 230) : QColor(255, 255, 255, 230);
    if (badge == MenuBarViewModel::Badge::PasteStack) {
        QFont font;
        font.setPixelSize(15);
        font.setBold(true);
        painter.setFont(font);
        const QFontMetrics metrics(font);
        // The capsule grows with the text and is capped at the icon's width. Text 9 pixels wide
        // gives a width of 17, so the capsule starts at x = 31 and touches the right edge.
        const int width = std::min(iconSize, metrics.horizontalAdvance(countText) + 8);
        const QRectF capsule(iconSize - width, 0, width, metrics.height() + 2);
        QPainterPath path;
        path.addRoundedRect(capsule.adjusted(0.5, 0.5, -0.5, -0.5), capsule.height() / 2,
                            capsule.height() / 2);
        painter.fillPath(path, accent);
        painter.setPen(QPen(outline, 1.5));
        painter.drawPath(path);
        painter.setPen(Qt::white);
        painter.drawText(capsule, Qt::AlignCenter, countText);
    } else if (badge == MenuBarViewModel::Badge::Dot) {
        // The dot spans x from 32 to 46 and y from 2 to 16, which leaves room for its outline
        // inside the image.
        const QRectF dot(iconSize - 16, 2, 14, 14);
        painter.setBrush(accent);
        painter.setPen(QPen(outline, 1.5));
        painter.drawEllipse(dot);
    }
    return image;
}

QPoint MenuBarController::windowPosition(const std::optional<QRect>& iconGeometry, QPoint pointer, QSize size,
                                         QRect area) {
    constexpr int gap = 4;
    // When the icon's place is unknown, a rectangle of one pixel at the pointer stands in for it.
    // Take a 24-pixel icon at (1000, 0) and a window 300 wide on a screen area that starts at y =
    // 24: the window is placed at x = 1011 - 150 = 861 and y = 23 + 1 + 4 = 28.
    const QRect anchor = iconGeometry ? *iconGeometry : QRect(pointer, QSize(1, 1));
    int x = anchor.center().x() - size.width() / 2;
    // A panel at the top opens the window downwards, one at the bottom upwards.
    int y = anchor.center().y() < area.center().y() ? anchor.bottom() + 1 + gap
                                                    : anchor.top() - gap - size.height();
    // QRect::right() is the last pixel inside, hence the added 1: an area from 0 to 1919 lets a
    // 300-wide window go up to x = 1620. The inner max keeps the upper bound from falling below
    // the lower one, which std::clamp does not allow; a window wider than the area is set at its
    // left edge.
    x = std::clamp(x, area.left(), std::max(area.left(), area.right() + 1 - size.width()));
    y = std::clamp(y, area.top(), std::max(area.top(), area.bottom() + 1 - size.height()));
    return {x, y};
}

void MenuBarController::hideWindow() {
    if (m_window && m_window->isVisible())
        m_window->hide();
}

void MenuBarController::toggleWindow() {
    auto& d = m_dependencies;
    if (m_window && m_window->isVisible()) {
        m_window->hide();
        return;
    }
    if (!m_window) {
        // The factory may be unset or return null. Nothing is shown then, and the next click tries
        // again.
        m_window = d.makeWindow ? d.makeWindow() : nullptr;
        if (!m_window)
            return;
    }
    const QPoint pointer = d.pointer();
    const auto geometry = d.icon.geometry();
    // The screen is the one that holds the icon, or the pointer if the icon's geometry is unknown.
    const QRect area = d.screenArea(geometry ? geometry->center() : pointer);
    // The height is raised to at least 1, as a window without a laid-out size may report 0.
    const QSize size(windowWidth, std::max(1, m_window->height()));
    m_window->setPosition(windowPosition(geometry, pointer, size, area));
    d.model.windowDidShow();
    m_window->show();
    m_window->raise();
    m_window->requestActivate();
}

} // namespace zelko
