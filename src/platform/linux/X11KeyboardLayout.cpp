/*
 * Keeps a table from key code to the character each key types unshifted, and renews it from the
 * XKB events of the X server. Opening selects those events, reads the first keymap and builds the
 * table. After that both the socket notifier and the lookups go through drainEvents, which works
 * on the one shared keymap, state and table. A new keymap replaces keymap and state together,
 * while a group change only updates the state; both end in rebuildTable. The changed signal goes
 * out directly from the notifier but queued from a lookup.
 */
#include "platform/linux/X11KeyboardLayout.h"

#include "foundation/Log.h"

#include <QSocketNotifier>

#include <xcb/xcb.h>
// xkb.h names a field "explicit".
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

namespace zelko {

// Either fully opened or empty once the constructor is done: a failed open is thrown away, so a
// set keymap implies a set state and connection.
struct X11KeyboardLayout::Impl {
    xcb_connection_t* connection = nullptr;
    xkb_context* context = nullptr;
    xkb_keymap* keymap = nullptr;
    xkb_state* state = nullptr;
    int32_t deviceId = -1;
    // The server assigns this number when the extension is set up. XKB events share it as their
    // response type and differ only in their second byte.
    uint8_t xkbEventBase = 0;
    std::unique_ptr<QSocketNotifier> notifier;
    QMap<quint32, QString> table;

    // The notifier goes first because it watches the descriptor that xcb_disconnect closes. Each
    // pointer is tested because open may have stopped halfway.
    ~Impl() {
        notifier.reset();
        if (state)
            xkb_state_unref(state);
        if (keymap)
            xkb_keymap_unref(keymap);
        if (context)
            xkb_context_unref(context);
        if (connection)
            xcb_disconnect(connection);
    }

    bool open(const QByteArray& displayName) {
        connection = xcb_connect(displayName.isEmpty() ? nullptr : displayName.constData(), nullptr);
        // xcb_connect returns an object even when it fails, so the error has to be asked for; that
        // object still needs the disconnect in the destructor.
        if (xcb_connection_has_error(connection))
            return false;
        if (!xkb_x11_setup_xkb_extension(connection, XKB_X11_MIN_MAJOR_XKB_VERSION,
                                         XKB_X11_MIN_MINOR_XKB_VERSION, XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS,
                                         nullptr, nullptr, &xkbEventBase, nullptr))
            return false;
        deviceId = xkb_x11_get_core_keyboard_device_id(connection);
        context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
        if (deviceId < 0 || !context)
            return false;
        // Selected before the keymap is read, so a change that falls between the two steps is
        // announced instead of missed.
        selectEvents();
        return reloadKeymap();
    }

    // Keymap replacements and group changes of the core keyboard.
    void selectEvents() {
        const uint16_t events = XCB_XKB_EVENT_TYPE_NEW_KEYBOARD_NOTIFY | XCB_XKB_EVENT_TYPE_MAP_NOTIFY |
                                XCB_XKB_EVENT_TYPE_STATE_NOTIFY;
        const uint16_t mapParts = XCB_XKB_MAP_PART_KEY_TYPES | XCB_XKB_MAP_PART_KEY_SYMS |
                                  XCB_XKB_MAP_PART_MODIFIER_MAP | XCB_XKB_MAP_PART_EXPLICIT_COMPONENTS |
                                  XCB_XKB_MAP_PART_KEY_ACTIONS | XCB_XKB_MAP_PART_VIRTUAL_MODS |
                                  XCB_XKB_MAP_PART_VIRTUAL_MOD_MAP;
        // Only group parts are asked for, so pressing Shift alone sends no state event. The table
        // reads level 0 and needs no modifiers.
        const uint16_t stateParts =
            XCB_XKB_STATE_PART_GROUP_BASE | XCB_XKB_STATE_PART_GROUP_LATCH | XCB_XKB_STATE_PART_GROUP_LOCK;
        xcb_xkb_select_events_details_t details{};
        details.affectNewKeyboard = XCB_XKB_NKN_DETAIL_KEYCODES;
        details.newKeyboardDetails = XCB_XKB_NKN_DETAIL_KEYCODES;
        details.affectState = stateParts;
        details.stateDetails = stateParts;
        xcb_xkb_select_events_aux(connection, static_cast<xcb_xkb_device_spec_t>(deviceId), events, 0, 0,
                                  mapParts, mapParts, &details);
        xcb_flush(connection);
    }

    // Builds the new keymap and state completely before letting go of the old pair, so a failed
    // read leaves the previous layout and table in use.
    bool reloadKeymap() {
        xkb_keymap* newKeymap =
            xkb_x11_keymap_new_from_device(context, connection, deviceId, XKB_KEYMAP_COMPILE_NO_FLAGS);
        if (!newKeymap) {
            qCWarning(lcPlatform, "The keyboard layout could not be read from the X server");
            return false;
        }
        xkb_state* newState = xkb_x11_state_new_from_device(newKeymap, connection, deviceId);
        if (!newState) {
            xkb_keymap_unref(newKeymap);
            return false;
        }
        if (state)
            xkb_state_unref(state);
        if (keymap)
            xkb_keymap_unref(keymap);
        keymap = newKeymap;
        state = newState;
        rebuildTable();
        return true;
    }

    void rebuildTable() {
        table.clear();
        const xkb_keycode_t first = xkb_keymap_min_keycode(keymap);
        const xkb_keycode_t last = xkb_keymap_max_keycode(keymap);
        // Core X key codes have eight bits, so a keymap that goes beyond 255 is cut off there.
        for (xkb_keycode_t code = first; code <= last && code <= 255; ++code) {
            // The key's own layout for the active group (keys with fewer groups wrap).
            const xkb_layout_index_t layout = xkb_state_key_get_layout(state, code);
            if (layout == XKB_LAYOUT_INVALID)
                continue;
            const xkb_keysym_t* syms = nullptr;
            // Level 0 is the key without Shift, and only its first keysym counts. On a US layout
            // code 55 gives the keysym v, U+0076, so 55 maps to "v"; with a Russian group active
            // the same code maps to "м".
            if (xkb_keymap_key_get_syms_by_level(keymap, code, layout, 0, &syms) < 1)
                continue;
            // A keysym without a character converts to 0, so the test for values below 0x20 drops
            // it together with controls such as Tab (0x09).
            const uint32_t character = xkb_keysym_to_utf32(syms[0]);
            // Dead keys and function keys type nothing; control characters are no text either.
            if (character < 0x20 || character == 0x7f)
                continue;
            const char32_t text[] = {static_cast<char32_t>(character)};
            table.insert(code, QString::fromUcs4(text, 1));
        }
    }

    // Reads what the server announced; true when the table changed.
    bool drainEvents() {
        // Lookups come here even when no server was found; the empty Impl then has no connection
        // to poll and no state to update.
        if (!connection)
            return false;
        bool changed = false;
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            // The top bit only marks events sent by another client, so it is masked off before
            // comparing.
            if ((event->response_type & 0x7f) == xkbEventBase) {
                // Every XKB event starts with the same header; its second byte is the kind.
                const uint8_t kind = reinterpret_cast<const uint8_t*>(event)[1];
                if (kind == XCB_XKB_NEW_KEYBOARD_NOTIFY || kind == XCB_XKB_MAP_NOTIFY) {
                    // The reload stands left of the || so that it runs for every such event, even
                    // when an earlier one has already set the flag.
                    changed = reloadKeymap() || changed;
                } else if (kind == XCB_XKB_STATE_NOTIFY) {
                    const auto* notify = reinterpret_cast<const xcb_xkb_state_notify_event_t*>(event);
                    // Compared by the effective group: a lock going from group 0 to 1 rebuilds the
                    // table, an event that leaves the effective group as it was does not.
                    const xkb_layout_index_t before =
                        xkb_state_serialize_layout(state, XKB_STATE_LAYOUT_EFFECTIVE);
                    xkb_state_update_mask(state, notify->baseMods, notify->latchedMods, notify->lockedMods,
                                          static_cast<xkb_layout_index_t>(notify->baseGroup),
                                          static_cast<xkb_layout_index_t>(notify->latchedGroup),
                                          static_cast<xkb_layout_index_t>(notify->lockedGroup));
                    if (xkb_state_serialize_layout(state, XKB_STATE_LAYOUT_EFFECTIVE) != before) {
                        rebuildTable();
                        changed = true;
                    }
                }
            }
            free(event);
        }
        return changed;
    }
};

X11KeyboardLayout::X11KeyboardLayout(const QByteArray& displayName, QObject* parent)
    : QObject(parent), m_impl(std::make_unique<Impl>()) {
    if (!m_impl->open(displayName)) {
        qCInfo(lcPlatform, "No X keyboard layout: the US key positions are used");
        // Releases whatever open had acquired and leaves an empty table, so the lookups need no
        // check of their own.
        m_impl = std::make_unique<Impl>();
        return;
    }
    m_impl->notifier =
        std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(m_impl->connection), QSocketNotifier::Read);
    connect(m_impl->notifier.get(), &QSocketNotifier::activated, this, [this] {
        if (m_impl->drainEvents())
            Q_EMIT changed();
    });
}

X11KeyboardLayout::~X11KeyboardLayout() = default;

bool X11KeyboardLayout::isAvailable() const {
    return m_impl->keymap != nullptr;
}

void X11KeyboardLayout::readAnnouncements() const {
    // The signal is queued so that a slot which looks up keys again does not run inside the lookup
    // that found the change.
    if (!m_impl->drainEvents())
        return;
    // Found by a lookup: announced on the next turn, as the notifier would.
    QMetaObject::invokeMethod(
        const_cast<X11KeyboardLayout*>(this),
        [this] { Q_EMIT const_cast<X11KeyboardLayout*>(this)->changed(); }, Qt::QueuedConnection);
}

QMap<quint32, QString> X11KeyboardLayout::levelZero() const {
    readAnnouncements();
    return m_impl->table;
}

std::optional<quint32> X11KeyboardLayout::keyCodeForCharacter(const QString& character) const {
    readAnnouncements();
    return keyCodeForCharacterInLayout(m_impl->table, character);
}

QString X11KeyboardLayout::characterForKeyCode(quint32 keyCode) const {
    readAnnouncements();
    return m_impl->table.value(keyCode);
}

} // namespace zelko
