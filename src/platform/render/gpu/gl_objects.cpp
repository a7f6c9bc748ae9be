/*
 * Prepares pictures for OpenGL ES and wraps the making of its textures, shader programs, vertex
 * layouts and offscreen targets. MakeLevels does its work without OpenGL, and its result goes to
 * Upload, which needs the context. The other functions need it too, and they leave what they made
 * bound. Failed shaders and incomplete targets are reported by exceptions.
 */
#include "platform/render/gpu/gl_objects.h"

#include <algorithm>
#include <stdexcept>

namespace wickora::gl {
namespace {

void AttachShader(GLuint program, GLenum kind, const std::string& source) {
  const GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // This only marks the shader for deletion. It lives on while attached to the program, so its
  // status and log can still be read below, and it goes when the program does.
  glDeleteShader(shader);

  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled) return;
  char message[512] = {};
  glGetShaderInfoLog(shader, sizeof message, nullptr, message);
  throw std::runtime_error(std::string("cannot compile a shader: ") + message);
}

// Averages blocks of two by two pixels. An odd last row or column is dropped, so a width of 5
// becomes 2, but no side falls below 1.
Image Halved(const Image& image) {
  Image half{std::max(1, image.width / 2), std::max(1, image.height / 2)};
  half.pixels.reserve(half.area());
  // In a picture one pixel wide or high the neighbour is the pixel itself, which keeps the reads
  // inside it.
  const int right = image.width > 1 ? 1 : 0, below = image.height > 1 ? image.width : 0;
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      // Twice (y * width + x) is row 2y, column 2x of the larger picture.
      const glm::u8vec4* corner = image.pixels.data() + 2 * (y * image.width + x);
      // Summed as ints, since four bytes could overflow one. Adding 2 rounds to nearest: 1, 1, 1
      // and 0 give 5 / 4 = 1.
      half.pixels.emplace_back((glm::ivec4(corner[0]) + glm::ivec4(corner[right]) + glm::ivec4(corner[below]) +
                                glm::ivec4(corner[below + right]) + 2) /
                               4);
    }
  }
  return half;
}

}  // namespace

Levels MakeLevels(Image image, bool mipmaps) {
  for (glm::u8vec4& pixel : image.pixels) {
    // Adding 127 rounds the division: 200 at opacity 128 gives 25,727 / 255 = 100. This has to
    // precede the halving, or the colour of clear pixels would bleed into the smaller levels.
    if (pixel.a < 255) pixel = {(glm::ivec3(pixel) * int{pixel.a} + 127) / 255, pixel.a};
  }
  // With mipmaps the halving goes on down to a single pixel: 8 by 4 is followed by 4 by 2, 2 by 1
  // and 1 by 1.
  Levels levels;
  levels.push_back(std::move(image));
  while (mipmaps && levels.back().pixels.size() > 1) levels.push_back(Halved(levels.back()));
  return levels;
}

TextureName Upload(const Levels& levels, bool repeats) {
  TextureName texture;
  glBindTexture(GL_TEXTURE_2D, texture);
  // The storage fixes the size of every level at half the one before, rounded down and at least 1.
  // Halved must follow the same rule or the uploads below would not match.
  glTexStorage2D(GL_TEXTURE_2D, static_cast<GLsizei>(levels.size()), GL_RGBA8, levels[0].width, levels[0].height);
  for (GLint index = 0; const Image& level : levels) {
    glTexSubImage2D(GL_TEXTURE_2D, index++, 0, 0, level.width, level.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    level.pixels.data());
  }
  // Blending two mipmap levels would cost a software renderer half as much again.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels.size() > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
  return texture;
}

Program::Program(const std::string& defines, const char* vertex_source, const char* fragment_source)
    : id_(glCreateProgram()) {
  // The version has to be the very first line of a shader, so the defines can only follow it.
  const std::string head = "#version 300 es\nprecision highp float;\n" + defines;
  AttachShader(id_, GL_VERTEX_SHADER, head + vertex_source);
  AttachShader(id_, GL_FRAGMENT_SHADER, head + fragment_source);
  glLinkProgram(id_);
  GLint linked = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &linked);
  if (!linked) throw std::runtime_error("cannot link a shader program");
}

Geometry::Geometry(GLsizei stride, std::initializer_list<Attribute> attributes) {
  // The layout must be bound first, because it records the index buffer and, for each attribute,
  // the vertex buffer bound at that moment. Draw can then bind the layout alone.
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  GLuint location = 0;
  for (const Attribute& attribute : attributes) {
    glEnableVertexAttribArray(location);
    // The values are not normalised: a byte of 3 reaches a float input as 3.0.
    glVertexAttribPointer(location++, attribute.components, attribute.type, GL_FALSE, stride,
                          reinterpret_cast<const void*>(attribute.offset));
  }
}

void Geometry::Draw(std::size_t first_index, std::size_t count) const {
  glBindVertexArray(layout_);
  // With an index buffer bound, the pointer is an offset in bytes: first index 900 becomes 3600.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(first_index * sizeof(std::uint32_t)));
}

Target::Target(glm::ivec2 size, int samples, bool with_depth) : size_(size) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  };
  attach(color_, GL_RGB8, GL_COLOR_ATTACHMENT0);
  // Depth and stencil share one buffer. Without depth, `depth_` is a name that never gets storage.
  if (with_depth) attach(depth_, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
  // An unsupported size, format or number of samples shows up only here, once everything is
  // attached. The names made so far are members, so they are deleted when this throws.
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error("OpenGL cannot draw a picture of this size");
  }
}

}  // namespace wickora::gl
