#pragma once

#include <vector>

#include "headset/devices/device_links.h"
#include "platform/physics/body.h"
#include "platform/render/material.h"
#include "platform/scene/scene.h"

// What the headset menu and the vibration test share.
namespace wickora {

class Camera;

struct DeviceLinks {
  CommunicationManagerAPP& companion;
  CommunicationManager_& bat;
  UdpReceiver_& bat_receiver;
};
// Those that an earlier scene has left, or else new ones.
DeviceLinks AddDeviceLinks(Scene& scene);

// The player, standing on the pitch and looking along +z, with the bat in his hand and a tee within its reach.
struct HeadsetPlayer {
  Object& root;
  Camera& camera;
  Object& bat;
  MaterialRef bat_material;
  std::vector<Ref<Object>> bat_parts;  // Triggers, named and tagged "Handle", "Bat" and "Middle".
  Object& tee_top;                     // Where a ball sits.
};
HeadsetPlayer AddHeadsetPlayer(Object& surroundings, float longest_walk);

// A body that stays where it is put, and only notices what touches it.
inline constexpr BodyDefinition kStillBody{.radius = 0.09f, .uses_gravity = false, .is_trigger = true};

}  // namespace wickora
