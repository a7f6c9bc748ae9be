#pragma once

#include <GLES3/gl3.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "platform/render/texture.h"

// Owners of OpenGL objects. All need a current context, also when they are destroyed.
namespace wickora::gl {

template <auto Generate, auto Delete>
class Name {
 public:
  Name() { Generate(1, &id_); }
  Name(Name&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
  ~Name() { Delete(1, &id_); }

  operator GLuint() const { return id_; }

 private:
  GLuint id_ = 0;
};

using TextureName = Name<glGenTextures, glDeleteTextures>;

// A picture with premultiplied opacity, which is how everything is blended, and then its ever smaller copies. We make
// those ourselves, on any thread: a software renderer takes a tenth of a second to compile its own way of doing so.
using Levels = std::vector<Image>;
Levels MakeLevels(Image image, bool mipmaps);

TextureName Upload(const Levels& levels, bool repeats);

// A pair of shaders; `defines` goes at the head of both.
class Program {
 public:
  Program(const std::string& defines, const char* vertex_source, const char* fragment_source);
  Program(const Program&) = delete;
  ~Program() { glDeleteProgram(id_); }

  void Use() const { glUseProgram(id_); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

 private:
  GLuint id_;
};

struct Attribute {
  GLint components;
  GLenum type;
  std::size_t offset;
};

// Indexed triangles.
class Geometry {
 public:
  Geometry(GLsizei stride, std::initializer_list<Attribute> attributes);

  template <class V>
  void Fill(const std::vector<V>& vertices, const std::vector<std::uint32_t>& indices, GLenum usage) {
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(V)), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 4), indices.data(), usage);
    index_count_ = indices.size();
  }

  std::size_t index_count() const { return index_count_; }
  void Draw(std::size_t first_index, std::size_t count) const;

 private:
  Name<glGenVertexArrays, glDeleteVertexArrays> layout_;
  Name<glGenBuffers, glDeleteBuffers> vertices_;
  Name<glGenBuffers, glDeleteBuffers> indices_;
  std::size_t index_count_ = 0;
};

// Somewhere to draw that is not a window.
class Target {
 public:
  Target(glm::ivec2 size, int samples, bool with_depth);

  glm::ivec2 size() const { return size_; }
  GLuint framebuffer() const { return framebuffer_; }

 private:
  glm::ivec2 size_;
  Name<glGenFramebuffers, glDeleteFramebuffers> framebuffer_;
  Name<glGenRenderbuffers, glDeleteRenderbuffers> color_;
  Name<glGenRenderbuffers, glDeleteRenderbuffers> depth_;
};

inline void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

}  // namespace wickora::gl
