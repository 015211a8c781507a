#pragma once

#include "platform/PasteKeyInterceptor.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSet>
#include <functional>
#include <memory>

namespace zelko {

// Passive grabs of the paste key on the root window, in synchronous keyboard mode, on an X
// connection of its own. A thread waits for grabbed presses while the keyboard is frozen, asks
// the main thread for the taps' verdict and thaws the keyboard with it: ReplayKeyboard hands the
// press on to the window that has the keyboard, AsyncKeyboard keeps it. When the verdict has not
// come within the deadline (the main thread is busy) the thread replays the press by itself, so
// the keyboard never stays frozen. Grabs end with the connection, also when the process dies.
class X11PasteKeyInterceptor final : public QObject, public PasteKeyInterceptor {
    Q_OBJECT
public:
    // Tells the program's own strokes (the own-event ledger); main thread.
    using OwnStrokeTest = std::function<bool(quint32 keyCode, Qt::KeyboardModifiers modifiers)>;

    explicit X11PasteKeyInterceptor(OwnStrokeTest isOwn, const QByteArray& displayName = {},
                                    QObject* parent = nullptr);
    ~X11PasteKeyInterceptor() override;

    Token addTap(Tap tap) override;
    bool setTapEnabled(Token token, bool enabled) override;
    bool isTapEnabled(Token token) const override;
    void removeTap(Token token) override;
    void whenKeptKeyReleased(std::function<void()> work) override;

    bool isConnected() const;

Q_SIGNALS:
    // A grabbed press was decided, `seconds` after the grab held it (diagnostics, benchmarks).
    void pressDecided(double seconds, bool kept);

private:
    struct Grabber;
    using XKey = std::pair<quint32, quint16>; // key code, X modifier mask

    // Grabs what the enabled taps need and releases the rest; false when a grab was refused.
    bool updateGrabs();
    void decide(quint64 pressId, quint32 keyCode, quint16 state, qint64 heldAtNanoseconds);
    void handleTimeout(quint32 keyCode, quint16 state);
    void handleLost();
    void handleKeyboardChanged();
    void handleKeyRelease(quint32 keyCode);
    void releaseKeptKey();

    OwnStrokeTest m_isOwn;
    PasteKeyTapList m_taps;
    QSet<XKey> m_grabbed;
    bool m_keptKeyHeld = false;
    quint32 m_keptKeyCode = 0;
    QList<std::function<void()>> m_afterRelease;
    std::unique_ptr<Grabber> m_grabber;
};

} // namespace zelko
