#pragma once

#include "platform/PasteKeyInterceptor.h"

#include <QSet>

namespace zelko {

// Taps fed by the test: `press` plays a press of a grabbed key and tells what became of it
// (an ungrabbed key always passes); `refusedKeys` stand for keys another client holds;
// `dropGrabs` and `pressTimingOut` play the two ways the system disables taps, `changeKeyboard`
// a new keyboard mapping.
class MemoryPasteKeyInterceptor final : public PasteKeyInterceptor {
public:
    Token addTap(Tap tap) override {
        if (refuses(tap))
            return 0;
        return m_taps.add(std::move(tap));
    }
    bool setTapEnabled(Token token, bool enabled) override {
        auto* entry = m_taps.find(token);
        if (!entry || (enabled && refuses(entry->tap)))
            return false;
        entry->enabled = enabled;
        return true;
    }
    bool isTapEnabled(Token token) const override {
        const auto* entry = m_taps.find(token);
        return entry && entry->enabled;
    }
    void removeTap(Token token) override { m_taps.remove(token); }
    // Kept keys are released at once here.
    void whenKeptKeyReleased(std::function<void()> work) override { work(); }

    Verdict press(const KeyPress& press) {
        ++pressCount;
        return m_taps.dispatch(press);
    }
    // The main thread was busy past the deadline: the press went on before any tap saw it, and
    // the taps that would have seen it are disabled.
    Verdict pressTimingOut(const KeyPress& press) {
        QList<Token> seen;
        for (const auto& entry : m_taps.entries()) {
            if (entry.enabled && entry.tap.keyCode == press.keyCode &&
                entry.tap.modifierCombinations.contains(press.modifiers))
                seen.append(entry.token);
        }
        m_taps.disable(seen, Notice::disabledByTimeout);
        return Verdict::pass;
    }
    void dropGrabs() {
        QList<Token> all;
        for (const auto& entry : m_taps.entries())
            all.append(entry.token);
        m_taps.disable(all, Notice::lost);
    }
    void changeKeyboard() { m_taps.notifyEnabled(Notice::keyboardChanged); }
    QList<std::pair<quint32, Qt::KeyboardModifiers>> grabbedKeys() const { return m_taps.grabbedKeys(); }
    qsizetype tapCount() const { return m_taps.entries().size(); }

    QSet<quint32> refusedKeys{};
    int pressCount = 0;

private:
    bool refuses(const Tap& tap) const { return refusedKeys.contains(tap.keyCode); }

    PasteKeyTapList m_taps;
};

} // namespace zelko
