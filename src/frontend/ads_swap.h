#pragma once

#include <vector>

#include "platform/render/texture.h"
#include "platform/scene/component.h"

namespace wickora {

// An advertising board: its object's mesh shows each texture in turn.
class AdsSwap final : public Component {
 public:
  AdsSwap(std::vector<TextureRef> textures, float seconds_each)
      : adsTexture(std::move(textures)), adDelay(seconds_each) {}

  std::vector<TextureRef> adsTexture;
  float adDelay;
  std::size_t adIndex = 0;

  void OnStart() override;

 private:
  void Show();
};

using AdsSwap_ = AdsSwap;

}  // namespace wickora
