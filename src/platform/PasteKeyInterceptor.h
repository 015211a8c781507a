#pragma once

#include <QList>
#include <QtGlobal>
#include <functional>

namespace zelko {

// Sees presses of the paste key before the application that has the keyboard, and lets each
// go on to it or keeps it. A client of the X server cannot take another client's key without
// grabbing it, so each tap holds a grab of its key with each of its modifier combinations
// (Caps Lock and Num Lock added) while it is enabled. Handlers run on the main thread.
//
// The keyboard is frozen from a grabbed press until the decision: a decision that has not come
// within `decisionDeadline` lets the press through, and the taps that saw it are disabled
// (`Notice::disabledByTimeout`), as the system does with a slow tap. A grab the interceptor
// loses (the X connection broke) disables its taps with `Notice::lost`. Either way a disabled
// tap stays disabled until its owner enables it again. A changed keyboard mapping leaves the taps
// enabled and tells their owners (`Notice::keyboardChanged`), whose key may now be another one.
class PasteKeyInterceptor {
public:
    using Token = quint64; // 0 is never a token

    static constexpr double decisionDeadline = 0.2;

    enum class Verdict { pass, swallow };
    enum class Notice { disabledByTimeout, lost, keyboardChanged };

    struct KeyPress {
        quint32 keyCode = 0;
        // Shift, Control, Alt and Meta; never the lock keys.
        Qt::KeyboardModifiers modifiers{};
        // The program's own synthetic stroke (from the own-event ledger).
        bool isOwn = false;
    };

    struct Tap {
        quint32 keyCode = 0;
        // Each combination of Shift, Control, Alt and Meta that the tap sees with the key.
        QList<Qt::KeyboardModifiers> modifierCombinations{};
        std::function<Verdict(const KeyPress&)> handler{};
        // Main thread, after the tap was disabled, or the keyboard mapping changed.
        std::function<void(Notice)> onDisabled{};
    };

    virtual ~PasteKeyInterceptor() = default;

    // Installs and enables a tap; 0 when its keys cannot be grabbed (another client holds one of
    // them, no X server): the tap "could not be created".
    virtual Token addTap(Tap tap) = 0;
    // Enabling grabs the keys again (false when that fails; the tap then stays disabled);
    // disabling releases them. Unknown tokens give false.
    virtual bool setTapEnabled(Token token, bool enabled) = 0;
    virtual bool isTapEnabled(Token token) const = 0;
    // Releases the tap's keys. Unknown or removed tokens do nothing.
    virtual void removeTap(Token token) = 0;
    // Runs `work` on a later turn of the main thread once the key of the last kept press is up
    // again (at once when none is held): a stroke posted while the user still holds the key
    // would go to the grab that kept it, not to the application.
    virtual void whenKeptKeyReleased(std::function<void()> work) = 0;
};

// The installed taps and how a press travels through them; shared by the implementations so
// they decide alike. The newest tap sees a press first; the first that keeps it ends the trip.
class PasteKeyTapList {
public:
    using Token = PasteKeyInterceptor::Token;
    using Verdict = PasteKeyInterceptor::Verdict;

    struct Entry {
        Token token;
        PasteKeyInterceptor::Tap tap;
        bool enabled = true;
    };

    Token add(PasteKeyInterceptor::Tap tap);
    void remove(Token token);
    Entry* find(Token token);
    const Entry* find(Token token) const;
    const QList<Entry>& entries() const { return m_entries; }

    // Every (key, modifiers) pair the enabled taps see, without repeats.
    QList<std::pair<quint32, Qt::KeyboardModifiers>> grabbedKeys() const;
    // Runs the enabled taps that see the press; `seen` collects their tokens.
    Verdict dispatch(const PasteKeyInterceptor::KeyPress& press, QList<Token>* seen = nullptr) const;
    // Disables the taps and tells their owners.
    void disable(const QList<Token>& tokens, PasteKeyInterceptor::Notice notice);
    // Tells the owners of the enabled taps, which stay enabled.
    void notifyEnabled(PasteKeyInterceptor::Notice notice) const;

private:
    QList<Entry> m_entries;
    Token m_nextToken = 1;
};

} // namespace zelko
