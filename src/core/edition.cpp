/*
 * Reduces five editions to two application identifiers, which both queries compare as text: Phone
 * and Classic take VrLiveEditionIdentifier, while Tv, Mirror and Headset take TvEditionIdentifier.
 */
#include "core/edition.h"

#include "platform/scene/engine.h"

namespace wickora {

void GameConfig::ChooseEdition(Edition chosen) {
  edition = chosen;
  const bool by_touch = chosen == Edition::Phone || chosen == Edition::Classic;
  identifier = by_touch ? VrLiveEditionIdentifier : TvEditionIdentifier;
}

bool IsTvEdition(Engine& engine) {
  const auto& config = engine.Shared<GameConfig>();
  return config.identifier == config.TvEditionIdentifier;
}

bool IsVrLiveEdition(Engine& engine) {
  const auto& config = engine.Shared<GameConfig>();
  return config.identifier == config.VrLiveEditionIdentifier;
}

}  // namespace wickora
