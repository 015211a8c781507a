/*
 * Feeds one list of monitors from two sources: an application event filter supplies the local
 * ones, and XInput 2 raw events supply the global ones. The first global monitor opens the raw
 * connection, and its socket notifier exists only if that worked, so the notifier doubles as the
 * sign that raw events are available. Adding or removing monitors installs or drops the filter and
 * switches motion events on or off. Raw events first update the set of held keys and are then
 * turned into input events for delivery.
 */
#include "platform/linux/X11EventMonitors.h"

#include "foundation/Log.h"
#include "platform/linux/X11Connection.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSet>
#include <QSocketNotifier>
#include <QWindow>

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
// Xlib's event-type macros would take the place of Qt's event types below.
#undef KeyPress
#undef KeyRelease

namespace zelko {

namespace {

// Leaves out Qt's other modifier bits, such as the keypad one, which would upset comparisons with
// a plain combination.
constexpr Qt::KeyboardModifiers monitoredModifiers =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

// The modifier a modifier key stands for; none for other keys.
Qt::KeyboardModifier modifierOfQtKey(int key) {
    switch (key) {
    case Qt::Key_Shift:
        return Qt::ShiftModifier;
    case Qt::Key_Control:
        return Qt::ControlModifier;
    case Qt::Key_Alt:
        return Qt::AltModifier;
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
        return Qt::MetaModifier;
    default:
        return Qt::NoModifier;
    }
}

enum class Motion { unwatched, watched };

} // namespace

struct X11EventMonitors::Raw {
    X11Connection x;
    // The extension's major opcode, by which `readRawEvents` recognises XInput events among
    // generic ones.
    int opcode = 0;
    bool watchesMotion = false;
    QSet<int> xtestDevices;
    // Which modifier each key code stands for, and the keys held now.
    QHash<int, Qt::KeyboardModifier> modifierKeys;
    QSet<int> heldKeys;
    // Declared after `x` so that it is destroyed first and stops watching the socket before the
    // connection closes it.
    std::unique_ptr<QSocketNotifier> notifier;

    explicit Raw(const QByteArray& displayName) : x(displayName) {}

    bool open() {
        if (!x.isOpen())
            return false;
        Display* display = x.display();
        int event = 0;
        int error = 0;
        if (!XQueryExtension(display, "XInputExtension", &opcode, &event, &error))
            return false;
        // 2.1 and later deliver raw events also while another client grabs the device.
        int major = 2;
        int minor = 2;
        // The version must be negotiated before other XInput 2 requests. A server that has only
        // 2.0 also succeeds and writes its lower version back.
        if (XIQueryVersion(display, &major, &minor) != Success)
            return false;
        findXTestDevices();
        readModifierMap();
        // Keys already down will send no press, so the starting state has to be fetched.
        readHeldKeys();

        selectEvents(Motion::unwatched);
        // No core events are wanted from the root window; MappingNotify reaches clients whatever
        // their mask.
        XSelectInput(display, x.root(), NoEventMask);
        XFlush(display);
        return true;
    }

    // Pointer motion is many events a second: read only while someone watches it.
    void selectEvents(Motion motion) {
        // A new selection replaces the earlier one for the same devices, so the key and button
        // events are listed again each time motion is switched.
        unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
        XIEventMask mask{XIAllMasterDevices, sizeof(bits), bits};
        XISetMask(bits, XI_RawKeyPress);
        XISetMask(bits, XI_RawKeyRelease);
        XISetMask(bits, XI_RawButtonPress);
        XISetMask(bits, XI_RawButtonRelease);
        if (motion == Motion::watched)
            XISetMask(bits, XI_RawMotion);
        XISelectEvents(x.display(), x.root(), &mask, 1);
        XFlush(x.display());
        watchesMotion = motion == Motion::watched;
    }

    // Synthetic input of any client arrives from the XTEST slave devices.
    void findXTestDevices() {
        // The ids are read once, when the connection opens, and later compared with the source
        // device of each raw event.
        xtestDevices.clear();
        int count = 0;
        XIDeviceInfo* devices = XIQueryDevice(x.display(), XIAllDevices, &count);
        for (int i = 0; i < count; ++i)
            if (QByteArray(devices[i].name).contains("XTEST"))
                xtestDevices.insert(devices[i].deviceid);
        XIFreeDeviceInfo(devices);
    }

    void readModifierMap() {
        modifierKeys.clear();
        XModifierKeymap* map = XGetModifierMapping(x.display());
        if (!map)
            return;
        // The map is a table with `max_keypermod` key codes to a row and one row per modifier; 0
        // marks an unused slot. With 4 codes to a row, Mod1 (index 3) takes slots 12 to 15.
        const auto add = [&](int index, Qt::KeyboardModifier modifier) {
            for (int i = 0; i < map->max_keypermod; ++i)
                if (const KeyCode code = map->modifiermap[index * map->max_keypermod + i])
                    modifierKeys.insert(code, modifier);
        };
        add(ShiftMapIndex, Qt::ShiftModifier);
        add(ControlMapIndex, Qt::ControlModifier);
        // Alt on Mod1 and Super on Mod4 are the usual layout, assumed here rather than looked up.
        // A key listed in several of these rows keeps the last one added.
        add(Mod1MapIndex, Qt::AltModifier);
        add(Mod4MapIndex, Qt::MetaModifier);
        XFreeModifiermap(map);
    }

    void readHeldKeys() {
        char keys[32] = {};
        XQueryKeymap(x.display(), keys);
        heldKeys.clear();
        // The server returns one bit per key code: code 50 is bit 2 of byte 6. X key codes start
        // at 8.
        for (int code = 8; code < 256; ++code)
            if (keys[code / 8] & (1 << (code % 8)))
                heldKeys.insert(code);
    }

    // Worked out from the keys rather than kept as flags, so with both Shift keys down, releasing
    // one still leaves Shift held.
    Qt::KeyboardModifiers heldModifiers() const {
        Qt::KeyboardModifiers result;
        for (const int code : heldKeys)
            result |= modifierKeys.value(code, Qt::NoModifier);
        return result;
    }
};

// The layout and the ledger are held by reference and must outlive this object. No X connection is
// opened until a global monitor is added.
X11EventMonitors::X11EventMonitors(const KeyboardLayout& layout, OwnEventLedger& ledger,
                                   const QByteArray& displayName, QObject* parent)
    : QObject(parent), m_layout(layout), m_ledger(ledger), m_reader(ledger.addReader()),
      m_displayName(displayName) {}

X11EventMonitors::~X11EventMonitors() {
    if (m_filtering && qApp)
        qApp->removeEventFilter(this);
}

EventMonitors::Token X11EventMonitors::addLocalMonitor(InputEvent::Types types, LocalHandler handler) {
    const Token token = m_monitors.addLocal(types, std::move(handler));
    updateFilter();
    return token;
}

EventMonitors::Token X11EventMonitors::addGlobalMonitor(InputEvent::Types types, GlobalHandler handler) {
    // `m_raw` is kept even if opening fails, so the attempt and its warning happen once. The
    // monitor is still registered and gets a token, but receives no raw events.
    if (!m_raw) {
        m_raw = std::make_unique<Raw>(m_displayName);
        if (m_raw->open()) {
            m_raw->notifier = std::make_unique<QSocketNotifier>(ConnectionNumber(m_raw->x.display()),
                                                                QSocketNotifier::Read);
            connect(m_raw->notifier.get(), &QSocketNotifier::activated, this,
                    &X11EventMonitors::readRawEvents);
        } else {
            qCWarning(lcPlatform, "No XInput 2 on the X server: clicks and keys in other windows go unseen");
        }
    }
    const Token token = m_monitors.addGlobal(types, std::move(handler));
    updateMotion();
    return token;
}

void X11EventMonitors::removeMonitor(Token token) {
    m_monitors.remove(token);
    updateFilter();
    updateMotion();
}

void X11EventMonitors::updateMotion() {
    const bool wanted = m_monitors.globalTypes().testFlag(InputEvent::Type::mouseMoved);
    if (m_raw && m_raw->notifier && wanted != m_raw->watchesMotion)
        m_raw->selectEvents(wanted ? Motion::watched : Motion::unwatched);
}

bool X11EventMonitors::hasGlobalEvents() const {
    return m_raw && m_raw->notifier;
}

void X11EventMonitors::updateFilter() {
    const bool wanted = m_monitors.localCount() > 0;
    // Without an application the flag is left unchanged, so that a later call can still install
    // the filter.
    if (wanted == m_filtering || !qApp)
        return;
    m_filtering = wanted;
    if (wanted)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool X11EventMonitors::eventFilter(QObject* watched, QEvent* event) {
    // Qt hands a key to the window and then to its focused item: look at it once, at the window.
    if (!watched->isWindowType())
        return false;
    InputEvent input;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // On X11 Qt's scan code is the X key code, the same numbering as `detail` in raw events.
        input.keyCode = key->nativeScanCode();
        input.modifiers = key->modifiers() & monitoredModifiers;
        input.isAutoRepeat = key->isAutoRepeat();
        if (const Qt::KeyboardModifier modifier = modifierOfQtKey(key->key()); modifier != Qt::NoModifier) {
            // X reports the state from before the key: apply the key itself.
            input.type = InputEvent::Type::modifiersChanged;
            // With Control held, a Shift press arrives as Control and is passed on as
            // Control+Shift; its release arrives as Control+Shift and is passed on as Control.
            input.modifiers.setFlag(modifier, event->type() == QEvent::KeyPress);
        } else if (event->type() == QEvent::KeyPress) {
            input.type = InputEvent::Type::keyDown;
            input.charactersIgnoringModifiers = m_layout.characterForKeyCode(input.keyCode);
        } else {
            // Releases of ordinary keys are not reported to monitors.
            return false;
        }
        break;
    }
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        input.modifiers = mouse->modifiers() & monitoredModifiers;
        input.type = mouse->button() == Qt::LeftButton    ? InputEvent::Type::leftMouseDown
                     : mouse->button() == Qt::RightButton ? InputEvent::Type::rightMouseDown
                                                          : InputEvent::Type::otherMouseDown;
        break;
    }
    default:
        return false;
    }
    // A true result makes Qt drop the event, so the window never sees it.
    return m_monitors.dispatchLocal(input);
}

void X11EventMonitors::readRawEvents() {
    Display* display = m_raw->x.display();
    bool moved = false;
    // Empties Xlib's queue completely, because the notifier reacts to new data on the socket and
    // not to events Xlib has already read.
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        // Refreshes Xlib's own key tables as well as ours. The held keys are stored as codes, so
        // they take their new meaning from the rebuilt map.
        if (event.type == MappingNotify) {
            XRefreshKeyboardMapping(&event.xmapping);
            m_raw->readModifierMap();
            continue;
        }
        XGenericEventCookie* cookie = &event.xcookie;
        // `XGetEventData` comes last so that it runs just for our extension's events. Once it
        // succeeds, every path must reach `XFreeEventData` below.
        if (cookie->type != GenericEvent || cookie->extension != m_raw->opcode ||
            !XGetEventData(display, cookie))
            continue;
        InputEvent input;
        bool deliver = false;
        {
            const auto* raw = static_cast<const XIRawEvent*>(cookie->data);
            const bool fromXTest = m_raw->xtestDevices.contains(raw->sourceid);
            if (cookie->evtype == XI_RawKeyPress || cookie->evtype == XI_RawKeyRelease) {
                const bool press = cookie->evtype == XI_RawKeyPress;
                // Taken before the set changes, to tell whether this key really alters the
                // modifiers.
                const Qt::KeyboardModifiers before = m_raw->heldModifiers();
                if (press)
                    m_raw->heldKeys.insert(raw->detail);
                else
                    m_raw->heldKeys.remove(raw->detail);
                input.keyCode = static_cast<quint32>(raw->detail);
                if (m_raw->modifierKeys.contains(raw->detail)) {
                    input.type = InputEvent::Type::modifiersChanged;
                    input.modifiers = m_raw->heldModifiers();
                    // Pressing the right Shift while the left is held leaves the modifiers at
                    // Shift, so nothing is reported.
                    deliver = input.modifiers != before;
                } else if (press) {
                    input.type = InputEvent::Type::keyDown;
                    input.modifiers = before;
                    input.isAutoRepeat = raw->flags & XIKeyRepeat;
                    input.charactersIgnoringModifiers = m_layout.characterForKeyCode(input.keyCode);
                    // The ledger is asked about first presses only; an auto-repeat is never marked
                    // as own.
                    input.isOwn = !input.isAutoRepeat &&
                                  m_ledger.takeIfOwn(m_reader, input.keyCode, input.modifiers, fromXTest);
                    deliver = true;
                }
            } else if (cookie->evtype == XI_RawMotion) {
                // Moves are only noted here; the whole batch becomes one event after the loop.
                moved = true;
            } else if (cookie->evtype == XI_RawButtonRelease) {
                // The left button is the only one whose release is reported. A wheel step also
                // sends a release, which this test drops.
                if (raw->detail == 1) {
                    input.type = InputEvent::Type::leftMouseUp;
                    input.modifiers = m_raw->heldModifiers();
                    deliver = true;
                }
            } else if (cookie->evtype == XI_RawButtonPress) {
                // Buttons 4 to 7 are the wheel, not presses.
                const int button = raw->detail;
                if (button >= 4 && button <= 7) {
                    input.type = InputEvent::Type::scrollWheel;
                    input.modifiers = m_raw->heldModifiers();
                    deliver = true;
                } else {
                    // X numbers the buttons 1 left, 2 middle and 3 right, so 2 and those from 8 up
                    // count as other.
                    input.type = button == 1   ? InputEvent::Type::leftMouseDown
                                 : button == 3 ? InputEvent::Type::rightMouseDown
                                               : InputEvent::Type::otherMouseDown;
                    input.modifiers = m_raw->heldModifiers();
                    deliver = true;
                }
            }
        }
        // `input` holds its own copies, so the cookie can be freed before any handler runs.
        XFreeEventData(display, cookie);
        if (deliver)
            deliverGlobal(input);
    }
    // Moves queued before motion was switched off may still be read, hence the second test.
    if (moved && m_raw->watchesMotion) {
        InputEvent input;
        input.type = InputEvent::Type::mouseMoved;
        input.modifiers = m_raw->heldModifiers();
        deliverGlobal(input);
    }
}

void X11EventMonitors::deliverGlobal(const InputEvent& event) {
    // Events sent to our own windows belong to the local monitors.
    if (QGuiApplication::focusWindow())
        return;
    m_monitors.dispatchGlobal(event);
}

} // namespace zelko
