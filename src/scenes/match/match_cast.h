#pragma once

#include <vector>

#include "art/figure.h"
#include "bowling/ball_templates.h"
#include "platform/scene/scene.h"
#include "scenes/stadium.h"

namespace wickora {

class BowlingGameManager;
class CommentryForHTC;
class GameManager;
class InningsManager;
class MatchBowler;
class NewFieldManager;
class NonStrikerBatsman;
class OneCommonScript;
class Striker;
class TeamSelectionMainMEnu;
class UmpireScriptVR;
class WicketKeeperScript;

// Everyone and everything in a match scene. It is built in two rounds: each area first adds its objects and enters
// them here, and then, when all exist, wires them to the others.
struct MatchCast {
  Scene& scene;
  TeamSelectionMainMEnu& settings;
  Stadium stadium;
  TeamKit batting_kit;
  TeamKit fielding_kit;

  // The sub-scenes, of which exactly one shows. They hold cameras and scenery; the actors stand outside them.
  Object& play_view;
  Object& intro;
  Object& out_scene;
  Object& umpire_view;
  // The screen for the player's buttons, sticks and hints. It shows in the play view while no panel is up.
  Object& controls;

  InningsManager& manager;
  Ref<GameManager> batting_manager;         // Only when the player bats.
  Ref<BowlingGameManager> bowling_manager;  // Only when the player bowls.
  Ref<CommentryForHTC> commentary;

  // Entered by AddBowling.
  Ref<MatchBowler> bowler;
  Ref<Object> marker;
  BallTemplates balls;
  std::vector<Ref<Object>> cameras;  // By camera number, under `play_view`; entered by WireBowling.

  // Entered by AddFielding, which also puts a camera under `umpire_view`.
  Ref<WicketKeeperScript> keeper;
  Ref<NewFieldManager> field;
  Ref<UmpireScriptVR> umpire;
  Ref<Object> square_leg_umpire;

  // Entered by AddBatting.
  Ref<Striker> striker;
  Ref<NonStrikerBatsman> striker_runner;
  Ref<NonStrikerBatsman> non_striker;
  Ref<OneCommonScript> shot_model;

  bool player_bats() const { return static_cast<bool>(batting_manager); }
};

// Components start in the order in which they are added, which is the order of these functions.
void AddBowling(MatchCast& cast);
void AddFielding(MatchCast& cast);
void AddBatting(MatchCast& cast);

void WireBowling(MatchCast& cast);
void WireFielding(MatchCast& cast);
void WireBatting(MatchCast& cast);

}  // namespace wickora
