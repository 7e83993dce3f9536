/*
 * Builds a GLSL program and remembers where its uniforms are. Build replaces the held program only
 * after the new one has linked, so a failed rebuild leaves the old one usable. Locations belong to
 * one program object, hence they are cleared whenever the id changes.
 */
#include "engine/gl/gl_program.h"

#include <vector>

#include "engine/core/log.h"

namespace engine::gl {

namespace {

GLuint Compile(std::string_view label, GLenum type, const char* source, const char* prefix = "") {
  GLuint shader = glCreateShader(type);
  // GLSL wants #version ahead of everything else, so the preamble leads and the defines follow it.
  const char* parts[] = {ShaderPreamble(), prefix, source};
  glShaderSource(shader, 3, parts, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed char, so an empty log still reads as a terminated string.
    std::vector<char> log(size_t(std::max(length, 1)));
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    Debug::LogError(std::string("GL: cannot compile the ") +
                    (type == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader of '" +
                    std::string(label) + "': " + log.data());
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

void Program::Release() {
  if (id_) glDeleteProgram(id_);
  id_ = 0;
  locations_.clear();
}

bool Program::Build(std::string_view label, const char* vertexSource, const char* fragmentSource,
                    const char* fragmentPrefix) {
  GLuint vs = Compile(label, GL_VERTEX_SHADER, vertexSource);
  GLuint fs = Compile(label, GL_FRAGMENT_SHADER, fragmentSource, fragmentPrefix);
  // Checked after both have compiled, so one attempt logs the errors of both.
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return false;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // Attached shaders are only marked here; GL frees them along with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(size_t(std::max(length, 1)));
    glGetProgramInfoLog(program, length, nullptr, log.data());
    Debug::LogError("GL: cannot link '" + std::string(label) + "': " + log.data());
    glDeleteProgram(program);
    return false;
  }
  if (id_) glDeleteProgram(id_);
  id_ = program;
  locations_.clear();
  return true;
}

GLint Program::Location(const char* name) {
  auto it = locations_.find(name);
  if (it != locations_.end()) return it->second;
  // A name that is no active uniform gives -1, which is cached too; glUniform calls ignore that
  // location.
  const GLint loc = glGetUniformLocation(id_, name);
  locations_.emplace(name, loc);
  return loc;
}

}  // namespace engine::gl
