#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include "engine/render/gl/gl_api.h"

namespace engine::render::gl {

// Owns one OpenGL object name and deletes it with its deleter; movable, not copyable. Made and
// destroyed while the context that made it is current.
template <void (*Delete)(GLuint)>
class Handle {
 public:
  Handle() = default;
  explicit Handle(GLuint name) : name_(name) {}
  Handle(Handle&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
  Handle& operator=(Handle&& other) noexcept {
    if (this != &other) {
      Reset();
      name_ = std::exchange(other.name_, 0);
    }
    return *this;
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() { Reset(); }

  GLuint Get() const noexcept { return name_; }
  explicit operator bool() const noexcept { return name_ != 0; }
  void Reset() {
    if (name_ != 0) Delete(name_);
    name_ = 0;
  }

 private:
  GLuint name_ = 0;
};

inline void DeleteBuffer(GLuint name) {
  glDeleteBuffers(1, &name);
}
inline void DeleteVertexArray(GLuint name) {
  glDeleteVertexArrays(1, &name);
}
inline void DeleteTexture(GLuint name) {
  glDeleteTextures(1, &name);
}
inline void DeleteProgram(GLuint name) {
  glDeleteProgram(name);
}

inline void DeleteFramebuffer(GLuint name) {
  glDeleteFramebuffers(1, &name);
}

using Buffer = Handle<&DeleteBuffer>;
using VertexArray = Handle<&DeleteVertexArray>;
using TextureObject = Handle<&DeleteTexture>;
using Program = Handle<&DeleteProgram>;
using Framebuffer = Handle<&DeleteFramebuffer>;

inline Buffer MakeBuffer() {
  GLuint name = 0;
  glGenBuffers(1, &name);
  return Buffer(name);
}

inline VertexArray MakeVertexArray() {
  GLuint name = 0;
  glGenVertexArrays(1, &name);
  return VertexArray(name);
}

// Points vertex attribute `location` at `size` floats, `offset` bytes into each `stride`-byte
// vertex of the bound array buffer, and turns it on.
void FloatAttribute(GLuint location, int size, std::size_t stride, std::size_t offset);

// Compiles and links a program from its two stages. An empty program, with `error` saying which
// stage failed and the compiler's log, when it does not build.
Program BuildProgram(const char* vertexSource, const char* fragmentSource, std::string& error);

// Draw calls issued, for the frame's figures.
struct DrawStats {
  int drawCalls = 0;
  int triangles = 0;
  void Count(int trianglesDrawn) {
    ++drawCalls;
    triangles += trianglesDrawn;
  }
};

}  // namespace engine::render::gl
