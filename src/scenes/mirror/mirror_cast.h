#pragma once

#include <vector>

#include "art/figure.h"
#include "platform/scene/scene.h"
#include "scenes/stadium.h"

namespace wickora {

class BallThrowScript_;
class CommentryForHTC_;
class FielderManager_;
class GameManagerHTC;
class HTCBatsman;
class UmpireScriptVR_;
class WicketKeeperScript_;

// Everyone and everything in the headset match. The actors find one another through the manager.
struct MirrorCast {
  Scene& scene;
  Stadium stadium;
  TeamKit batting_kit;  // Both kits follow the menu's choice of teams.
  TeamKit fielding_kit;

  GameManagerHTC& manager;
  CommentryForHTC_& commentary;

  // Hidden until the client's game has been prepared.
  Object& GamePlayThings_;
  // The actors stand under this. It is hidden during a dot-ball view, an over's card and the result.
  Object& GameScene_;
  // The object "Bat" in the player's hand, with its looks: the top of the handle at its origin, the blade toward -y.
  Object& bat;

  // Entered by AddHeadsetActors.
  Ref<BallThrowScript_> bowler;
  Ref<HTCBatsman> batsman;
  Ref<WicketKeeperScript_> keeper;
  Ref<FielderManager_> field;
  Ref<UmpireScriptVR_> umpire;
  Ref<Object> marker;
  std::vector<Ref<Object>> gaps;  // The outfield's gap colliders, placed for a right-hander.
};

void AddHeadsetActors(MirrorCast& cast);

}  // namespace wickora
