#include "headset/menu/menu_figures.h"

#include <algorithm>

#include "core/settings_keys.h"
#include "headset/menu/headset_menu.h"
#include "match/opponent_bowlers.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/storage/stored_settings.h"

namespace wickora {

CharacterMainMenuScripts::CharacterMainMenuScripts(Animator& animator)
    : anim_(animator), Target_(animator.object().pose()) {
  animator.Bind("ReachedDestination", [this] { ReachedDestination(); });
  animator.Bind("LookAtTarget", [this] { LookAtTarget(); });
}

void CharacterMainMenuScripts::MoveForward() {
  if (!OnlyOnce_) goForw_ = true;
}

void CharacterMainMenuScripts::MoveBackWard() {
  if (!OnlyOnce_) goForw_ = false;
}

void CharacterMainMenuScripts::OnFrame() {
  // At home Forward_ is true and only a request to go forward matches it; out, only a request to
  // come back does. At the start the two differ, so he stands still.
  if (OnlyOnce_ || goForw_ != Forward_) return;
  OnlyOnce_ = true;
  anim_->Fire(goForw_ ? "WalkForward" : "Turn");
}

// Going out is one walk, and he is free when it ends. Coming back is a turn, a walk and a second
// turn: this flips Forward_ after the walk, and LookAtTarget reads it to tell the first turn from
// the last.
void CharacterMainMenuScripts::ReachedDestination() {
  Forward_ = !Forward_;
  // Back at home he has still to turn round.
  OnlyOnce_ = Forward_;
  anim_->Fire(Forward_ ? "Turn" : "Idle");
}

void CharacterMainMenuScripts::LookAtTarget() {
  if (!Forward_) return anim_->Fire("WalkForward");
  OnlyOnce_ = false;
  anim_->Fire("Idle");
  // Puts him exactly on his stored pose, so that drift from the animated walks does not add up.
  object().SetPose(Target_);
}

void PointerTracking::OnStart() {
  start_ = object().position();
  hand_at_rest_ = links->hand->local_position();
}

void PointerTracking::OnFrame() {
  constexpr float kWalkingSpeed = 2;
  // No faster, or the bat could pass through a ball between two physics steps.
  constexpr float kHandSpeed = 6;
  walked_ =
      std::clamp(walked_ + input().axis(Axis::Vertical) * kWalkingSpeed * frame_time(), 0.0f, links->longest_walk);
  object().SetPosition(start_ + object().forward() * walked_);

  const auto pointer = std::ranges::find(input().touches(), false, &Touch::on_widget);
  const Vec3 goal = pointer == input().touches().end() ? hand_at_rest_ : HandUnder(pointer->position);
  links->hand->SetLocalPosition(MoveTowards(links->hand->local_position(), goal, kHandSpeed * frame_time()));
}

// Where the hand holds the middle of the bat under the pointer, at its usual reach.
Vec3 PointerTracking::HandUnder(Vec2 pointer) const {
  constexpr float kHandAboveMiddle = 0.68f;
  const Object& head = *links->head;
  const Vec2 canvas = input().canvas_size();
  // The height seen at distance 1, about 1.15 for a field of view of 60 degrees. Both axes are
  // divided by the canvas height, so the width needs no aspect ratio.
  const float view_height = 2 * std::tan(glm::radians(head.Get<Camera>()->field_of_view / 2));
  const Vec3 ray = head.local_rotation() * Vec3((pointer - canvas / 2.0f) / canvas.y * view_height, 1);
  // Stretches the ray until its depth equals that of the resting hand.
  return head.local_position() + ray * (hand_at_rest_.z / ray.z) + kUp * kHandAboveMiddle;
}

MainMenuBat::MainMenuBat(HTCMainMenu& menu) : mainMenu_(menu) {}

void MainMenuBat::OnTrigger(const Contact& contact) {
  if (contact.other.tag() == "StartBtn") mainMenu_->PlayGameBtn();
}

GoToGamePlay::GoToGamePlay(OpponentTeamData& opponents, std::string scene_name)
    : opponents_(opponents), loadingSceneName(std::move(scene_name)) {}

void GoToGamePlay::OnTrigger(const Contact& contact) {
  if (contact.other.tag() != "Batsman") return;
  opponents_->GetIndex(engine().Shared<StoredSettings>().GetInt(keys::kOpponentTeam));
  engine().LoadScene(loadingSceneName);
}

}  // namespace wickora
