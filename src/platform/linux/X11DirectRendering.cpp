/*
 * Asks the X server which direct-rendering extensions it offers and uses the answer to choose
 * between OpenGL and Qt Quick's software renderer.
 */
#include "platform/linux/X11DirectRendering.h"

#include <QGuiApplication>
#include <array>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace zelko {

std::optional<X11DirectRendering> X11DirectRendering::query() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return std::nullopt;
    // All three asked before any answer is awaited: one round trip.
    static constexpr std::array<const char*, 3> names{"DRI3", "DRI2", "NV-GLX"};
    std::array<xcb_query_extension_cookie_t, 3> cookies{};
    for (std::size_t i = 0; i < names.size(); ++i)
        cookies[i] = xcb_query_extension(connection, uint16_t(std::strlen(names[i])), names[i]);
    std::array<bool, 3> present{};
    for (std::size_t i = 0; i < names.size(); ++i) {
        // A failed request gives a null reply and counts as an absent extension. The caller owns
        // each reply, and `free` accepts null.
        xcb_query_extension_reply_t* reply = xcb_query_extension_reply(connection, cookies[i], nullptr);
        present[i] = reply && reply->present;
        std::free(reply);
    }
    return X11DirectRendering{present[0], present[1], present[2]};
}

namespace {

// Mesa reads its switches this way.
bool isTrue(const QString& value) {
    const QString v = value.trimmed().toLower();
    return v == QLatin1String("1") || v == QLatin1String("true") || v == QLatin1String("yes") ||
           v == QLatin1String("y");
}

} // namespace

bool prefersSoftwareQuickRendering(const std::optional<X11DirectRendering>& server,
                                   const std::function<QString(const char*)>& environment) {
    // A backend named in either variable wins before the server's abilities are considered.
    if (!environment("QT_QUICK_BACKEND").isEmpty() || !environment("QSG_RHI_BACKEND").isEmpty())
        return false;
    // Without an answer from an X server there is no ground for leaving Qt's default.
    if (!server)
        return false;
    // Even with hardware support, a value such as " Yes " forces Mesa onto the processor, so the
    // software renderer is preferred then too.
    return !server->available() || isTrue(environment("LIBGL_ALWAYS_SOFTWARE"));
}

} // namespace zelko
