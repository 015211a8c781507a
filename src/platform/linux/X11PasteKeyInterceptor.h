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
// the keyboard never stays frozen. A press is claimed by the main thread before any tap sees it:
// a claimed press waits for its verdict, and a press replayed at the deadline is never shown to
// the taps, so that a tap's effects and the fate of the key always agree. Which device a press
// came from (the XTEST device or a real keyboard) is read from XInput 2's raw events on a second
// connection. Grabs end with the connection, also when the process dies.
class X11PasteKeyInterceptor final : public QObject, public PasteKeyInterceptor {
    Q_OBJECT
public:
    // Tells the program's own strokes (the own-event ledger); main thread. `fromXTestDevice` is
    // true also when the device could not be told.
    using OwnStrokeTest =
        std::function<bool(quint32 keyCode, Qt::KeyboardModifiers modifiers, bool fromXTestDevice)>;

    // Past the deadline, a claimed press waits this long for its verdict before it is replayed
    // all the same: the keyboard must come back even if a tap hangs.
    static constexpr double claimedDecisionLimit = 2.0;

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
    void decide(quint64 pressId, quint32 keyCode, quint16 state, bool fromXTestDevice,
                qint64 heldAtNanoseconds);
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
