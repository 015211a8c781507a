/*
 * Checks when Qt Quick should draw in software, and whether the X server's means of direct
 * rendering are recognised. The first test needs no display: it pairs made-up servers and
 * environments with the expected choice. The second asks the real server and compares the result
 * with what a separate Xlib connection reports; it is skipped unless Qt runs on xcb.
 */
#include "platform/linux/X11DirectRendering.h"
#include "common/DesktopRequirement.h"

#include <QGuiApplication>
#include <QHash>
#include <gtest/gtest.h>

#include <X11/Xlib.h>

namespace zelko {
namespace {

// Qt's renderer is chosen only where OpenGL would be drawn on the processor anyway, and never
// over a renderer the user asked Qt for.
TEST(SoftwareQuickRendering, OnlyWhereOpenGlWouldBeSoftware) {
    const X11DirectRendering none;
    // The values stand in the order dri3, dri2, nvidiaGlx; each of the three samples below sets
    // just one, which is enough to count as direct rendering.
    const X11DirectRendering dri3{true, false, false};
    const X11DirectRendering dri2{false, true, false};
    const X11DirectRendering nvidia{false, false, true};
    struct Case {
        const char* what;
        // nullopt means there is no X server at all, which differs from a server that offers none
        // of the three extensions.
        std::optional<X11DirectRendering> server;
        QHash<QByteArray, QString> environment;
        bool software;
    };
    // Without a server the answer is no, even when Mesa is told to use software. A backend named
    // for Qt also gives no, even if it is the software one. Otherwise a switched-on Mesa variable
    // or a server without direct rendering gives yes; " True " counts as on, while "0" and an
    // empty value do not.
    const Case cases[] = {
        {"no X server", std::nullopt, {}, false},
        {"no X server, software asked of Mesa", std::nullopt, {{"LIBGL_ALWAYS_SOFTWARE", "1"}}, false},
        {"no direct rendering", none, {}, true},
        {"DRI3", dri3, {}, false},
        {"DRI2", dri2, {}, false},
        {"NVIDIA", nvidia, {}, false},
        {"DRI3, software asked of Mesa", dri3, {{"LIBGL_ALWAYS_SOFTWARE", "1"}}, true},
        {"DRI3, software asked of Mesa in words", dri3, {{"LIBGL_ALWAYS_SOFTWARE", " True "}}, true},
        {"DRI3, software turned off", dri3, {{"LIBGL_ALWAYS_SOFTWARE", "0"}}, false},
        {"DRI3, software switch empty", dri3, {{"LIBGL_ALWAYS_SOFTWARE", ""}}, false},
        {"no direct rendering, OpenGL asked of Qt", none, {{"QSG_RHI_BACKEND", "opengl"}}, false},
        {"no direct rendering, a Qt Quick backend asked", none, {{"QT_QUICK_BACKEND", "rhi"}}, false},
        {"no direct rendering, the software backend asked", none, {{"QT_QUICK_BACKEND", "software"}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The environment is passed in as a lookup, so variables set on the machine running the
        // test have no influence. A name missing from the table gives a null string.
        EXPECT_EQ(prefersSoftwareQuickRendering(
                      c.server, [&](const char* name) { return c.environment.value(QByteArray(name)); }),
                  c.software);
    }
}

// The extensions asked over Qt's connection are the server's, each under its own name.
TEST(X11DirectRenderingQuery, AsTheServerTells) {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        ZELKO_SKIP_WITHOUT_DESKTOP("needs an X11 display");
    const auto rendering = X11DirectRendering::query();
    ASSERT_TRUE(rendering);
    // A connection of the test's own, so the expected values do not come from the code being
    // tested.
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    const auto present = [display](const char* name) {
        int opcode = 0;
        int event = 0;
        int error = 0;
        // Xlib needs somewhere to write the three codes, but only the presence of the extension
        // matters here.
        return XQueryExtension(display, name, &opcode, &event, &error) == True;
    };
    EXPECT_EQ(rendering->dri3, present("DRI3"));
    EXPECT_EQ(rendering->dri2, present("DRI2"));
    EXPECT_EQ(rendering->nvidiaGlx, present("NV-GLX"));
    XCloseDisplay(display);
}

} // namespace
} // namespace zelko
