// The one place the render layer (and the window below it) gets its GL declarations from: libepoxy
// on the desktop, which loads desktop GL or GLES at run time, and the browser's WebGL 2 as GLES 3.0
// headers. Only engine sources include it; no header the game sees does.
#pragma once

#if defined(__EMSCRIPTEN__)
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace eng {

// True when the current context is desktop GL (3.3 core), false for GLES 3.0 and WebGL 2.
inline bool GlIsDesktop() {
#if defined(__EMSCRIPTEN__)
    return false;
#else
    return epoxy_is_desktop_gl();
#endif
}

}  // namespace eng
