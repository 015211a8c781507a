#pragma once

#include "platform/KeyCombination.h"

#include <QObject>
#include <QString>
#include <optional>

namespace zelko {

// System-wide key combinations, each under a name. A combination fires once when its key is
// released after a press; holding the keys does not fire again. Main thread.
class GlobalShortcuts : public QObject {
    Q_OBJECT
public:
    enum class Status {
        Inactive,              // nothing set for the name
        Active,                // grabbed: it fires
        TakenByAnotherProgram, // another program holds the combination
        Unavailable,           // no X11 session to grab keys in
        UnknownKey,            // the keyboard has no such key
    };

    using QObject::QObject;
    ~GlobalShortcuts() override = default;

    // Grabs `combination` for `name`, releasing what the name held before; none releases it.
    virtual void setShortcut(const QString& name, const std::optional<KeyCombination>& combination) = 0;
    virtual Status status(const QString& name) const = 0;

Q_SIGNALS:
    void released(const QString& name);
    void statusChanged(const QString& name);
};

} // namespace zelko
