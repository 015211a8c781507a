#pragma once

#include "platform/GlobalShortcuts.h"

#include <QMap>
#include <QSet>

namespace zelko {

// Global shortcuts for tests: records what is set, reports combinations marked as taken by
// another program, and fires a name on `pressAndRelease`.
class MemoryGlobalShortcuts final : public GlobalShortcuts {
    Q_OBJECT
public:
    using GlobalShortcuts::GlobalShortcuts;

    void setShortcut(const QString& name, const std::optional<KeyCombination>& combination) override {
        ++setCount;
        const Status previous = status(name);
        if (combination)
            combinations.insert(name, *combination);
        else
            combinations.remove(name);
        if (status(name) != previous)
            Q_EMIT statusChanged(name);
    }

    Status status(const QString& name) const override {
        const auto found = combinations.constFind(name);
        if (found == combinations.constEnd())
            return Status::Inactive;
        return takenCombinations.contains(found->toText()) ? Status::TakenByAnotherProgram : Status::Active;
    }

    // The user presses and releases the keys of `name`; nothing fires unless it is active.
    void pressAndRelease(const QString& name) {
        if (status(name) == Status::Active)
            Q_EMIT released(name);
    }

    QMap<QString, KeyCombination> combinations;
    QSet<QString> takenCombinations; // in `KeyCombination::toText` form
    int setCount = 0;
};

} // namespace zelko
