#pragma once
// The OpenGL entry points the renderer uses: OpenGL 3.3 core on the desktop (loaded by
// libepoxy), OpenGL ES 3.0 in the browser (WebGL2). The renderer keeps to what both offer;
// shaders get their version line from ShaderPreamble().

#if defined(__EMSCRIPTEN__)
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace engine::gl {

// The current context's version, and whether the renderer runs on it: OpenGL 3.3 or later, or
// OpenGL ES 3.0 or later. Needs a current context.
struct ContextVersion {
  int major = 0;
  int minor = 0;
  bool es = false;
  bool supported() const { return major > 3 || (major == 3 && (es || minor >= 3)); }
};
ContextVersion CurrentContextVersion();

// "#version 330 core" on desktop GL, "#version 300 es" plus default precisions on GL ES: read
// from the current context's version string, so it needs a current context.
const char* ShaderPreamble();

}  // namespace engine::gl
