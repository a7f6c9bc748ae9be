#include "frontend/ads_swap.h"

#include "platform/render/mesh_renderer.h"

namespace wickora {

// A timer and not a routine, so that a board that was hidden for a while has not stopped for good.
void AdsSwap::OnStart() {
  Show();
  Every(adDelay, adDelay, [this] {
    adIndex = (adIndex + 1) % adsTexture.size();
    Show();
  });
}

void AdsSwap::Show() { MaterialOf(object()).texture = adsTexture.at(adIndex); }

}  // namespace wickora
