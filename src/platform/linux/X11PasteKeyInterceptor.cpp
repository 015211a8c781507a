/*
 * Grabs the taps' key combinations on the X root window and holds the keyboard frozen at each
 * grabbed press until the taps have decided whether it goes on or is swallowed. A worker thread
 * reads the grab connection and posts each press to the owner's thread, where decide claims it,
 * asks the taps and stores a verdict; a pipe then wakes the worker, which thaws the keyboard. A
 * press not claimed by its deadline is let through by the worker, and the taps it matched are
 * disabled. The tap list and the record of grabs have no lock, so the public methods belong on the
 * owner's thread; only the verdict, claim and expiry are shared under the mutex.
 */
#include "platform/linux/X11PasteKeyInterceptor.h"

#include "foundation/Log.h"
#include "platform/linux/X11Connection.h"

#include <QGuiApplication>
#include <QTimer>
#include <QtGui/qguiapplication_platform.h>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <poll.h>
#include <thread>
#include <unistd.h>
#include <xcb/xcb.h>

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
// Xlib's event names would hide the interceptor's own.
#undef KeyPress
#undef KeyRelease

namespace zelko {

namespace {

using SteadyClock = std::chrono::steady_clock;

// Caps Lock and Num Lock change nothing about the shortcut, but X compares them too.
constexpr quint16 lockVariants[] = {0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2, XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2};

// Alt is taken as Mod1 and Meta as Mod4; other Qt flags, such as the keypad one, are dropped.
// Control with Shift gives 0x4 | 0x1 = 0x5.
quint16 xModifiers(Qt::KeyboardModifiers modifiers) {
    quint16 mask = 0;
    if (modifiers.testFlag(Qt::ShiftModifier))
        mask |= XCB_MOD_MASK_SHIFT;
    if (modifiers.testFlag(Qt::ControlModifier))
        mask |= XCB_MOD_MASK_CONTROL;
    if (modifiers.testFlag(Qt::AltModifier))
        mask |= XCB_MOD_MASK_1;
    if (modifiers.testFlag(Qt::MetaModifier))
        mask |= XCB_MOD_MASK_4;
    return mask;
}

// The way back from an event's state. Lock, Mod2 and pointer button bits fall away, so Control
// with Num Lock on (0x14) reads as plain Control and can be compared exactly with a tap's
// combinations.
Qt::KeyboardModifiers qtModifiers(quint16 state) {
    Qt::KeyboardModifiers modifiers;
    modifiers.setFlag(Qt::ShiftModifier, state & XCB_MOD_MASK_SHIFT);
    modifiers.setFlag(Qt::ControlModifier, state & XCB_MOD_MASK_CONTROL);
    modifiers.setFlag(Qt::AltModifier, state & XCB_MOD_MASK_1);
    modifiers.setFlag(Qt::MetaModifier, state & XCB_MOD_MASK_4);
    return modifiers;
}

} // namespace

// The connection and the thread that holds the frozen keyboard.
struct X11PasteKeyInterceptor::Grabber {
    // Null means that setup failed. When it is set after construction, the pipe is open and the
    // thread has been started, which the destructor relies on.
    xcb_connection_t* connection = nullptr;
    xcb_window_t root = 0;
    int wakePipe[2] = {-1, -1};
    std::thread thread;
    std::atomic<bool> stopping{false};
    // XInput 2 raw key presses, which tell the device of each press; none without XInput 2.
    X11Connection devices;
    int xinputOpcode = 0;
    bool hasRawEvents = false;
    // Device ids come and go, so the set is read again whenever the device hierarchy changes.
    QSet<int> xtestDevices;
    struct RawPress {
        quint32 keyCode;
        int sourceDevice;
    };
    // Oldest first. Presses of every key land here, not just grabbed ones, so readRawPresses
    // limits the list to the latest 32. After the thread has started, only that thread touches it.
    QList<RawPress> rawPresses;

    std::mutex lock;
    // Guarded by `lock`: the verdict of a press, the press the main thread is deciding, and the
    // last press whose deadline passed before it was claimed (its decision is not wanted).
    std::optional<std::pair<quint64, Verdict>> answer;
    // This and the next field start at 0, below the first press id of 1, so at first nothing
    // counts as claimed or expired.
    quint64 claimedPress = 0;
    quint64 lastExpiredPress = 0;

    X11PasteKeyInterceptor* owner = nullptr;

    explicit Grabber(const QByteArray& displayName, X11PasteKeyInterceptor* interceptor)
        : devices(displayName), owner(interceptor) {
        connection = xcb_connect(displayName.isEmpty() ? nullptr : displayName.constData(), nullptr);
        if (xcb_connection_has_error(connection)) {
            xcb_disconnect(connection);
            connection = nullptr;
            return;
        }
        root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        // Non-blocking at both ends: the drain loop stops once the pipe is empty, and a wake on a
        // full pipe returns at once.
        if (pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) {
            xcb_disconnect(connection);
            connection = nullptr;
            return;
        }
        // Done before the thread starts, because run reads hasRawEvents once to choose what it
        // polls and uses the device connection from then on.
        watchRawPresses();
        thread = std::thread([this] { run(); });
    }

    // XInput 2.1 and later deliver raw events also while a grab holds the keyboard.
    void watchRawPresses() {
        Display* display = devices.display();
        int event = 0;
        int error = 0;
        int major = 2;
        int minor = 2;
        if (!display || !XQueryExtension(display, "XInputExtension", &xinputOpcode, &event, &error) ||
            XIQueryVersion(display, &major, &minor) != Success) {
            qCInfo(lcPaste, "No XInput 2: a grabbed paste key is taken as synthetic when it matches one");
            return;
        }
        unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
        XIEventMask mask{XIAllDevices, sizeof(bits), bits};
        // Raw events can be selected only on a root window, and hierarchy changes only for all
        // devices, hence the wide mask.
        XISetMask(bits, XI_RawKeyPress);
        XISetMask(bits, XI_HierarchyChanged);
        XISelectEvents(display, devices.root(), &mask, 1);
        // Listed after the selection, so a device added in between brings a hierarchy event and a
        // second listing.
        findXTestDevices();
        XFlush(display);
        hasRawEvents = true;
    }

    // Synthetic input of any client arrives from the XTEST slave devices.
    void findXTestDevices() {
        xtestDevices.clear();
        int count = 0;
        XIDeviceInfo* info = XIQueryDevice(devices.display(), XIAllDevices, &count);
        for (int i = 0; i < count; ++i)
            if (QByteArray(info[i].name).contains("XTEST"))
                xtestDevices.insert(info[i].deviceid);
        XIFreeDeviceInfo(info);
    }

    void readRawPresses() {
        Display* display = devices.display();
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            XGenericEventCookie* cookie = &event.xcookie;
            // XGetEventData allocates the event's data. Where it fails or is not reached there is
            // nothing to free, so the loop may simply go on.
            if (cookie->type != GenericEvent || cookie->extension != xinputOpcode ||
                !XGetEventData(display, cookie))
                continue;
            if (cookie->evtype == XI_RawKeyPress) {
                const auto* raw = static_cast<const XIRawEvent*>(cookie->data);
                // sourceid names the device the press came from, while deviceid may name the
                // master keyboard it is attached to.
                rawPresses.append(RawPress{quint32(raw->detail), raw->sourceid});
                if (rawPresses.size() > 32)
                    rawPresses.removeFirst();
            } else if (cookie->evtype == XI_HierarchyChanged) {
                findXTestDevices();
            }
            XFreeEventData(display, cookie);
        }
    }

    // Whether the grabbed press of `keyCode` came from an XTEST device. Its raw event was made
    // before it, so after one round trip it is here; true when it cannot be told.
    bool pressCameFromXTest(quint32 keyCode) {
        if (!hasRawEvents)
            return true;
        // The round trip brings the raw events the server has already sent into Xlib's queue,
        // where readRawPresses finds them.
        XSync(devices.display(), False);
        readRawPresses();
        // Takes the newest match and drops it with everything older, so a later press of the same
        // key cannot match a stale entry. With 38, 55, 50 waiting and 55 asked for, the first two
        // go and 50 stays.
        for (qsizetype i = rawPresses.size() - 1; i >= 0; --i) {
            if (rawPresses[i].keyCode != keyCode)
                continue;
            const bool fromXTest = xtestDevices.contains(rawPresses[i].sourceDevice);
            rawPresses.remove(0, i + 1);
            return fromXTest;
        }
        return true;
    }

    // The main thread takes the press for its taps; false when the deadline let it go already.
    bool claim(quint64 pressId) {
        std::lock_guard guard(lock);
        // Ids only grow, so anything up to the last expired one is gone. If press 3 expired,
        // claim(3) fails and claim(4) succeeds. The worker expires presses under the same lock, so
        // a press is either claimed or expired at its deadline, not both.
        if (pressId <= lastExpiredPress)
            return false;
        claimedPress = pressId;
        return true;
    }

    ~Grabber() {
        if (!connection)
            return;
        // Set before the wake, or the thread could see the old value and go back to an endless
        // poll, and join would hang. The connection and the pipe are closed only after the join
        // because the thread uses both.
        stopping = true;
        wake();
        thread.join();
        xcb_disconnect(connection);
        close(wakePipe[0]);
        close(wakePipe[1]);
    }

    void wake() const {
        const char byte = 1;
        // A failed write on a full pipe does no harm: the pipe is readable already, so poll
        // returns anyway.
        [[maybe_unused]] const auto written = write(wakePipe[1], &byte, 1);
    }

    void answerPress(quint64 pressId, Verdict verdict) {
        {
            std::lock_guard guard(lock);
            // Stored before the wake so that the thread finds it. There is room for one answer
            // only, and the id lets the thread ignore one meant for an earlier press.
            answer = std::pair{pressId, verdict};
        }
        wake();
    }

    // Swallowing thaws the keyboard but keeps the grab active until the key is up, so its release
    // arrives here too. Replaying ends the grab and handles the press again as if it had not been
    // grabbed, so it reaches the application. The flush is needed because the thread may go
    // straight to sleep in poll.
    void thaw(Verdict verdict) const {
        xcb_allow_events(connection,
                         verdict == Verdict::swallow ? XCB_ALLOW_ASYNC_KEYBOARD : XCB_ALLOW_REPLAY_KEYBOARD,
                         XCB_CURRENT_TIME);
        xcb_flush(connection);
    }

    // Queued with the owner as context: the function runs in the owner's thread, and calls still
    // waiting when the owner is destroyed are dropped.
    template <typename Function> void toMainThread(Function function) const {
        QMetaObject::invokeMethod(owner, std::move(function), Qt::QueuedConnection);
    }

    // Each turn sleeps until an event, a wake or the pending press's time, posts what X sent, then
    // settles the pending press by its verdict or its expiry. At most one press is pending.
    void run() {
        struct Pending {
            quint64 id = 0;
            SteadyClock::time_point heldAt{};
            // When the thread looks again: the deadline, then while claimed, until the limit.
            SteadyClock::time_point wakeAt{};
            quint32 keyCode = 0;
            quint16 state = 0;
        };
        Pending pending; // none while its id is 0 (presses count from 1)
        quint64 nextPress = 1;
        const auto deadline = std::chrono::microseconds(qint64(decisionDeadline * 1e6));
        const auto claimedLimit = std::chrono::microseconds(qint64(claimedDecisionLimit * 1e6));
        // poll skips an entry with a negative descriptor, so the third one is inert without raw
        // events.
        pollfd fds[3] = {{xcb_get_file_descriptor(connection), POLLIN, 0},
                         {wakePipe[0], POLLIN, 0},
                         {hasRawEvents ? ConnectionNumber(devices.display()) : -1, POLLIN, 0}};
        while (!stopping) {
            int timeout = -1;
            if (pending.id) {
                const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(pending.wakeAt -
                                                                                        SteadyClock::now());
                // The cast cuts off fractions, so 0.4 ms left would become a zero timeout and a
                // busy loop; one more millisecond makes the thread wake after the deadline. A time
                // already past gives 0, and no pending press gives -1, an endless wait.
                timeout = int(std::max<qint64>(0, left.count() + 1));
            }
            poll(fds, 3, timeout);
            if (hasRawEvents)
                readRawPresses();
            char drain[64];
            while (read(wakePipe[0], drain, sizeof drain) > 0) {
            }
            if (xcb_connection_has_error(connection)) {
                toMainThread([owner = owner] { owner->handleLost(); });
                return;
            }
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
                const int type = event->response_type & ~0x80;
                if (type == XCB_KEY_PRESS) {
                    const auto* key = reinterpret_cast<xcb_key_press_event_t*>(event);
                    if (pending.id) // cannot happen while frozen; never keep two presses waiting
                        thaw(Verdict::pass);
                    const auto heldAt = SteadyClock::now();
                    // The time is taken before the device check below, so the round trip in it
                    // counts against the deadline.
                    pending = Pending{nextPress++, heldAt, heldAt + deadline, key->detail, key->state};
                    toMainThread([owner = owner, id = pending.id, code = quint32(key->detail),
                                  state = quint16(key->state), fromXTest = pressCameFromXTest(key->detail),
                                  held = qint64(heldAt.time_since_epoch().count())] {
                        owner->decide(id, code, state, fromXTest, held);
                    });
                } else if (type == XCB_KEY_RELEASE) {
                    // Only a kept press leaves the grab active until its key is up.
                    const auto* key = reinterpret_cast<xcb_key_release_event_t*>(event);
                    toMainThread(
                        [owner = owner, code = quint32(key->detail)] { owner->handleKeyRelease(code); });
                } else if (type == XCB_MAPPING_NOTIFY) {
                    const auto* mapping = reinterpret_cast<xcb_mapping_notify_event_t*>(event);
                    // Changes of the modifier or pointer mapping are not passed on.
                    if (mapping->request == XCB_MAPPING_KEYBOARD)
                        toMainThread([owner = owner] { owner->handleKeyboardChanged(); });
                }
                free(event);
            }
            std::optional<std::pair<quint64, Verdict>> verdict;
            bool expired = false;
            {
                // Taking the answer and judging the expiry happen under one lock, so no claim can
                // slip in between.
                std::lock_guard guard(lock);
                verdict.swap(answer);
                const auto now = SteadyClock::now();
                // An answer that is already here wins even if its time has passed.
                if (pending.id && !(verdict && verdict->first == pending.id) && now >= pending.wakeAt) {
                    // A claimed press is being decided: it waits, up to the limit.
                    if (claimedPress != pending.id) {
                        lastExpiredPress = pending.id;
                        expired = true;
                    } else if (now >= pending.heldAt + claimedLimit) {
                        expired = true;
                    } else {
                        // Looks again after another deadline's length, but no later than the
                        // limit. Were the deadline 100 ms and the limit 250 ms, a claimed press
                        // would be checked at 100, 200 and 250 ms and let go at the last.
                        pending.wakeAt = std::min(now + deadline, pending.heldAt + claimedLimit);
                    }
                }
            }
            if (pending.id && verdict && verdict->first == pending.id) {
                thaw(verdict->second);
                pending = {};
            } else if (pending.id && expired) {
                thaw(Verdict::pass);
                toMainThread([owner = owner, code = pending.keyCode, state = pending.state] {
                    owner->handleTimeout(code, state);
                });
                // An answer that still arrives for this press carries an id that matches no later
                // one, and is dropped.
                pending = {};
            }
        }
        // A press still held at shutdown is replayed, so it is not lost and the keyboard does not
        // stay frozen.
        if (pending.id)
            thaw(Verdict::pass);
    }
};

// The worker may post calls before this constructor returns; being queued, they wait for the event
// loop.
X11PasteKeyInterceptor::X11PasteKeyInterceptor(OwnStrokeTest isOwn, const QByteArray& displayName,
                                               QObject* parent)
    : QObject(parent), m_isOwn(std::move(isOwn)), m_grabber(std::make_unique<Grabber>(displayName, this)) {
    if (!m_grabber->connection)
        qCWarning(lcPaste, "No X server: the paste key cannot be intercepted");
}

// The grabs are given back while the connection is still open. The Grabber is then destroyed
// explicitly, which joins the thread while the other members still exist.
X11PasteKeyInterceptor::~X11PasteKeyInterceptor() {
    if (m_grabber->connection) {
        for (const XKey& key : std::as_const(m_grabbed))
            xcb_ungrab_key(m_grabber->connection, xcb_keycode_t(key.first), m_grabber->root, key.second);
        xcb_flush(m_grabber->connection);
    }
    m_grabber.reset();
}

bool X11PasteKeyInterceptor::isConnected() const {
    return m_grabber->connection && !xcb_connection_has_error(m_grabber->connection);
}

// All or nothing: the tap is listed first because the grabs are worked out from the list. If one
// grab fails, the tap is taken out and the second update gives back those that had succeeded. 0
// means no tap was added.
PasteKeyInterceptor::Token X11PasteKeyInterceptor::addTap(Tap tap) {
    if (!isConnected())
        return 0;
    const Token token = m_taps.add(std::move(tap));
    if (updateGrabs())
        return token;
    m_taps.remove(token);
    updateGrabs();
    return 0;
}

bool X11PasteKeyInterceptor::setTapEnabled(Token token, bool enabled) {
    PasteKeyTapList::Entry* entry = m_taps.find(token);
    if (!entry || !isConnected())
        return false;
    entry->enabled = enabled;
    if (updateGrabs())
        return true;
    // On failure the entry is looked up again by its token, left disabled, and the grabs are
    // worked out once more.
    if (PasteKeyTapList::Entry* again = m_taps.find(token))
        again->enabled = false;
    updateGrabs();
    return false;
}

bool X11PasteKeyInterceptor::isTapEnabled(Token token) const {
    const PasteKeyTapList::Entry* entry = m_taps.find(token);
    return entry && entry->enabled;
}

void X11PasteKeyInterceptor::removeTap(Token token) {
    m_taps.remove(token);
    updateGrabs();
}

// Brings the grabs in line with the tap list by sending only the differences, so a combination
// that stays wanted is not released in between. Returns false when at least one new grab failed.
bool X11PasteKeyInterceptor::updateGrabs() {
    if (!isConnected())
        return false;
    QSet<XKey> wanted;
    for (const auto& [keyCode, modifiers] : m_taps.grabbedKeys()) {
        // X matches a grab's modifiers exactly, so Control needs four grabs: 0x4, 0x6 with Caps
        // Lock, 0x14 with Num Lock and 0x16 with both.
        for (const quint16 lock : lockVariants)
            wanted.insert(XKey{keyCode, quint16(xModifiers(modifiers) | lock)});
    }
    xcb_connection_t* connection = m_grabber->connection;
    for (const XKey& key : m_grabbed - wanted)
        xcb_ungrab_key(connection, xcb_keycode_t(key.first), m_grabber->root, key.second);
    bool ok = true;
    QList<std::pair<XKey, xcb_void_cookie_t>> requests;
    // The synchronous keyboard mode is what freezes the keyboard at a press until thaw. All
    // requests go out before the first is checked, so they need not wait for a round trip each.
    for (const XKey& key : wanted - m_grabbed) {
        requests.append(
            {key, xcb_grab_key_checked(connection, 0, m_grabber->root, key.second, xcb_keycode_t(key.first),
                                       XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_SYNC)});
    }
    // Forgets the grabs released above. A grab that fails below is not recorded, so the next
    // update asks for it again, while those that succeed stay recorded and can be given back.
    m_grabbed &= wanted;
    for (const auto& [key, cookie] : requests) {
        if (xcb_generic_error_t* error = xcb_request_check(connection, cookie)) {
            // Another client holds this combination (BadAccess).
            qCInfo(lcPaste, "The paste key is grabbed by another program (X error %d)",
                   int(error->error_code));
            free(error);
            ok = false;
        } else {
            m_grabbed.insert(key);
        }
    }
    xcb_flush(connection);
    return ok;
}

void X11PasteKeyInterceptor::decide(quint64 pressId, quint32 keyCode, quint16 state, bool fromXTestDevice,
                                    qint64 heldAtNanoseconds) {
    // Too late: the press went on already, and the timeout notice follows. No tap sees it, so
    // none acts on a key that it can no longer keep or change.
    if (!m_grabber->claim(pressId))
        return;
    KeyPress press{keyCode, qtModifiers(state), false};
    // Without a test function no press counts as the program's own.
    press.isOwn = m_isOwn && m_isOwn(keyCode, press.modifiers, fromXTestDevice);
    const Verdict verdict = m_taps.dispatch(press);
    if (verdict == Verdict::pass) {
        // What the taps did on the display through Qt (a new clipboard owner) must be in effect
        // before the application sees the key: one round trip on Qt's connection.
        if (auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr) {
            xcb_connection_t* qt = x11->connection();
            // Which window has the focus is of no interest: the reply shows that the server has
            // handled everything sent earlier on this connection. free accepts a missing reply.
            free(xcb_get_input_focus_reply(qt, xcb_get_input_focus(qt), nullptr));
        }
    } else {
        // Only a swallowed press has its release reported to this grab; handleKeyRelease compares
        // that release with the code kept here.
        m_keptKeyHeld = true;
        m_keptKeyCode = keyCode;
    }
    m_grabber->answerPress(pressId, verdict);
    // Rebuilt from the worker's clock count, so the reported time covers the wait in the event
    // queue as well as the taps' work.
    const SteadyClock::time_point heldAt{SteadyClock::duration(heldAtNanoseconds)};
    Q_EMIT pressDecided(std::chrono::duration<double>(SteadyClock::now() - heldAt).count(),
                        verdict == Verdict::swallow);
}

void X11PasteKeyInterceptor::handleTimeout(quint32 keyCode, quint16 state) {
    qCWarning(lcPaste, "A paste key press waited too long for its decision and went on");
    QList<Token> slow;
    const KeyPress press{keyCode, qtModifiers(state), false};
    // Picks the enabled taps that match the press by key and modifiers. Their tokens are gathered
    // first, so the loop has ended before disable changes the entries.
    for (const PasteKeyTapList::Entry& entry : m_taps.entries()) {
        if (entry.enabled && entry.tap.keyCode == keyCode &&
            entry.tap.modifierCombinations.contains(press.modifiers))
            slow.append(entry.token);
    }
    m_taps.disable(slow, Notice::disabledByTimeout);
    updateGrabs();
}

// The work never runs inside this call: with no key held it runs on a later turn of the event
// loop, otherwise at the release or when the timer fires, whichever comes first.
void X11PasteKeyInterceptor::whenKeptKeyReleased(std::function<void()> work) {
    m_afterRelease.append(std::move(work));
    if (!m_keptKeyHeld) {
        QTimer::singleShot(0, this, &X11PasteKeyInterceptor::releaseKeptKey);
        return;
    }
    // A release that never comes (the grab ended otherwise) holds nothing back for long.
    QTimer::singleShot(1000, this, &X11PasteKeyInterceptor::releaseKeptKey);
}

void X11PasteKeyInterceptor::handleKeyRelease(quint32 keyCode) {
    // Releases of other keys leave the waiting work alone.
    if (m_keptKeyHeld && keyCode == m_keptKeyCode)
        releaseKeptKey();
}

void X11PasteKeyInterceptor::releaseKeptKey() {
    m_keptKeyHeld = false;
    // The list is emptied before the work runs, so a function that queues more work adds to a new
    // list and not to the one being walked.
    const QList<std::function<void()>> work = std::exchange(m_afterRelease, {});
    for (const auto& function : work)
        function();
}

// Only tells the enabled taps. Grabs are tied to key codes, and this call by itself moves none of
// them.
void X11PasteKeyInterceptor::handleKeyboardChanged() {
    m_taps.notifyEnabled(Notice::keyboardChanged);
}

void X11PasteKeyInterceptor::handleLost() {
    QList<Token> all;
    for (const PasteKeyTapList::Entry& entry : m_taps.entries()) {
        if (entry.enabled)
            all.append(entry.token);
    }
    // With no enabled tap there is nobody to tell.
    if (all.isEmpty())
        return;
    qCInfo(lcPaste, "The paste key grab was lost; its users are told");
    m_taps.disable(all, Notice::lost);
    // On a failed connection this returns at once without changing a grab; from then on addTap
    // returns 0.
    updateGrabs();
}

} // namespace zelko
