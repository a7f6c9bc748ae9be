#include "frontend/anthems.h"

#include <algorithm>

#include "core/scene_names.h"
#include "core/settings_keys.h"
#include "platform/animation/animator.h"
#include "platform/scene/engine.h"
#include "platform/storage/stored_settings.h"

namespace wickora {
namespace {

constexpr float kIntroductionSeconds = 1;

}  // namespace

void CameraManagementOnAnthem::OnStart() {
  links->WhatSelectText_->text = player_bats() ? "Select Strike Batsmen" : "Select Strike Bowler";
  links->selection_hint->text = player_bats() ? "The last one chosen takes strike" : "He bowls the first over";
  for (const int side : {kOpponent, kPlayer}) {
    const bool bats = (side == kPlayer) == player_bats();
    links->BatsmanObject_[side]->SetActive(bats);
    links->KeeperObject_[side]->SetActive(!bats);
    links->sources_[side]->clip = links->commentry_->AnthemsAudio_.at(TeamOf(side));
  }
  LoadGameData();
  IntroduceAnthem(kOpponent);
}

void CameraManagementOnAnthem::OnFrame() {
  if (playing_ && (input().TakeOk() || !links->sources_[side_]->IsPlaying())) EndAnthem();
}

int CameraManagementOnAnthem::TeamOf(int side) const {
  return side == kPlayer ? links->teamSelectionScript_->MyTeamIndex_ : links->teamSelectionScript_->VersusTeamIndex_;
}

void CameraManagementOnAnthem::LoadGameData() {
  TeamSelectionMainMEnu& settings = *links->teamSelectionScript_;
  const TeamSheet mine = ReadTeamSheet(engine(), TeamAt(TeamOf(kPlayer)).sheet);
  settings.MyTeamData_ = MakeRecords(mine, player_bats() ? SheetSide::MineBattingFirst : SheetSide::MineBowlingFirst);
  settings.OpponentTeamData_ =
      MakeRecords(ReadTeamSheet(engine(), TeamAt(TeamOf(kOpponent)).sheet), SheetSide::Opponent);
  ListCandidates(mine);
  MarkChosen();
}

// The eleven in batting order, or those of them who bowl.
void CameraManagementOnAnthem::ListCandidates(const TeamSheet& sheet) {
  TeamSheet candidates = sheet;
  std::erase_if(candidates, [this](const SheetRow& player) {
    return !player.InPlayingXI() || !(player_bats() || player.isBowler);
  });
  if (player_bats()) std::ranges::sort(candidates, {}, &SheetRow::pid);
  links->BowlersNames_.HideRows();
  for (const SheetRow& player : candidates) {
    const auto& row =
        links->BowlersNames_.ShowRow(std::ssize(id_in_row_), player.name, player_bats() ? player.Icon() : player.role);
    row.hand->text = (player_bats() ? player.batHand : player.bowlHand) == "L" ? "Left-Handed" : "Right-Handed";
    id_in_row_.push_back(player.pid);
  }
}

void CameraManagementOnAnthem::PlayerSelectedBtn(int row) {
  TeamSelectionMainMEnu& settings = *links->teamSelectionScript_;
  const int id = id_in_row_.at(row);
  if (!player_bats()) {
    settings.StrikeBowler_ = id;
  } else if (id != prevIndex_) {
    settings.Striker1Index_ = id;
    settings.Striker2Index_ = std::exchange(prevIndex_, id);
  }
  MarkChosen();
}

void CameraManagementOnAnthem::MarkChosen() {
  const TeamSelectionMainMEnu& settings = *links->teamSelectionScript_;
  const auto row_of = [this](int id) {
    return static_cast<int>(std::ranges::find(id_in_row_, id) - id_in_row_.begin());
  };
  if (player_bats()) {
    links->BowlersNames_.Mark(row_of(settings.Striker1Index_), row_of(settings.Striker2Index_));
  } else {
    links->BowlersNames_.Mark(row_of(settings.StrikeBowler_));
  }
}

void CameraManagementOnAnthem::IntroduceAnthem(int side) {
  side_ = side;
  for (const int each : {kOpponent, kPlayer}) {
    links->Cameras_[each]->object().SetActive(each == side);
    links->captions[each]->Show(each == side);
  }
  if (side == kPlayer) links->Cameras_[side]->Fire("Team2Anim");
  links->skipBtn_->Hide();
  links->commentry_->AnthemPlay(TeamOf(side));
  After(kIntroductionSeconds, [this] { StartAnthem(); });
}

void CameraManagementOnAnthem::StartAnthem() {
  playing_ = true;
  links->sources_[side_]->Play();
  links->skipBtn_->Show();
}

void CameraManagementOnAnthem::SkipBtnFunc() {
  if (playing_) EndAnthem();
}

void CameraManagementOnAnthem::EndAnthem() {
  playing_ = false;
  links->sources_[side_]->Stop();
  side_ == kOpponent ? IntroduceAnthem(kPlayer) : HandOver();
}

void CameraManagementOnAnthem::HandOver() {
  for (const int side : {kPlayer, kOpponent})
    engine().Shared<StoredSettings>().AddInt(keys::TotalMatches(TeamOf(side)), 1);
  links->canvasLoading_->LoadLevelNext(player_bats() ? scene_names::kBatting : scene_names::kBowling);
  links->TossScene_->SetActive(false);
}

}  // namespace wickora
