#pragma once

#include "core/player_data.h"
#include "platform/scene/component.h"

namespace wickora {

// Carries the opponent's bowlers from the headset edition's menu into its match, on the object "OpponentBowlers".
// The first one survives every scene load; later ones destroy themselves.
class OpponentTeamData final : public Component {
 public:
  HeadsetPlayerList OpponentTeamData_;

  // Appends that team's bowlers.
  void GetIndex(int team);

  void OnCreate() override;

 private:
  void ReadOpponentTeamString(std::string_view sheet);
};

// The one that an earlier scene has left, or else a new one.
OpponentTeamData& EnsureOpponentBowlers(Scene& scene);

}  // namespace wickora
