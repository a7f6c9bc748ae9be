/*
 * Lets each player choose for the second innings: openers if his device bats, otherwise a bowler.
 * OnStart lists the candidates and makes a first choice, each touch writes straight to the shared
 * match settings, and AwaitOtherDevice swaps the choices before it loads the match.
 */
#include "duel/second_innings.h"

#include <algorithm>

#include "core/scene_names.h"
#include "duel/lobby.h"
#include "match/side.h"
#include "platform/scene/engine.h"

namespace wickora {
namespace {

SheetRole PictureOf(const PlayerData& player) {
  constexpr std::array kRoles{role::kBatsman, role::kBowler, role::kAllRounder, role::kKeeper};
  // The place in kRoles becomes the SheetRole, so the array must keep that enum's order.
  return static_cast<SheetRole>(std::ranges::find(kRoles, player.Type_) - kRoles.begin());
}

bool BowlsRightArm(const PlayerData& player) {
  const std::optional<BowlerTypes_> kind = BowlerTypeOfStyle(player.BowlingStyle_);
  return kind && !IsLeftArm(*kind);
}

}  // namespace

bool SecondInningSceneScript::bats() const { return links->teamSelection_->FinalDecision_ == kDeviceBats; }

void SecondInningSceneScript::OnStart() {
  engine().SetTimeScale(1);
  links->BelowMsgText_->text = bats() ? "Select Strike Batsmen" : "Select Strike Bowler";
  FetchData();
  PlayerSelectedBtn(0);
}

void SecondInningSceneScript::FetchData() {
  const Side mine{.players = links->teamSelection_->MyTeamData_};
  if (bats()) {
    // Everyone is listed in order, so a row is also the player's index, which PlayerSelectedBtn
    // relies on. The bowlers below are filtered, so there a row must go through listed_ to an ID.
    for (int id = 0; id < kPlayersPerSide; ++id) listed_.push_back(&mine.Player(id));
  } else {
    for (const PlayerPtr& player : mine.players) {
      if (Bowls(*player)) listed_.push_back(player.get());
    }
  }
  links->PlayerNames_.HideRows();
  for (int row = 0; const PlayerData* player : listed_) {
    const bool right = bats() ? player->BattingHand_ == "R" : BowlsRightArm(*player);
    links->PlayerNames_.ShowRow(row++, player->Name_, PictureOf(*player)).hand->text =
        right ? "Right - Handed" : "Left - Handed";
  }
}

void SecondInningSceneScript::PlayerSelectedBtn(int row) {
  TeamSelectionMainMEnu& settings = *links->teamSelection_;
  if (!bats()) {
    BowlerSelectedFunc(row);
  } else if (row != prevIndex_) {
    settings.Striker1Index_ = row;
    // prevIndex_ is the present striker. It starts at 1, so the first choice of row 0 gives 0 and
    // 1; touching 5 then gives 5 and 0.
    settings.Striker2Index_ = std::exchange(prevIndex_, row);
    links->PlayerNames_.Mark(row, settings.Striker2Index_);
  }
}

void SecondInningSceneScript::BowlerSelectedFunc(int row) {
  links->teamSelection_->StrikeBowler_ = listed_.at(row)->ID_;
  links->PlayerNames_.Mark(row);
}

Routine SecondInningSceneScript::AwaitOtherDevice() {
  // Frozen before sending, so that the choice shown stays the one the other device was told.
  for (const PlayerBoard::Row& row : links->PlayerNames_.rows) row.button->interactable = false;
  links->next->interactable = false;
  links->next->label->text = "WAITING...";
  if (const Ref<LobbyManager> lobby = scene().Find<LobbyManager>()) {
    lobby->SendOpening(*links->teamSelection_);
    while (!lobby->TakeOpening(*links->teamSelection_)) co_await NextFrame{};
  }
  links->loading_->LoadLevelNext(scene_names::kMultiplayer);
}

}  // namespace wickora
