#pragma once

#include "foundation/Clock.h"
#include "history/ClipboardEntry.h"

#include <QList>
#include <optional>

namespace zelko {

class FloatingPastePresenter;
class UserDefaults;
class Workspace;

// Decides whether new copies open Floating Paste: it is on, the copy was made in another
// program, no other popup is showing, and it is not the program's own paste read back.
// Main thread only.
class FloatingPasteTrigger {
public:
    // How long after a paste of the program's own its read-back opens nothing.
    static constexpr double ownPasteQuiet = 1.0;

    struct Dependencies {
        const Clock& clock;
        const UserDefaults& defaults;
        const Workspace& workspace;
        FloatingPastePresenter* presenter = nullptr;
    };

    explicit FloatingPasteTrigger(Dependencies dependencies);

    // Opens it for `entries`, just captured, on the newest of them.
    void presentIfNeeded(const QList<ClipboardEntry>& entries);
    // The copies of the next `ownPasteQuiet` seconds are the program's own paste read back.
    void waitOutOwnPaste();
    const std::optional<Date>& quietUntil() const { return m_quietUntil; }
    // The stored whole seconds, kept within 1...60; 5 when unset or not a whole number.
    int visibleSeconds() const;

private:
    Dependencies m_deps;
    std::optional<Date> m_quietUntil;
};

} // namespace zelko
