#include "scenes/match/cut_scenes.h"

#include "platform/render/camera.h"

namespace wickora {
namespace {

Object& AddShot(Object& parent, std::string name, Vec3 from, Vec3 to, float field_of_view) {
  Object& shot = parent.CreateChild(std::move(name));
  shot.CreateChild("Camera", from).LookAt(to).Add<Camera>(field_of_view);
  return shot;
}

}  // namespace

std::array<Link<Object>, 2> StageIntro(MatchCast& cast) {
  return {AddShot(cast.intro, "FieldersComeOut", {38, 15, -44}, {0, 2, 4}, 42),
          AddShot(cast.intro, "BatsmenComeOut", {-7, 2.4f, -1}, {0.4f, 1.1f, 7.5f}, 34)};
}

void StageWalkBack(MatchCast& cast) { AddShot(cast.out_scene, "WalkBack", {9, 2.6f, -2}, {0, 1.6f, 9}, 40); }

}  // namespace wickora
