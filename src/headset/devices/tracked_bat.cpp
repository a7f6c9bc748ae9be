/*
 * Sets the bat in the hand, makes the bat device vibrate on contact, and runs a practice bench.
 * The bench goes in a circle: InstantiateBall puts up a ball and clears OnlyOnce_, a touch
 * reported by BenchBatPart swaps it for a struck one, ReleaseBall launches that, and a timer
 * starts again.
 */
#include "headset/devices/tracked_bat.h"

#include <cmath>

#include "core/settings_keys.h"
#include "headset/devices/device_links.h"
#include "platform/physics/body.h"
#include "platform/scene/engine.h"
#include "platform/storage/stored_settings.h"

namespace wickora {
namespace {

// How the bat lies in the hand, by the stored controller setting: "BAT 1", "CONTROLLER", "BAT 2".
constexpr std::array<Vec3, 3> kHandledBatPositions{{{0, 0.04f, 0}, {0, 0, 0}, {0, -0.05f, 0.03f}}};
constexpr std::array<Vec3, 3> kHandledBatRotations{{{-18, 30, 0}, {-6, 0, 0}, {14, -35, 0}}};

}  // namespace

int StoredController(Engine& engine) {
  const int stored = engine.Shared<StoredSettings>().GetInt(keys::kHeadsetControl, kDefaultController);
  // A stored value outside 0 to 2, such as 3, gives the default, so the checked lookup in
  // PutBatInHand does not throw.
  return stored >= 0 && stored < std::ssize(kHandledBatPositions) ? stored : kDefaultController;
}

void PutBatInHand(Object& bat, int controller) {
  bat.SetLocalPosition(kHandledBatPositions.at(controller)).SetLocalEuler(kHandledBatRotations.at(controller));
}

void BatPartsScript::OnContact(const Contact& contact) {
  const std::string& tag = contact.other.tag();
  if (OnlyOnce_ || (tag != "Bat" && tag != "Middle" && tag != "Handle")) return;
  auto* device = scene().Find<CommunicationManager_>();
  if (!device) return;
  // Set only once a device has been found, so a contact without one does not use up the single
  // vibration.
  OnlyOnce_ = true;
  device->SendMessageToBat(contact.other.name(), 1, 1);
  device->TurnOffViberation(contact.other.name());
}

void BatViberationTest::OnStart() {
  InstantiateBall();
  ControlSelectionOculus(StoredController(engine()));
}

void BatViberationTest::RemoveBall() {
  if (Object* ball = scene().FindWithTag("Ball")) ball->Destroy();
}

void BatViberationTest::InstantiateBall() {
  RemoveBall();
  OnlyOnce_ = false;
  scene().Spawn(links->NewFakeBall_, links->CreateBallPos_->position(), links->CreateBallPos_->rotation());
}

void BatViberationTest::ControlSelectionOculus(int index_) { PutBatInHand(*links->BAT_, testingOnHTC ? 2 : index_); }

void BatViberationTest::CreateNewBall(Vec3 contactPoint_) {
  // Reads the flag and sets it in one step: if several parts of the bat touch the ball, only the
  // first counts.
  if (std::exchange(OnlyOnce_, true)) return;
  RemoveBall();
  Run(ReleaseBall(scene().Spawn(links->HittedBall_, contactPoint_, links->ContactPoint_->rotation()).SetActive(false)));
  After(NewBallInitTime_, [this] { InstantiateBall(); });
}

Routine BatViberationTest::ReleaseBall(Ref<Object> bal_) {
  co_await NextFrame{};
  // With ForceAmount_ 10 and magnitude_ 1 the factor is 10 + 3 + 2 = 15.
  const Vec3 forcePoint = -(bal_->up() - ForceSubtractor) * (ForceAmount_ + 3 * magnitude_ + 2);
  bal_->SetActive(true).Get<Body>()->AddImpulse(forcePoint);
}

// The direction from vec1 to vec2 in the x-y plane, ignoring z: from (0, 0) to (1, 1) it is 45
// degrees, in radians.
float BatViberationTest::AngleInRad(Vec3 vec1, Vec3 vec2) { return std::atan2(vec2.y - vec1.y, vec2.x - vec1.x); }

void BatViberationTest::getTheAngle(Vec3 bal_, Vec3 face_) const {
  engine().log().Debug("{}", glm::degrees(AngleInRad(bal_, face_)));
}

void BenchBatPart::OnTrigger(const Contact& contact) {
  if (contact.other.tag() == "Ball") bench_->CreateNewBall(contact.point);
}

}  // namespace wickora
