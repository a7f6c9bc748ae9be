/*
 * Holds the GLSL of the 3D pass and builds one program from it for a given set of feature bits.
 * The bits become preprocessor definitions ahead of both stages, so a feature that is off costs
 * nothing when drawing. Colours leave the vertex stage with alpha multiplied in.
 */
#include "platform/render/gpu/scene_shader.h"

#include <fmt/format.h>

#include "platform/render/mesh.h"

namespace wickora {
namespace {

// A shadow slides each point away from the sun by its height: with the sun at (0.6, 0.8, 0), a
// point 2 high moves 1.5 along x. SHADOW is tested before LIT, so a shadow takes the plain tint
// even if both are set.
constexpr const char* kVertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec2 bone_pair;
layout(location = 5) in float blend;
uniform mat4 view_projection, model, bones[MAX_BONES];
uniform vec4 tint, uv_transform;
uniform vec3 light[5];  // The way to the sun; the colours of sun, sky and ground; the eye.
out vec4 shade;
out vec2 texel;

void main() {
  vec4 point = vec4(position, 1);
  vec3 facing = normal;
#if SKINNED
  mat4 skin = bones[int(bone_pair.x)] * (1.0 - blend) + bones[int(bone_pair.y)] * blend;
  point = vec4((skin * point).xyz, 1);
  facing = mat3(skin) * facing;
#endif
  point = model * point;
  shade = color * tint;
#if SHADOW
  point.xz -= light[0].xz * (max(point.y, 0.0) / light[0].y);
  point.y = 0.02;
  shade = tint;
#elif LIT
  facing = normalize(mat3(model) * facing);
  float sunny = max(dot(facing, light[0]), 0.0);
  // A lamp by the camera keeps faces that are turned from the sun rounded.
  float fill = max(dot(facing, normalize(light[4] - point.xyz)), 0.0) * (1.0 - sunny) * 0.22;
  shade.rgb *= mix(light[3], light[2], facing.y * 0.5 + 0.5) + light[1] * sunny + fill;
#endif
  shade.rgb *= shade.a;
  texel = uv * uv_transform.xy + uv_transform.zw;
  gl_Position = view_projection * point;
}
)";

constexpr const char* kFragmentSource = R"(
uniform sampler2D picture;
in vec4 shade;
in vec2 texel;
out vec4 pixel;

void main() {
  pixel = shade;
#if TEXTURED
  // The bias stands in for anisotropic filtering on the slanting ground and stands.
  vec4 painted = texture(picture, texel, -0.6);
#if CUTOUT
  if (painted.a < 0.5) discard;
  painted /= painted.a;
#endif
  pixel *= painted;
#endif
}
)";

// Each value is the masked bit, not 0 or 1: features 17 gives SKINNED 1 and SHADOW 16. The sources
// must therefore test with #if and not compare with 1.
std::string Defines(int features) {
  return fmt::format(
      "#define MAX_BONES {}\n#define SKINNED {}\n#define TEXTURED {}\n#define CUTOUT {}\n#define LIT {}\n"
      "#define SHADOW {}\n",
      kMaxBones, features & SceneShader::kSkinned, features & SceneShader::kTextured, features & SceneShader::kCutout,
      features & SceneShader::kLit, features & SceneShader::kShadow);
}

}  // namespace

SceneShader::SceneShader(int features) : program(Defines(features), kVertexSource, kFragmentSource) {}

}  // namespace wickora
