/*
 * Turns named key combinations into passive key grabs on the root window and announces a shortcut
 * when its key is let go. `setShortcut` stores an entry, grabs it and records the resulting
 * status; the socket notifier then runs `readEvents`, which matches key events to entries by key
 * code. A keymap change makes `readEvents` look up the modifiers again and renew the grabs. Grab
 * errors come back through process-wide variables, valid only while `grab` has its own error
 * handler installed.
 */
#include "platform/linux/X11GlobalShortcuts.h"

#include "foundation/Log.h"

#include <QSocketNotifier>
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <map>

// Xlib's `Status` macro hides the enum of the same name.
#undef Status

namespace zelko {

namespace {

// Errors of the grab requests are answers here (BadAccess: another client holds the
// combination), not faults: they are collected for the one display being trapped.
Display* g_trappedDisplay = nullptr;
bool g_badAccess = false;
int g_otherErrors = 0;

// Errors on other displays leave the results alone. Returning at all keeps the program running,
// which Xlib's default handler would not.
int trapGrabError(Display* display, XErrorEvent* error) {
    if (display == g_trappedDisplay) {
        if (error->error_code == BadAccess)
            g_badAccess = true;
        else
            ++g_otherErrors;
    }
    return 0;
}

// The modifier bit that carries `keysym` (Num Lock, Super, Alt) on this keyboard; 0 for none.
unsigned modifierMaskFor(Display* display, KeySym keysym) {
    // The modifier map lists key codes, so the keysym is translated first; a keysym that no key
    // produces gives 0.
    const KeyCode keycode = XKeysymToKeycode(display, keysym);
    if (keycode == 0)
        return 0;
    XModifierKeymap* map = XGetModifierMapping(display);
    if (!map)
        return 0;
    unsigned mask = 0;
    for (int modifier = 0; modifier < 8 && !mask; ++modifier)
        for (int i = 0; i < map->max_keypermod; ++i)
            if (map->modifiermap[modifier * map->max_keypermod + i] == keycode) {
                // The row number is the bit number: a key found in row 4 gives 1 << 4 = 16, which
                // is Mod2Mask. The non-zero mask also ends the outer loop.
                mask = 1u << modifier;
                break;
            }
    XFreeModifiermap(map);
    return mask;
}

} // namespace

struct X11GlobalShortcuts::Impl {
    struct Entry {
        KeyCombination combination;
        // The key code and mask stay as the last grab set them, since `ungrab` has to name the
        // same combination to release it.
        KeyCode keycode = 0;
        unsigned mask = 0;
        Status status = Status::Inactive;
        bool pressed = false;
        bool grabbed = false;
    };

    Display* display = nullptr;
    Window root = 0;
    std::unique_ptr<QSocketNotifier> notifier;
    std::map<QString, Entry> entries;
    unsigned numLockMask = Mod2Mask;
    unsigned superMask = Mod4Mask;
    unsigned altMask = Mod1Mask;

    void readModifiers() {
        // May become 0 on a keyboard without Num Lock, which `lockStates` allows for. Super and
        // Alt fall back to their usual bits instead, because a mask of 0 would grab the bare key.
        numLockMask = modifierMaskFor(display, XK_Num_Lock);
        const unsigned super = modifierMaskFor(display, XK_Super_L);
        superMask = super ? super : Mod4Mask;
        const unsigned alt = modifierMaskFor(display, XK_Alt_L);
        altMask = alt ? alt : Mod1Mask;
    }

    // Every state of the locks the combination must work in.
    QList<unsigned> lockStates() const {
        // X compares a grab's modifiers exactly, so Caps Lock or Num Lock would otherwise stop the
        // shortcut. With Num Lock on Mod2 the states are 0, 2, 16 and 18, that is four grabs for
        // each shortcut.
        QList<unsigned> states{0, LockMask};
        if (numLockMask && numLockMask != LockMask)
            states += {numLockMask, numLockMask | LockMask};
        return states;
    }

    unsigned ignoredMask() const { return LockMask | numLockMask; }

    unsigned maskFor(const KeyCombination& combination) const {
        unsigned mask = 0;
        if (combination.modifiers & KeyCombination::Shift)
            mask |= ShiftMask;
        if (combination.modifiers & KeyCombination::Control)
            mask |= ControlMask;
        if (combination.modifiers & KeyCombination::Alt)
            mask |= altMask;
        if (combination.modifiers & KeyCombination::Super)
            mask |= superMask;
        return mask;
    }

    KeyCode keycodeFor(const QString& key) const {
        const QByteArray name = key.toLatin1();
        KeySym keysym = XStringToKeysym(name.constData());
        // Keysym names are case-sensitive: "SPACE" is unknown, but the second try with "space"
        // finds it.
        if (keysym == NoSymbol)
            keysym = XStringToKeysym(name.toLower().constData());
        return keysym == NoSymbol ? 0 : XKeysymToKeycode(display, keysym);
    }

    void ungrab(Entry& entry) {
        if (!entry.grabbed)
            return;
        for (unsigned lock : lockStates())
            XUngrabKey(display, entry.keycode, entry.mask | lock, root);
        XSync(display, False);
        entry.grabbed = false;
    }

    // Finds the key code and mask on the current keymap, then requests one grab for each lock
    // state. An entry that still holds a grab must go through `ungrab` first, as its key code and
    // mask are overwritten here.
    Status grab(Entry& entry) {
        entry.pressed = false;
        entry.keycode = keycodeFor(entry.combination.key);
        if (entry.keycode == 0)
            return Status::UnknownKey;
        entry.mask = maskFor(entry.combination);
        g_trappedDisplay = display;
        g_badAccess = false;
        g_otherErrors = 0;
        XErrorHandler previous = XSetErrorHandler(trapGrabError);
        for (unsigned lock : lockStates())
            XGrabKey(display, entry.keycode, entry.mask | lock, root, False, GrabModeAsync, GrabModeAsync);
        // Grab errors arrive asynchronously. Waiting here makes them reach `trapGrabError`; after
        // the next line they would go to the previous handler.
        XSync(display, False);
        XSetErrorHandler(previous);
        g_trappedDisplay = nullptr;
        // Set even if some requests failed, because `ungrab` does nothing for an entry not marked
        // as grabbed.
        entry.grabbed = true;
        if (g_badAccess) {
            // Release the lock states we did get, so the other program keeps it whole.
            ungrab(entry);
            return Status::TakenByAnotherProgram;
        }
        if (g_otherErrors > 0)
            qCWarning(lcPlatform, "The X server refused %d grab requests for a shortcut", g_otherErrors);
        return Status::Active;
    }
};

X11GlobalShortcuts::X11GlobalShortcuts(const QString& displayName, QObject* parent)
    : GlobalShortcuts(parent), m_impl(std::make_unique<Impl>()) {
    auto& d = *m_impl;
    const QByteArray name = displayName.toLocal8Bit();
    d.display = XOpenDisplay(name.isEmpty() ? nullptr : name.constData());
    if (!d.display) {
        qCWarning(lcPlatform, "No X11 display: global shortcuts are unavailable");
        return;
    }
    d.root = DefaultRootWindow(d.display);
    Bool supported = False;
    // With detectable auto-repeat a held key sends repeated presses and a single release at the
    // end.
    XkbSetDetectableAutoRepeat(d.display, True, &supported);
    if (!supported)
        qCInfo(lcPlatform, "No detectable auto-repeat; repeated key releases are told by their timing");
    d.readModifiers();
    d.notifier = std::make_unique<QSocketNotifier>(ConnectionNumber(d.display), QSocketNotifier::Read);
    connect(d.notifier.get(), &QSocketNotifier::activated, this, [this] { readEvents(); });
}

X11GlobalShortcuts::~X11GlobalShortcuts() {
    auto& d = *m_impl;
    if (!d.display)
        return;
    // The notifier goes first, as it must not watch a socket that `XCloseDisplay` has closed.
    d.notifier.reset();
    for (auto& [name, entry] : d.entries)
        d.ungrab(entry);
    XCloseDisplay(d.display);
}

void X11GlobalShortcuts::setShortcut(const QString& name, const std::optional<KeyCombination>& combination) {
    auto& d = *m_impl;
    if (!combination) {
        if (auto found = d.entries.find(name); found != d.entries.end()) {
            if (d.display)
                d.ungrab(found->second);
            d.entries.erase(found);
        }
        setStatus(name, Status::Inactive);
        return;
    }
    // A new name gets a fresh entry here. For a known one, the old grab is released before its
    // combination is replaced.
    Impl::Entry& entry = d.entries[name];
    if (d.display)
        d.ungrab(entry);
    entry.combination = *combination;
    // The combination is kept even without a display, so the entry exists and `status` can report
    // Unavailable.
    if (!d.display) {
        setStatus(name, Status::Unavailable);
        return;
    }
    const Status status = d.grab(entry);
    if (status == Status::TakenByAnotherProgram)
        qCWarning(lcPlatform, "Another program already uses %s; the shortcut \"%s\" does not work",
                  qPrintable(combination->toText()), qPrintable(name));
    else if (status == Status::UnknownKey)
        qCWarning(lcPlatform, "The keyboard has no key for %s", qPrintable(combination->toText()));
    setStatus(name, status);
    // Grabbing reads the connection; events it queued are not announced by the socket again.
    readEvents();
}

GlobalShortcuts::Status X11GlobalShortcuts::status(const QString& name) const {
    const auto found = m_impl->entries.find(name);
    return found == m_impl->entries.end() ? Status::Inactive : found->second.status;
}

void X11GlobalShortcuts::setStatus(const QString& name, Status status) {
    auto found = m_impl->entries.find(name);
    const Status previous = found == m_impl->entries.end() ? Status::Inactive : found->second.status;
    // Stored before the signal goes out, so a slot that calls `status` sees the new value.
    if (found != m_impl->entries.end())
        found->second.status = status;
    if (previous != status)
        Q_EMIT statusChanged(name);
}

void X11GlobalShortcuts::readEvents() {
    auto& d = *m_impl;
    QStringList fired;
    bool mappingChanged = false;
    while (XPending(d.display) > 0) {
        XEvent event;
        XNextEvent(d.display, &event);
        if (event.type == MappingNotify) {
            XRefreshKeyboardMapping(&event.xmapping);
            // Remapping pointer buttons does not move any keys. The flag also merges several
            // notices into one round of grabbing.
            mappingChanged = mappingChanged || event.xmapping.request != MappingPointer;
            continue;
        }
        if (event.type != KeyPress && event.type != KeyRelease)
            continue;
        // Drops the lock bits: Control+Shift with Num Lock on Mod2 arrives as 4 + 1 + 16 = 21 and
        // becomes 5, the entry's mask.
        const unsigned state = event.xkey.state & ~d.ignoredMask();
        for (auto& [name, entry] : d.entries) {
            if (entry.status != Status::Active || entry.keycode != event.xkey.keycode)
                continue;
            if (event.type == KeyPress) {
                if ((state & entry.mask) == entry.mask)
                    entry.pressed = true;
                continue;
            }
            // Without detectable auto-repeat, a held key sends releases immediately followed by
            // presses with the same time: not a real release.
            if (XEventsQueued(d.display, QueuedAfterReading) > 0) {
                XEvent next;
                XPeekEvent(d.display, &next);
                if (next.type == KeyPress && next.xkey.keycode == event.xkey.keycode &&
                    next.xkey.time == event.xkey.time)
                    continue;
            }
            // Modifiers are not compared on release, since the user may let go of Control before
            // the key itself. The flag ensures that a matching press came first.
            if (entry.pressed) {
                entry.pressed = false;
                fired.append(name);
            }
        }
    }
    if (mappingChanged) {
        qCInfo(lcPlatform, "The keymap changed; grabbing the shortcuts again");
        // Has to precede the loop, because `grab` builds its masks from these values.
        d.readModifiers();
        for (auto& [name, entry] : d.entries) {
            // The old grab used the old key code: release it by that code before grabbing anew.
            const bool wasPressed = entry.pressed;
            const KeyCode oldKeycode = entry.keycode;
            d.ungrab(entry);
            setStatus(name, d.grab(entry));
            // A press already read still fires on its release: tools that type keys change the
            // keymap around the very press they send.
            entry.pressed = wasPressed && entry.keycode == oldKeycode;
        }
    }
    // Grabbing again read the connection too.
    if (XPending(d.display) > 0)
        QMetaObject::invokeMethod(
            this, [this] { readEvents(); }, Qt::QueuedConnection);
    // Signals wait until the entries are no longer being walked, because a slot may call
    // `setShortcut`, which changes the map and reads events itself.
    for (const QString& name : fired)
        Q_EMIT released(name);
}

} // namespace zelko
