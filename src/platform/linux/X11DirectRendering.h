#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace zelko {

// Whether OpenGL programs on this X server can draw with the graphics hardware: Mesa's drivers
// need DRI3 or DRI2, NVIDIA's own driver brings its GLX. Without any (Xvfb, most VNC servers),
// Mesa draws on the processor with llvmpipe.
struct X11DirectRendering {
    bool dri3 = false;
    bool dri2 = false;
    bool nvidiaGlx = false;

    bool available() const { return dri3 || dri2 || nvidiaGlx; }

    // Asked over Qt's own connection; none when Qt is not on X11.
    static std::optional<X11DirectRendering> query();
};

// Whether Qt Quick should draw with its own software renderer rather than OpenGL. Where OpenGL
// would be drawn on the processor anyway, Qt's renderer draws the same windows for less: loading
// llvmpipe alone costs more memory and start time than a history of thousands of entries, and
// its frames cost more. A renderer the user asked Qt for stays. `environment` gives a variable's value, empty
// when it is not set.
bool prefersSoftwareQuickRendering(const std::optional<X11DirectRendering>& server,
                                   const std::function<QString(const char*)>& environment);

} // namespace zelko
