#pragma once

#include "platform/OwnEventLedger.h"
#include "platform/SyntheticKeyPoster.h"

#include <QList>

namespace zelko {

// Records the strokes it is asked to post; `fails` makes every post fail. With a ledger, each
// successful post is recorded in it as the real poster does.
class MemorySyntheticKeyPoster final : public SyntheticKeyPoster {
public:
    struct Stroke {
        quint32 keyCode;
        Qt::KeyboardModifiers modifiers;
        friend bool operator==(const Stroke&, const Stroke&) = default;
    };

    explicit MemorySyntheticKeyPoster(OwnEventLedger* ledger = nullptr) : m_ledger(ledger) {}

    bool postKeyStroke(quint32 keyCode, Qt::KeyboardModifiers modifiers) override {
        if (fails)
            return false;
        if (m_ledger)
            m_ledger->record(keyCode, modifiers);
        strokes.append({keyCode, modifiers});
        return true;
    }
    QStringList focusedWindowClass() const override { return focusedClass; }
    bool copyClipboardToPrimarySelection() override {
        ++primarySelectionCopies;
        return !fails;
    }

    bool fails = false;
    QStringList focusedClass{};
    QList<Stroke> strokes{};
    int primarySelectionCopies = 0;

private:
    OwnEventLedger* m_ledger;
};

} // namespace zelko
