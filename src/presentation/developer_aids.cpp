/*
 * Gives developers frame-rate texts, coloured markers and a visible probe ray. The components work
 * independently, each from its own frame, start or physics callbacks. FPSDebug also reaches beyond
 * its own object: it keeps a reference to itself in the engine's shared state, sets the shared
 * frame-rate limit and can overwrite the stored cash.
 */
#include "presentation/developer_aids.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/settings_keys.h"
#include "platform/physics/collider.h"
#include "platform/render/frame_rate_limit.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/ribbons.h"
#include "platform/scene/engine.h"
#include "platform/storage/stored_settings.h"
#include "platform/ui/widget.h"

namespace wickora {
namespace {

constexpr float kTwoFingerSeconds = 3;
constexpr float kEscapeSeconds = 5;
constexpr int kDeveloperCash = 100000;
constexpr float kProbeLength = 500;

struct KeptOverlay {
  Ref<FPSDebug> instanceRef;
};

}  // namespace

// The time runs on without any touch, so after more than 3 s without a switch two fingers act at
// once; held down, they must wait again after each switch. The A key skips the wait and only ever
// shows the text.
void ShowFPS::OnFrame() {
  deltaTime += frame_time();
  const auto fingers =
      std::ranges::count_if(input().touches(), [](const Touch& touch) { return touch.phase != TouchPhase::Ended; });
  const bool by_key = input().Pressed(Key::A);
  if (!by_key && (fingers < 2 || deltaTime <= kTwoFingerSeconds)) return;
  links->FPSText_->SetEnabled(by_key || !links->FPSText_->enabled());
  deltaTime = 0;
}

// The check comes before the assignment, so a later overlay removes itself without replacing the
// reference to the first.
void FPSDebug::OnCreate() {
  Ref<FPSDebug>& kept = engine().Shared<KeptOverlay>().instanceRef;
  if (kept) return object().Destroy();
  kept = this;
  object().KeepAcrossScenes();
}

void FPSDebug::OnStart() {
  links->fps_label->SetEnabled(false);
  engine().Shared<FrameRateLimit>().pictures_per_second = 60;
}

// Letting go of Escape pauses the count without resetting it. Past 5 s, the next held frame stores
// 100000 as the cash and shows the label; the label being enabled then keeps this from repeating.
void FPSDebug::OnFrame() {
  if (!input().Held(Key::Escape)) return;
  if (timer_ < kEscapeSeconds) {
    timer_ += engine().real_frame_time();
  } else if (!links->fps_label->enabled()) {
    engine().Shared<StoredSettings>().SetInt(keys::kCash, kDeveloperCash);
    links->fps_label->SetEnabled(true);
    timer_ = 0;
  }
}

void FPSDebug::OnLateFrame() {
  const float seconds = engine().real_frame_time();
  update_timer -= seconds;
  if (update_timer > 0) return;
  update_timer = 0.25f;
  // Rounds to tenths of a millisecond: 0.01667 s becomes 16.7 and 60 FPS.
  links->fps_label->text =
      fmt::format("{:g} msf\n({} FPS)", std::round(seconds * 10000) / 10, std::lround(1 / seconds));
}

// A frame time of zero is skipped, as it would be a divisor. Dividing the time scale by the frame
// time gives the real rate: at scale 0.5 and 0.01 s, 50 frames a second.
void fps_count::OnFrame() {
  if (frame_time() == 0) return;
  timeleft -= frame_time();
  accum += engine().time_scale() / frame_time();
  ++frames;
  if (timeleft > 0) return;
  links->label->text = fmt::format("{:.2f}", std::exchange(accum, 0) / static_cast<float>(std::exchange(frames, 0)));
  timeleft = updateInterval;
}

void drawGizmos::OnStart() {
  // Indexed by Kind, so the colours must keep the order of its values.
  constexpr std::array kColors{Rgb(0xff0000, 0.7f), Rgb(0x0000ff, 0.7f), Rgb(0xffeb04, 0.7f)};
  object().Add<MeshRenderer>(
      MakeMesh([radius = radius_] { return MeshBuilder().Sphere({}, radius).Finish(); }),
      MakeMaterial({.color = kColors[static_cast<std::size_t>(kind_)], .opacity = Opacity::Blended}));
}

void RayCaster::OnStart() {
  line_ = object().Add<LineRenderer>();
  line_->color = Rgb(0x00ff00);
}

void RayCaster::OnPhysicsStep() {
  const Vec3 origin = object().position(), direction = object().forward();
  // Emptied before the cast, so a miss removes the line drawn in the step before.
  line_->points.clear();
  if (const auto hit = CastRay(scene(), origin, direction, kProbeLength)) {
    line_->points = {origin, origin + direction * kProbeLength};
    engine().log().Debug("Found an object - distance: {}", hit->object.name());
  }
}

}  // namespace wickora
