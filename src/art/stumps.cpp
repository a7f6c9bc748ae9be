/*
 * Builds a wicket of three stumps and two bails, and the animations that stand it up or break it.
 * The order of kStanding ties it together: WicketStates lists its tracks in that order and
 * AddStumpsLook hands the pieces to the animator in the same order, so both must change together.
 */
#include "art/props.h"
#include "art/scenery.h"
#include "platform/animation/animator.h"
#include "platform/animation/keyed_clip.h"

namespace wickora {
namespace {

constexpr float kRadius = 0.036f;
// Taking off the radius puts the outer faces of the outer stumps exactly at the wicket's full
// width.
constexpr float kSpacing = kWicketSize.x / 2 - kRadius;
constexpr float kStumpHeight = kWicketSize.y - 0.02f;
constexpr Color kWood = Rgb(0xfff4d6);

void BuildStump(MeshBuilder& mesh) {
  mesh.SetColor(kWood).Lathe({{kRadius, 0}, {kRadius, 0.5f}}, 8);
  mesh.SetColor(Rgb(0x1f5fd0)).Lathe({{kRadius, 0.5f}, {kRadius, 0.78f}}, 8);
  mesh.SetColor(kWood).Lathe({{kRadius, 0.78f}, {kRadius, kStumpHeight - 0.02f}, {0, kStumpHeight}}, 8);
}

void BuildBail(MeshBuilder& mesh) {
  // Centred on its own origin, so a bail spins about its middle. Reaching 0.46 of the spacing each
  // way leaves a small gap between the two.
  mesh.SetColor(Rgb(0xff5a2a)).Rod(kRight * kSpacing * -0.46f, kRight * kSpacing * 0.46f, 0.019f, 6);
}

// The three stumps, then the two bails.
constexpr std::array<Vec3, 5> kStanding{{{-kSpacing, 0, 0},
                                         {0, 0, 0},
                                         {kSpacing, 0, 0},
                                         {-kSpacing / 2, kStumpHeight + 0.01f, 0},
                                         {kSpacing / 2, kStumpHeight + 0.01f, 0}}};

// A piece that is knocked away: one arc through the air, spinning, and a short slide.
std::vector<PoseKey> Flight(Vec3 from, Vec3 landing, float apex, float seconds, Vec3 spin) {
  // Nine keys trace a parabola: 4 * share * (1 - share) is 0 at both ends and 1 halfway, where the
  // piece is `apex` above the straight line.
  constexpr int kKeys = 8;
  std::vector<PoseKey> keys;
  for (int key = 0; key <= kKeys; ++key) {
    const float share = static_cast<float>(key) / kKeys;
    keys.push_back(
        {seconds * share, Lerp(from, landing, share) + kUp * 4.0f * apex * share * (1 - share), spin * share});
  }
  // The slide adds 8% of the distance covered, with y left out so that the piece stays at its
  // landing height. A landing 1.5 away in z ends at 1.62.
  keys.push_back({seconds + 0.2f, landing + (landing - from) * Vec3(0.08f, 0, 0.08f), spin});
  return keys;
}

// Tips 15% too far, then settles: a tilt of 24 reaches 27.6 at 0.1 seconds and is back to 24 at
// 0.25.
std::vector<PoseKey> Lean(Vec3 foot, Vec3 tilt) { return {{0, foot}, {0.1f, foot, tilt * 1.15f}, {0.25f, foot, tilt}}; }

StateMachineRef WicketStates() {
  KeyedClip standing;
  for (const Vec3& place : kStanding) standing.tracks.push_back({{0, place}, {1, place}});
  const KeyedClip broken{
      .tracks = {Lean(kStanding[0], {24, 0, 13}),
                 Flight(kStanding[1], {-0.3f, kRadius, 1.5f}, 0.75f, 0.7f, {450, -25, 0}),
                 Lean(kStanding[2], {11, 0, -9}), Flight(kStanding[3], {-0.9f, 0.02f, 2.2f}, 0.9f, 0.9f, {0, 200, 720}),
                 Flight(kStanding[4], {0.8f, 0.02f, 1.6f}, 1.15f, 1, {0, -140, -900})},
      .eases = false};
  return std::make_shared<StateMachine>(
      std::vector<AnimationState>{{.name = "StumpAnim_01", .clip = MakeClip(standing), .fade = 0},
                                  {.name = "StumpAnim_02", .clip = MakeClip(broken), .fade = 0}},
      std::vector<Transition>{{"Bold", "StumpAnim_02"}, {"2ndWicket", "StumpAnim_02"}, {"ReBuild", "StumpAnim_01"}});
}

}  // namespace

Animator& AddStumpsLook(Object& stumps) {
  Animator& animator = stumps.Add<Animator>(WicketStates());
  for (const Vec3& place : kStanding) {
    // Stumps stand at height 0, so any height above that marks a bail.
    const bool is_bail = place.y > 0;
    MeshRenderer& piece = AddShape(stumps, is_bail ? "Bail" : "Stump", is_bail ? BuildBail : BuildStump);
    piece.casts_shadow = true;
    animator.Drive(piece.object().SetLocalPosition(place));
  }
  return animator;
}

}  // namespace wickora
