#pragma once

#include "platform/PopupWindowHost.h"

namespace zelko {

// A popup window without a window: records what it was asked, in order, and lets a test play
// the window system's part (losing the keyboard, a press in the window).
class MemoryPopupWindowHost final : public PopupWindowHost {
    Q_OBJECT
public:
    using PopupWindowHost::PopupWindowHost;

    QQuickWindow* quickWindow() override { return nullptr; }
    bool isVisible() const override { return m_visible; }
    bool isKey() const override { return m_key; }
    QRectF frame() const override { return m_frame; }
    void setFrame(const QRectF& frame) override {
        m_frame = frame;
        ++frameChanges;
    }
    QSizeF minimumSize() const override { return m_minimumSize; }
    void setMinimumSize(const QSizeF& size) override { m_minimumSize = size; }
    double alpha() const override { return m_alpha; }
    void setAlpha(double alpha) override { m_alpha = alpha; }
    bool isMovableByBackground() const override { return m_movable; }
    void setMovableByBackground(bool movable) override { m_movable = movable; }
    void startMove() override { ++moveRequests; }

    void orderFront() override {
        calls.append(Call::front);
        m_visible = true;
    }
    void activate() override {
        calls.append(Call::activate);
        m_visible = true;
        m_key = true;
    }
    void orderOut() override {
        calls.append(Call::hide);
        m_visible = false;
        resignKey();
    }

    // The window system takes the keyboard away (another window was clicked).
    void resignKey() {
        if (!m_key)
            return;
        m_key = false;
        Q_EMIT resignedKey();
    }
    // A mouse press in the window: the interaction, then activation when the rule allows it.
    // Returns whether the press activated the window.
    bool pressMouse() {
        Q_EMIT pointerInteraction();
        if (!shouldActivateOnMouseDown())
            return false;
        activate();
        return true;
    }

    QList<Call> calls{};
    int frameChanges = 0;
    int moveRequests = 0;

private:
    bool m_visible = false;
    bool m_key = false;
    QRectF m_frame{};
    QSizeF m_minimumSize{};
    double m_alpha = 1.0;
    bool m_movable = true;
};

} // namespace zelko
