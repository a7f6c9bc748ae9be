/*
 * Provides what a headset scene is built on: the links to the bat device and the companion
 * application, and the player with a head, a hand, a bat and a tee. AddDeviceLinks makes lasting
 * objects on the first call and finds them again on later ones, so the links carry over between
 * scenes. AddHeadsetPlayer builds a new player on each call and reads the stored team for the
 * bat's look.
 */
#include "scenes/headset/headset_stage.h"

#include "art/held_bat.h"
#include "art/scenery.h"
#include "core/edition.h"
#include "core/settings_keys.h"
#include "headset/menu/menu_figures.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/storage/stored_settings.h"

namespace wickora {
namespace {

constexpr Vec3 kHeadsetPlayerSpot{0, 0, -5};
constexpr float kBatReach = 3;

Object& LastingObject(Scene& scene, std::string name) {
  Object& object = scene.Create(std::move(name));
  object.KeepAcrossScenes();
  return object;
}

std::vector<Ref<Object>> AddBatTriggers(Object& bat) {
  struct Part {
    const char* name;
    float top, bottom;
  };
  // The middle comes first, so that it counts when a ball touches two parts at once.
  constexpr Part kParts[] = {{"Middle", 0.58f, 0.82f}, {"Bat", 0.33f, kHeldBatLength}, {"Handle", 0, 0.33f}};
  std::vector<Ref<Object>> parts;
  for (const auto& [name, top, bottom] : kParts) {
    // The bat hangs down from the hand, so each part's centre lies below it: the middle spans 0.58
    // to 0.82 and is centred at 0.70.
    Object& part = bat.CreateChild(name, -kUp * (top + bottom) / 2.0f).SetTag(name);
    part.Add<Collider>(BoxShape{{0.13f, bottom - top, 0.08f}}, true);
    parts.emplace_back(part);
  }
  return parts;
}

Object& AddTee(Object& surroundings) {
  constexpr float kHeight = 0.62f;
  // As far ahead as the hand, 3, but on the other side: x -0.66 against 0.66.
  Object& tee = surroundings.CreateChild("Tee", kHeadsetPlayerSpot + Vec3(-0.66f, 0, kBatReach));
  AddShape(tee, "TeeLook", [](MeshBuilder& mesh) {
    mesh.SetColor(Rgb(0x16306e)).Lathe({{0.17f, 0}, {0.16f, 0.03f}, {0.03f, 0.07f}, {0.018f, kHeight - 0.1f}});
    mesh.SetColor(Rgb(0xffc531)).Lathe({{0.018f, kHeight - 0.1f}, {0.055f, kHeight + 0.015f}, {0, kHeight}});
  }).casts_shadow = true;
  // A point one radius above the top, where a still ball's centre belongs.
  return tee.CreateChild("CreateBallPos_", kUp * (kHeight + kStillBody.radius));
}

}  // namespace

DeviceLinks AddDeviceLinks(Scene& scene) {
  // The three components are made together below, so finding the first implies the other two.
  if (auto* companion = scene.Find<CommunicationManagerAPP>()) {
    return {*companion, *scene.Find<CommunicationManager_>(), *scene.Find<UdpReceiver_>()};
  }
  const GameConfig& config = scene.engine().Shared<GameConfig>();
  auto& companion = LastingObject(scene, "Companion Manager").Add<CommunicationManagerAPP>(config.companion_port);
  auto& bat = LastingObject(scene, "Communication Manager").Add<CommunicationManager_>(config.bat_port);
  // Built in the order of need: this receiver takes both managers, and the companion's receiver
  // takes this one.
  auto& bat_receiver = bat.object().Add<UdpReceiver_>(bat, companion);
  companion.object().Add<UdpReceiverAPP>(companion, bat_receiver);
  return {companion, bat, bat_receiver};
}

HeadsetPlayer AddHeadsetPlayer(Object& surroundings, float longest_walk) {
  Scene& scene = surroundings.scene();
  Object& root = scene.Create("Player", kHeadsetPlayerSpot);
  Object& head = root.CreateChild("MainCam_", {0, 1.5f, 0}, {8, 0, 0});
  Object& hand = root.CreateChild("Hand", {0.66f, 1.3f, kBatReach});
  root.Add<PointerTracking>().links = {.head = head, .hand = hand, .longest_walk = longest_walk};

  Object& bat = hand.CreateChild("Bat_");
  const int team = scene.engine().Shared<StoredSettings>().GetInt(keys::kMyTeam);
  // A stored index that is no team falls back to team 0.
  return {.root = root,
          .camera = head.Add<Camera>(42),
          .bat = bat,
          .bat_material = AddHeldBatLook(bat, TeamAt(IsTeamIndex(team) ? team : 0).kit),
          .bat_parts = AddBatTriggers(bat),
          .tee_top = AddTee(surroundings)};
}

}  // namespace wickora
