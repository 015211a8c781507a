#pragma once

#include <QFlags>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <functional>

namespace zelko {

// A key or pointer event as the popup's monitors see it. Key codes are X key codes (the
// physical key, independent of the layout; see KeyboardLayout.h for the ones the program names).
struct InputEvent {
    enum class Type {
        keyDown = 0x1,
        // A modifier key went down or up; `modifiers` is the state after it.
        modifiersChanged = 0x2,
        leftMouseDown = 0x4,
        rightMouseDown = 0x8,
        otherMouseDown = 0x10,
        // Global monitors only.
        leftMouseUp = 0x20,
        scrollWheel = 0x40,
        // Global monitors only: the pointer moved. Moves that arrive together come as one.
        mouseMoved = 0x80,
    };
    Q_DECLARE_FLAGS(Types, Type)

    Type type = Type::keyDown;
    quint32 keyCode = 0;
    // Shift, Control, Alt and Meta (the Super key). Caps Lock and Num Lock are not modifiers.
    Qt::KeyboardModifiers modifiers{};
    // What the key types without modifiers in the current layout (level 0 of the active group).
    QString charactersIgnoringModifiers{};
    bool isAutoRepeat = false;
    // Global monitors only: the program's own synthetic key, recognised by the own-event ledger.
    bool isOwn = false;
};
Q_DECLARE_OPERATORS_FOR_FLAGS(InputEvent::Types)

// Watches the keyboard and the pointer.
//
// Local monitors see the events sent to the program's own windows, before the window handles
// them, and may consume them. Global monitors only observe the events sent to other
// applications: while one of the program's windows has the keyboard they see nothing.
// Handlers run on the main thread. Removing a monitor from inside a handler is allowed.
class EventMonitors {
public:
    using Token = quint64; // 0 is never a token

    // Returns true to consume the event.
    using LocalHandler = std::function<bool(const InputEvent&)>;
    using GlobalHandler = std::function<void(const InputEvent&)>;

    virtual ~EventMonitors() = default;

    virtual Token addLocalMonitor(InputEvent::Types types, LocalHandler handler) = 0;
    virtual Token addGlobalMonitor(InputEvent::Types types, GlobalHandler handler) = 0;
    // Removing an unknown or removed token does nothing.
    virtual void removeMonitor(Token token) = 0;
};

// The installed monitors and the order in which they see an event; shared by the
// implementations so that they dispatch alike.
class EventMonitorList {
public:
    using Token = EventMonitors::Token;

    Token addLocal(InputEvent::Types types, EventMonitors::LocalHandler handler);
    Token addGlobal(InputEvent::Types types, EventMonitors::GlobalHandler handler);
    void remove(Token token);

    // Local monitors see the event in the order they were added; the first that consumes it
    // stops the others. A monitor removed by an earlier handler sees nothing.
    bool dispatchLocal(const InputEvent& event) const;
    void dispatchGlobal(const InputEvent& event) const;

    qsizetype localCount() const;
    qsizetype globalCount() const;
    // The event types that some global monitor wants.
    InputEvent::Types globalTypes() const;

private:
    struct Monitor {
        Token token;
        InputEvent::Types types;
        EventMonitors::LocalHandler local;
        EventMonitors::GlobalHandler global;
    };
    bool isInstalled(Token token) const;

    QList<Monitor> m_monitors;
    Token m_nextToken = 1;
};

} // namespace zelko
