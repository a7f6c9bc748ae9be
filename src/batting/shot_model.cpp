/*
 * Joins the stroke tables to the scene: it measures where the ball pitches, draws the stroke,
 * launch and force, and arranges the field for either batting hand. SetPos has to run before the
 * field is mirrored or reset, as both work from the marks that it stores in IniPos_. The sign of
 * the striker's x scale is the record of which way round things stand.
 */
#include "batting/shot_model.h"

#include "batting/batsman.h"
#include "batting/stroke_tables.h"
#include "batting/timing.h"
#include "core/ground.h"
#include "fielding/wicket_keeper.h"
#include "platform/scene/object.h"

namespace wickora {
namespace {

struct KeeperStand {
  float up_x;
  float back_x;
};
constexpr KeeperStand kStandForLeftHander{0.6f, 2};
constexpr KeeperStand kStandForRightHander{-0.5f, -0.35f};
constexpr float kKeeperBackZ = 19.2f;

constexpr Vec3 kMirror{-1, 1, 1};

}  // namespace

ShotName OneCommonScript::DecideTheShot(float SwipeDirectio, bool SameHands, BallSwingingKinds BallStatus) {
  if (BallStatus != BallSwingingKinds::Straight) return ShotName::None;
  const Vec3 spot = links->BallPitchingPoint_->position();
  // The sign of the scale makes leg side positive for both hands. A ball 0.3 to the +x side of
  // this object gives 0.3 for a right-hander and -0.3 for a left-hander.
  const float line = (spot.x - object().position().x) * glm::sign(links->batsman_->local_scale().x);
  return PlayerStroke({.length = spot.z, .line = line}, SwipeDirectio, SameHands, random());
}

Object& OneCommonScript::GetThisDirectionOfShot(int index, bool LofPressed) {
  const Launch launch = DrawLaunch(index, LofPressed, random());
  return links->NewBallSpwanPoints_[launch.point]->SetLocalEuler(launch.local_euler);
}

float OneCommonScript::GetTheForceOverBall(TimingGrade grade) { return DrawForce(grade, random()); }

void OneCommonScript::SetPos() {
  // Without this a second call would append, and the marks would no longer match Fielders_ by
  // index.
  IniPos_.clear();
  for (const Ref<Object>& fielder : links->Fielders_) IniPos_.push_back(fielder->position());
  if (Batsman* batsman = links->batsman_->Get<Batsman>()) batsman->OrigionalPositionBatsman_ = ground::kStrikerStance;
}

void OneCommonScript::BattingHandSetting(BattingHand hand) {
  // The mirror happens only if the striker now has the other hand's scale, so asking for the same
  // hand twice leaves the field alone. The exact comparison holds because mirroring only changes
  // the sign.
  const float other_hands_scale = hand == BattingHand::Left ? ground::kStrikerScale : -ground::kStrikerScale;
  if (links->batsman_->local_scale().x == other_hands_scale) UltaKrDo();
  SetKeeperUpAndFar(hand);
}

void OneCommonScript::SetKeeperUpAndFar(BattingHand hand) {
  if (!links->Keeper_) return;
  const KeeperStand stand = hand == BattingHand::Left ? kStandForLeftHander : kStandForRightHander;
  Object& keeper = links->Keeper_->object();
  // Only x and z come from the tables; the keeper's height is kept.
  const float height = keeper.position().y;
  keeper.SetPosition(links->Keeper_->KeeperUp_ ? Vec3(stand.up_x, height, ground::kKeeperUpZ)
                                               : Vec3(stand.back_x, height, kKeeperBackZ));
}

void OneCommonScript::ResetAllFielders() {
  // Pairs by index, so Fielders_ must keep its order and not shrink after SetPos. Before SetPos
  // there are no marks and nobody moves.
  for (std::size_t i = 0; i < IniPos_.size(); ++i) links->Fielders_[i]->SetPosition(IniPos_[i]);
}

void OneCommonScript::UltaKrDo() {
  Object& striker = *links->batsman_;
  if (Batsman* batsman = striker.Get<Batsman>()) {
    batsman->OrigionalPositionBatsman_ *= kMirror;
    striker.SetPosition(batsman->OrigionalPositionBatsman_);
  }
  striker.SetLocalScale(striker.local_scale() * kMirror);
  // The marks themselves are mirrored, so later resets keep the new side. A mark at x = 12, z = 30
  // goes to x = -12, z = 30, at height 0.
  for (Vec3& position : IniPos_) position = {-position.x, 0, position.z};
  ResetAllFielders();
}

}  // namespace wickora
