/*
 * Drives small effects that need no input once started: a timer turns the carousel and blinks the
 * text, while the fill and the scroll bar advance by frame time.
 */
#include "frontend/interface_effects.h"

#include <stdexcept>

#include "platform/render/png.h"
#include "platform/storage/files.h"

namespace wickora {
namespace {

TextureRef LoadTexture(const std::string& asset) {
  const std::optional<std::string> bytes = ReadAsset(asset);
  if (!bytes) throw std::runtime_error("cannot read the picture " + asset);
  // The decoder holds its own copy of the bytes, so it does not depend on this function's locals.
  return MakeTexture([bytes] { return DecodeImage(*bytes); });
}

}  // namespace

void swipeImage::OnStart() {
  Every(adDelay, adDelay, [this] {
    adIndex = (adIndex + 1) % slides_.size();
    ShowCurrent();
  });
  ShowCurrent();
}

void swipeImage::ShowCurrent() {
  for (const Slide& slide : slides_) slide.adsImage_->SetEnabled(false);
  const Slide& current = slides_.at(adIndex);
  // Loaded at the slide's first turn and kept, so later rounds read no file.
  if (!current.adsImage_->texture) current.adsImage_->texture = LoadTexture(current.imageAsset);
  current.adsImage_->SetEnabled(true);
}

void textAnimator::OnStart() {
  Every(0.2f, 0.3f, [this] { TextBlink_(); });
}

void TextFilling::OnFrame() { thisImage->fill = Clamp01(thisImage->fill + frame_time() * fillSpeed); }

void TextFilling::OnDisable() {
  if (thisImage) thisImage->fill = 0;
}

void TextScrollingScript::OnFrame() {
  constexpr float kPassSeconds = 10;
  float& value = links->bar_->value;
  // The bar stops at exactly 1 for a frame, and the next frame sets it back to 0.
  value = value < 1 ? Clamp01(value + frame_time() / kPassSeconds) : 0;
}

}  // namespace wickora
