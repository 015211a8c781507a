/*
 * Keeps the tray icon's state in public fields: a test reads back what the program set, and sets
 * the tray's availability, panel shade and geometry to script the answers the program gets.
 */
#pragma once

#include "platform/StatusIcon.h"

namespace zelko {

// A tray icon for tests: keeps what it is given; `click` activates it.
class MemoryStatusIcon final : public StatusIcon {
    Q_OBJECT
public:
    using StatusIcon::StatusIcon;

    bool isTrayAvailable() const override { return trayAvailable; }
    void setImage(const QImage& newImage) override {
        image = newImage;
        // Counts each call, even when the image is the same as before.
        ++imageCount;
    }
    void setToolTip(const QString& text) override { toolTip = text; }
    void setVisible(bool newVisible) override { visible = newVisible; }
    bool isVisible() const override { return visible; }
    std::optional<QRect> geometry() const override { return iconGeometry; }
    // A dark panel calls for a light icon.
    bool prefersLightIcon() const override { return darkPanel; }
    void click() { Q_EMIT activated(); }

    bool trayAvailable = true;
    bool visible = false;
    bool darkPanel = false;
    QImage image;
    int imageCount = 0;
    QString toolTip;
    std::optional<QRect> iconGeometry;
};

} // namespace zelko
