#include "popup/HorizontalCarouselScroller.h"

#include <algorithm>
#include <cmath>

namespace zelko {

namespace {

double finiteOrZero(double value) {
    return std::isfinite(value) ? value : 0;
}

} // namespace

void HorizontalCarouselScroller::setOffset(double offset) {
    offset = finiteOrZero(offset);
    if (offset == m_offset)
        return;
    m_offset = offset;
    update();
}

void HorizontalCarouselScroller::setContentWidth(double width) {
    width = finiteOrZero(width);
    if (width == m_contentWidth)
        return;
    m_contentWidth = width;
    update();
}

void HorizontalCarouselScroller::setVisibleWidth(double width) {
    width = finiteOrZero(width);
    if (width == m_visibleWidth)
        return;
    m_visibleWidth = width;
    update();
}

void HorizontalCarouselScroller::setAvailableWidth(double width) {
    width = finiteOrZero(width);
    if (width == m_availableWidth)
        return;
    m_availableWidth = width;
    update();
}

double HorizontalCarouselScroller::maxOffset() const {
    return std::max(0.0, m_contentWidth - m_visibleWidth);
}

double HorizontalCarouselScroller::clamped(double offset) const {
    return std::min(std::max(offset, 0.0), maxOffset());
}

QVariant HorizontalCarouselScroller::arrowTarget(bool forward) const {
    const double step = m_visibleWidth * arrowStep;
    const double target = clamped(m_offset + (forward ? step : -step));
    if (std::abs(target - m_offset) <= tolerance)
        return {};
    return target;
}

QVariant HorizontalCarouselScroller::wheelTarget(double dx, double dy, bool precise) const {
    if (std::abs(dy) <= std::abs(dx) || maxOffset() <= tolerance)
        return {};
    // A wheel turned up (positive) moves the row towards its start.
    const double target = clamped(m_offset - dy * (precise ? 1.0 : wheelLinePoints));
    return std::abs(target - m_offset) <= tolerance ? m_offset : target;
}

void HorizontalCarouselScroller::update() {
    Q_EMIT geometryChanged();
    const bool overflows = m_contentWidth > m_availableWidth + tolerance;
    if (overflows != m_overflows) {
        m_overflows = overflows;
        Q_EMIT overflowChanged();
    }
    const bool backward = m_offset > tolerance;
    const bool forward = m_offset < maxOffset() - tolerance;
    if (backward != m_canScrollBackward || forward != m_canScrollForward) {
        m_canScrollBackward = backward;
        m_canScrollForward = forward;
        Q_EMIT scrollStateChanged();
    }
}

} // namespace zelko
