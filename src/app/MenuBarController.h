#pragma once

#include "app/MenuBarViewModel.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <functional>
#include <optional>

class QQuickWindow;

namespace zelko {

class StatusIcon;
class UserDefaults;

// The tray icon and its small window: the icon is shown while "showsMenuBarIcon" is on and a
// tray exists, carries the Paste Stack or unseen-items badge, and opens the 250-wide window near
// itself or, when the tray does not tell where it is, near the pointer. Main thread.
class MenuBarController final : public QObject {
    Q_OBJECT
public:
    static inline const QString showsMenuBarIconKey = QStringLiteral("showsMenuBarIcon");
    static constexpr int windowWidth = 250;

    struct Dependencies {
        StatusIcon& icon;
        UserDefaults& defaults;
        MenuBarViewModel& model;
        // Builds the hidden window; null when it cannot be built.
        std::function<QQuickWindow*()> makeWindow;
        // Where the pointer is, and the screen area around a point.
        std::function<QPoint()> pointer;
        std::function<QRect(QPoint)> screenArea;
    };

    explicit MenuBarController(Dependencies dependencies, QObject* parent = nullptr);
    ~MenuBarController() override;

    bool showsMenuBarIcon() const;
    // The icon's picture: the monochrome glyph, light on dark panels, with the badge.
    QImage iconImage() const;
    // The window: opened when hidden, closed when shown.
    void toggleWindow();
    void hideWindow();
    QQuickWindow* window() const;

    // The window's top-left corner for a window of `size`: under (or above) the icon when its
    // place is known, else at the pointer; always inside `area`.
    static QPoint windowPosition(const std::optional<QRect>& iconGeometry, QPoint pointer, QSize size,
                                 QRect area);

    // The glyph tinted for the panel, with `badge` drawn at its top-trailing corner.
    static QImage drawIcon(const QImage& glyph, bool light, MenuBarViewModel::Badge badge,
                           const QString& countText);

private:
    void updateIcon();
    void updateVisibility();

    Dependencies m_dependencies;
    QImage m_glyph;
    QPointer<QQuickWindow> m_window;
};

} // namespace zelko
