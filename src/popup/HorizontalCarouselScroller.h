#pragma once

#include <QObject>
#include <QVariant>

namespace zelko {

// The arithmetic of a row that scrolls sideways when it is wider than its place (the filter
// bar): whether it overflows, which ends can still scroll, and where an arrow click or a wheel
// turn takes it. The QML carousel feeds it the geometry and moves its scroll view to the answers.
// Main thread only.
class HorizontalCarouselScroller : public QObject {
    Q_OBJECT
    // How far the row is scrolled from its start.
    Q_PROPERTY(double offset READ offset WRITE setOffset NOTIFY geometryChanged)
    // The row's natural width, with its side insets.
    Q_PROPERTY(double contentWidth READ contentWidth WRITE setContentWidth NOTIFY geometryChanged)
    // The width of the scrolling area (between the arrows while they show).
    Q_PROPERTY(double visibleWidth READ visibleWidth WRITE setVisibleWidth NOTIFY geometryChanged)
    // The width of the whole carousel.
    Q_PROPERTY(double availableWidth READ availableWidth WRITE setAvailableWidth NOTIFY geometryChanged)
    Q_PROPERTY(bool overflows READ overflows NOTIFY overflowChanged)
    Q_PROPERTY(bool canScrollBackward READ canScrollBackward NOTIFY scrollStateChanged)
    Q_PROPERTY(bool canScrollForward READ canScrollForward NOTIFY scrollStateChanged)
public:
    // An arrow scrolls by this share of the visible width.
    static constexpr double arrowStep = 0.8;
    // Points per line of a wheel that turns in lines rather than pixels.
    static constexpr double wheelLinePoints = 16;
    static constexpr double tolerance = 0.5;

    using QObject::QObject;

    double offset() const { return m_offset; }
    void setOffset(double offset);
    double contentWidth() const { return m_contentWidth; }
    void setContentWidth(double width);
    double visibleWidth() const { return m_visibleWidth; }
    void setVisibleWidth(double width);
    double availableWidth() const { return m_availableWidth; }
    void setAvailableWidth(double width);

    bool overflows() const { return m_overflows; }
    bool canScrollBackward() const { return m_canScrollBackward; }
    bool canScrollForward() const { return m_canScrollForward; }
    double maxOffset() const;

    // The offset an arrow click scrolls to; undefined when the row would not move.
    Q_INVOKABLE QVariant arrowTarget(bool forward) const;
    // A wheel turn over the row (`dx`, `dy` in pixels when `precise`, else in lines): undefined
    // when the event belongs to the views below (mostly sideways, or the row fits); else the
    // offset to scroll to, which is the current one when the row is already at its end.
    Q_INVOKABLE QVariant wheelTarget(double dx, double dy, bool precise) const;

Q_SIGNALS:
    void geometryChanged();
    void overflowChanged();
    void scrollStateChanged();

private:
    double clamped(double offset) const;
    void update();

    double m_offset = 0;
    double m_contentWidth = 0;
    double m_visibleWidth = 0;
    double m_availableWidth = 0;
    bool m_overflows = false;
    bool m_canScrollBackward = false;
    bool m_canScrollForward = false;
};

} // namespace zelko
