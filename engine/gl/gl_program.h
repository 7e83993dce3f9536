#pragma once
// A linked GLSL program with cached uniform locations.

#include "engine/gl/gl_api.h"

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"

namespace engine::gl {

class Program {
 public:
  Program() = default;
  // The destructor leaves GL alone (the context may be gone); Release() frees the program.
  ~Program() = default;
  void Release();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Compiles and links; on failure logs the compiler's message and returns false.
  // `fragmentPrefix` (defines) goes between the preamble and the fragment source.
  bool Build(std::string_view label, const char* vertexSource, const char* fragmentSource,
             const char* fragmentPrefix = "");
  void Use() const { glUseProgram(id_); }
  GLuint id() const { return id_; }

  GLint Location(const char* name);
  void Set(const char* name, int v) { glUniform1i(Location(name), v); }
  void Set(const char* name, int x, int y) { glUniform2i(Location(name), x, y); }
  void Set(const char* name, float v) { glUniform1f(Location(name), v); }
  void Set(const char* name, const Vector2& v) { glUniform2f(Location(name), v.x, v.y); }
  void Set(const char* name, const Vector3& v) { glUniform3f(Location(name), v.x, v.y, v.z); }
  void Set(const char* name, const Vector4& v) { glUniform4f(Location(name), v.x, v.y, v.z, v.w); }
  void Set(const char* name, const Color& c) { glUniform4f(Location(name), c.r, c.g, c.b, c.a); }
  void Set(const char* name, const Matrix4x4& m) {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, m.data());
  }

 private:
  GLuint id_ = 0;
  std::unordered_map<std::string, GLint> locations_;
};

}  // namespace engine::gl
