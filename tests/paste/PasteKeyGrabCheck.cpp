/*
 * Finds out whether a key or the whole keyboard is free by grabbing it as a separate X client and
 * giving it back at once. Each check opens its own connection, reads the server's answer from an
 * error or a reply, and closes the connection on return. A display that cannot be reached gives
 * false, just like a held key.
 */
#include "paste/PasteKeyGrabCheck.h"

#include <cstdlib>
#include <xcb/xcb.h>

namespace zelko::test {

namespace {

// A connection of its own, so nothing of the check stays on the server.
class Connection {
public:
    Connection() : m_connection(xcb_connect(nullptr, nullptr)) {}
    ~Connection() { xcb_disconnect(m_connection); }
    bool isOpen() const { return !xcb_connection_has_error(m_connection); }
    xcb_connection_t* get() const { return m_connection; }
    xcb_window_t root() const { return xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root; }

private:
    xcb_connection_t* m_connection;
};

} // namespace

bool anotherClientCanGrabPasteKey(quint32 keyCode) {
    Connection x;
    if (!x.isOpen())
        return false;
    // The checked form hands a refusal to xcb_request_check, which waits for the server's answer;
    // otherwise the error would arrive later among the events.
    const xcb_void_cookie_t grab =
        xcb_grab_key_checked(x.get(), 0, x.root(), XCB_MOD_MASK_CONTROL, xcb_keycode_t(keyCode),
                             XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
    if (xcb_generic_error_t* error = xcb_request_check(x.get(), grab)) {
        std::free(error);
        return false;
    }
    xcb_ungrab_key(x.get(), xcb_keycode_t(keyCode), x.root(), XCB_MOD_MASK_CONTROL);
    xcb_flush(x.get());
    return true;
}

bool anotherClientCanGrabKeyboard() {
    Connection x;
    if (!x.isOpen())
        return false;
    xcb_grab_keyboard_reply_t* reply = xcb_grab_keyboard_reply(
        x.get(),
        xcb_grab_keyboard(x.get(), 0, x.root(), XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
        nullptr);
    // A keyboard that is taken or frozen is reported in the reply's status, not as an error. A
    // missing reply counts as refused.
    const bool granted = reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
    std::free(reply);
    if (granted) {
        xcb_ungrab_keyboard(x.get(), XCB_CURRENT_TIME);
        xcb_flush(x.get());
    }
    return granted;
}

} // namespace zelko::test
