#pragma once

#include <QList>
#include <QObject>
#include <QRectF>
#include <QSizeF>
#include <functional>

class QQuickWindow;

namespace zelko {

// The one window that hosts the history popup, built once and kept: a frameless tool window
// above the others, on every desktop and out of the taskbar. Geometry is in the popup's
// layout space (see ScreenSpace); the frame is the content (there is no decoration).
//
// "Key" means the window has the keyboard. Showing it never takes the keyboard by itself:
// `orderFront` alone leaves the focused field of another application focused; `activate` makes
// it key (and may follow later). Main thread only.
class PopupWindowHost : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // What the host was asked to do, in order (the memory host logs them).
    enum class Call { front, activate, hide };

    // The hosted Qt Quick window; null when there is none (the memory host).
    virtual QQuickWindow* quickWindow() = 0;

    virtual bool isVisible() const = 0;
    virtual bool isKey() const = 0;

    virtual QRectF frame() const = 0;
    virtual void setFrame(const QRectF& frame) = 0;
    virtual QSizeF minimumSize() const = 0;
    virtual void setMinimumSize(const QSizeF& size) = 0;
    virtual double alpha() const = 0;
    virtual void setAlpha(double alpha) = 0;
    // Whether a drag on the window's background moves it (views ask for the move through
    // `startMove`).
    virtual bool isMovableByBackground() const = 0;
    virtual void setMovableByBackground(bool movable) = 0;
    virtual void startMove() = 0;

    // Shows the window above the others without giving it the keyboard; a key window stays key.
    virtual void orderFront() = 0;
    // Gives the window (and so the program) the keyboard; shows it when hidden.
    virtual void activate() = 0;
    // Hides the window.
    virtual void orderOut() = 0;

    // Asked on every mouse press inside the window whether the press also activates it. Absent
    // means yes. The press reaches the hosted content in every case.
    void setShouldActivateOnMouseDown(std::function<bool()> rule) {
        m_shouldActivateOnMouseDown = std::move(rule);
    }
    bool shouldActivateOnMouseDown() const {
        return !m_shouldActivateOnMouseDown || m_shouldActivateOnMouseDown();
    }

Q_SIGNALS:
    // The window lost the keyboard.
    void resignedKey();
    // A mouse press, the pointer entering or moving inside the window; sent before the content
    // handles it.
    void pointerInteraction();

private:
    std::function<bool()> m_shouldActivateOnMouseDown;
};

} // namespace zelko
