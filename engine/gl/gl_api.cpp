#include "engine/gl/gl_api.h"

#include <cstdio>
#include <cstring>

namespace engine::gl {

ContextVersion CurrentContextVersion() {
  ContextVersion v;
  const auto* text = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  if (!text) return v;
  // "4.6 (Core Profile) Mesa …" on the desktop, "OpenGL ES 3.0 (WebGL 2.0 …)" in a browser.
  v.es = std::strncmp(text, "OpenGL ES", 9) == 0;
  const char* numbers = text + std::strcspn(text, "0123456789");
  if (std::sscanf(numbers, "%d.%d", &v.major, &v.minor) != 2) v.major = v.minor = 0;
  return v;
}

const char* ShaderPreamble() {
  return CurrentContextVersion().es
             ? "#version 300 es\nprecision highp float;\nprecision highp int;\n"
             : "#version 330 core\n";
}

}  // namespace engine::gl
