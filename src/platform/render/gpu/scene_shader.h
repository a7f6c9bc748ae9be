#pragma once

#include "platform/render/gpu/gl_objects.h"

namespace wickora {

// The one shader of the 3D pass. A software renderer pays for every instruction of every pixel, so light is worked out
// per vertex and each combination of features is a program of its own.
struct SceneShader {
  enum Feature { kSkinned = 1, kTextured = 2, kCutout = 4, kLit = 8, kShadow = 16 };

  explicit SceneShader(int features);

  gl::Program program;
  GLint view_projection = program.Uniform("view_projection");
  GLint model = program.Uniform("model");
  GLint bones = program.Uniform("bones");
  GLint tint = program.Uniform("tint");
  GLint uv_transform = program.Uniform("uv_transform");
  GLint light = program.Uniform("light");
};

}  // namespace wickora
