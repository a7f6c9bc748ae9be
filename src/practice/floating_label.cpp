/*
 * Animates a label by its age and spawns copies of it as children of the object they float over.
 */
#include "practice/floating_label.h"

#include "platform/ui/widget.h"

namespace wickora {
namespace {

constexpr float kLifetime = 4;
constexpr float kPopSeconds = 0.12f;
constexpr float kFadeStart = 1.6f;
constexpr float kFadeSeconds = 1;
constexpr float kRiseSpeed = 10;  // Canvas units a second.

}  // namespace

void FloatingLabel::OnFrame() {
  age_ += frame_time();
  Widget& widget = *object().Get<Widget>();
  const Vec2 rise{0, -kRiseSpeed * frame_time()};
  // Both corners move by the same amount, so the size stays. Up is negative y.
  widget.place.offsets = {widget.place.offsets.min + rise, widget.place.offsets.max + rise};
  widget.scale = Lerp(1.35f, 1.0f, age_ / kPopSeconds);
  // Opaque until 1.6 seconds, half faded at 2.1 and invisible from 2.6, well before the copy is
  // destroyed.
  widget.opacity = 1 - Clamp01((age_ - kFadeStart) / kFadeSeconds);
}

void SpawnLabel(const Template& label, Object& over, std::string_view words) {
  Object& copy = over.scene().Spawn(label, over.position());
  copy.SetParent(&over);
  if (!words.empty()) copy.children().front()->Get<Text>()->text = words;
  copy.DestroyAfter(kLifetime);
}

}  // namespace wickora
