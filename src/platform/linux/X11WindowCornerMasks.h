#pragma once

#include "platform/linux/X11Connection.h"

#include <QObject>
#include <QRegion>
#include <QSize>

class QWindow;

namespace zelko {

// Frameless windows with rounded corners draw on a transparent window, whose corners show black
// where no compositing manager blends them with what lies beneath. There each such window is cut
// to its rounded shape (an X shape mask); with a compositing manager the mask is dropped. A window
// takes part by having a `cornerRadius` property above zero. Main thread only.
class X11WindowCornerMasks final : public QObject {
    Q_OBJECT
public:
    // Watches every window of the application from now on; a second call does nothing.
    static void install();

    explicit X11WindowCornerMasks(QObject* parent = nullptr);
    ~X11WindowCornerMasks() override;

    // The pixels of a rounded rectangle of that size: a row's pixel belongs to it when its
    // centre lies inside the corner's circle.
    static QRegion roundedRegion(QSize size, double radius);
    // Sets or drops the window's mask for its present size and the present compositing.
    void update(QWindow& window);
    bool compositingManagerRuns() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    X11Connection m_x;
    unsigned long m_managerSelection = 0;
};

} // namespace zelko
