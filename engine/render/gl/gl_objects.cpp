#include "engine/render/gl/gl_objects.h"

#include <vector>

namespace engine::render::gl {

namespace {

GLuint Compile(GLenum stage, const char* source, std::string& error) {
  const GLuint shader = glCreateShader(stage);
  const char* const parts[2] = {ShaderPreamble(), source};
  glShaderSource(shader, 2, parts, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  std::vector<char> log(static_cast<std::size_t>(std::max(1, length)));
  glGetShaderInfoLog(shader, length, nullptr, log.data());
  error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
          " stage does not compile: " + log.data();
  glDeleteShader(shader);
  return 0;
}

}  // namespace

void FloatAttribute(GLuint location, int size, std::size_t stride, std::size_t offset) {
  glEnableVertexAttribArray(location);
  // OpenGL takes buffer offsets as pointers.
  glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                        reinterpret_cast<const void*>(offset));
}

Program BuildProgram(const char* vertexSource, const char* fragmentSource, std::string& error) {
  const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, error);
  if (vertex == 0) return {};
  const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
  if (fragment == 0) {
    // Shader names are plain integers here, not held by a Handle, so this early exit has to delete
    // the stage that did compile.
    glDeleteShader(vertex);
    return {};
  }
  Program program(glCreateProgram());
  glAttachShader(program.Get(), vertex);
  glAttachShader(program.Get(), fragment);
  glLinkProgram(program.Get());
  // An attached shader is only marked for deletion and goes when its program does, so both can be
  // released before the link status is known.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(program.Get(), GL_LINK_STATUS, &ok);
  if (ok == GL_TRUE) return program;
  GLint length = 0;
  glGetProgramiv(program.Get(), GL_INFO_LOG_LENGTH, &length);
  std::vector<char> log(static_cast<std::size_t>(std::max(1, length)));
  glGetProgramInfoLog(program.Get(), length, nullptr, log.data());
  error = std::string("the stages do not link: ") + log.data();
  return {};
}

}  // namespace engine::render::gl
