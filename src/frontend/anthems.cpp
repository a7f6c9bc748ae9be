/*
 * Plays the two anthems in turn while the player picks from a list of his side. OnStart makes the
 * records of both teams, fills the list and introduces the opponent's anthem; each anthem passes
 * through IntroduceAnthem, StartAnthem and EndAnthem, with side_ and playing_ keeping the place.
 * The end of the second leads to ModeSelection, which counts the match and, unless it is a
 * multiplayer one, loads the first innings.
 */
#include "frontend/anthems.h"

#include <algorithm>

#include "core/edition.h"
#include "core/scene_names.h"
#include "core/settings_keys.h"
#include "platform/animation/animator.h"
#include "platform/scene/engine.h"
#include "platform/storage/stored_settings.h"

namespace wickora {
namespace {

constexpr float kIntroductionSeconds = 1;

const char* SelectionHint(bool by_remote, bool player_bats, bool two_devices) {
  if (by_remote) return "UP / DOWN  move       RIGHT  choose";
  if (player_bats) return "The last one chosen takes strike";
  return two_devices ? "He bowls the first over" : "He bowls the whole innings";
}

}  // namespace

void CameraManagementOnAnthem::OnStart() {
  links->WhatSelectText_->text = player_bats() ? "Select Strike Batsmen" : "Select Strike Bowler";
  links->selection_hint->text =
      SelectionHint(IsTvEdition(engine()), player_bats(), links->teamSelectionScript_->IsMultiPlayer_);
  for (const int side : {kOpponent, kPlayer}) {
    // True for exactly one side: if the player bowls, the comparison is false == false for the
    // opponent, who is then shown batting.
    const bool bats = (side == kPlayer) == player_bats();
    links->BatsmanObject_[side]->SetActive(bats);
    links->KeeperObject_[side]->SetActive(!bats);
  }
  SetNationalAnthemsOfTeams();
  LoadGameData();
  IntroduceAnthem(kOpponent);
}

void CameraManagementOnAnthem::OnFrame() {
  if (IsTvEdition(engine()) && !id_in_row_.empty()) ChooseByRemote();
  // The source is silent during the introduction, so without playing_ the anthem would be ended
  // before it began. OK is likewise taken only while an anthem plays.
  if (playing_ && (input().TakeOk() || !links->sources_[side_]->IsPlaying())) EndAnthem();
}

int CameraManagementOnAnthem::TeamOf(int side) const {
  return side == kPlayer ? links->teamSelectionScript_->MyTeamIndex_ : links->teamSelectionScript_->VersusTeamIndex_;
}

void CameraManagementOnAnthem::SetNationalAnthemsOfTeams() {
  for (const int side : {kOpponent, kPlayer})
    links->sources_[side]->clip = links->commentry_->AnthemsAudio_.at(TeamOf(side));
}

void CameraManagementOnAnthem::LoadGameData() {
  ReadString(TeamAt(TeamOf(kPlayer)).sheet);
  ReadOpponentTeamString(TeamAt(TeamOf(kOpponent)).sheet);
}

void CameraManagementOnAnthem::ReadString(std::string_view sheet_name) {
  const TeamSheet sheet = ReadTeamSheet(engine(), sheet_name);
  links->teamSelectionScript_->MyTeamData_ =
      MakeRecords(sheet, player_bats() ? SheetSide::MineBattingFirst : SheetSide::MineBowlingFirst);
  // Rows are listed before they are marked, because MarkChosen looks the ids up in id_in_row_.
  ListCandidates(sheet);
  MarkChosen();
}

void CameraManagementOnAnthem::ReadOpponentTeamString(std::string_view sheet_name) {
  links->teamSelectionScript_->OpponentTeamData_ =
      MakeRecords(ReadTeamSheet(engine(), sheet_name), SheetSide::Opponent);
}

// The eleven in batting order, or those of them who bowl.
void CameraManagementOnAnthem::ListCandidates(const TeamSheet& sheet) {
  TeamSheet candidates = sheet;
  std::erase_if(candidates, [this](const SheetRow& player) {
    return !player.InPlayingXI() || !(player_bats() || player.isBowler);
  });
  // Only batsmen are sorted; bowlers keep the order of the sheet.
  if (player_bats()) std::ranges::sort(candidates, {}, &SheetRow::pid);
  links->BowlersNames_.HideRows();
  for (const SheetRow& player : candidates) {
    // The row number is the size before the push_back below, so row n shows the player in
    // id_in_row_[n].
    const auto& row =
        links->BowlersNames_.ShowRow(std::ssize(id_in_row_), player.name, player_bats() ? player.Icon() : player.role);
    row.hand->text = (player_bats() ? player.batHand : player.bowlHand) == "L" ? "Left-Handed" : "Right-Handed";
    id_in_row_.push_back(player.pid);
  }
  // Takes the height of the unused rows off the panel. The change is relative and id_in_row_ is
  // not cleared, so the list is to be built once per screen.
  links->BowlBatSelection_->place.offsets.max.y -= links->BowlersNames_.HeightOfRowsFrom(std::ssize(candidates));
}

// With openers 0 and 1 and prevIndex_ 1, touching 4 gives 4 and 1, then touching 7 gives 7 and 4.
// Touching 1 first gives 1 and 0. Touching the striker changes nothing.
void CameraManagementOnAnthem::PlayerSelectedBtn(int row) {
  TeamSelectionMainMEnu& settings = *links->teamSelectionScript_;
  const int id = id_in_row_.at(row);
  if (!player_bats()) {
    settings.StrikeBowler_ = id;
  } else if (id != settings.Striker1Index_) {
    // Touching the partner chosen by default puts him on strike, as touching any other batsman would.
    settings.Striker2Index_ = id == prevIndex_ ? settings.Striker1Index_ : prevIndex_;
    // Set last, since the partner is worked out from the old values.
    settings.Striker1Index_ = prevIndex_ = id;
  }
  MarkChosen();
}

// OK is taken: it skips the anthem.
void CameraManagementOnAnthem::ChooseByRemote() {
  // Must not be 0, as the steps below divide by it; OnFrame checks that rows are listed.
  const int rows = static_cast<int>(id_in_row_.size());
  if (input().Take(Key::Down)) focused_row_ = (focused_row_ + 1) % rows;
  // Adding rows - 1 steps back without going negative: from row 0 of 11, 10 % 11 gives the last
  // row.
  if (input().Take(Key::Up)) focused_row_ = (focused_row_ + rows - 1) % rows;
  if (input().Take(Key::Right)) PlayerSelectedBtn(focused_row_);
  for (int row = 0; row < rows; ++row) links->BowlersNames_.rows[row].button->focused = row == focused_row_;
}

void CameraManagementOnAnthem::MarkChosen() {
  const TeamSelectionMainMEnu& settings = *links->teamSelectionScript_;
  // An id that is not listed yields the number of rows, one past the last.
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
  // Until this fires, playing_ is false, so neither SkipBtnFunc nor OnFrame can end an anthem that
  // has not started.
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
  side_ == kOpponent ? IntroduceAnthem(kPlayer) : ModeSelection(MatchScenes::Main);
}

void CameraManagementOnAnthem::ModeSelection(MatchScenes scenes) {
  using namespace scene_names;
  links->TossScene_->SetActive(false);
  // Every match is counted as it is set up, on each device, however it then ends.
  StoreTheTeamsStats();
  // The lobby takes over, and waits for the other device.
  if (links->teamSelectionScript_->IsMultiPlayer_) return;
  // Each pair holds the scene for batting first, then the one for bowling first.
  const auto [batting, bowling] =
      scenes == MatchScenes::Main ? std::pair(kBatting, kBowling) : std::pair(kBattingVr, kBowlingVr);
  links->canvasLoading_->LoadLevelNext(player_bats() ? batting : bowling);
}

void CameraManagementOnAnthem::StoreTheTeamsStats() {
  auto& stored = engine().Shared<StoredSettings>();
  for (const int side : {kPlayer, kOpponent}) stored.AddInt(keys::TotalMatches(TeamOf(side)), 1);
}

}  // namespace wickora
