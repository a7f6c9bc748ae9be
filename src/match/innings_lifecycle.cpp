// The life of an innings: how it is set up or resumed, saved, ended and handed over.
#include "batting/shot_model.h"
#include "bowling/match_bowler.h"
#include "core/settings_keys.h"
#include "match/innings_manager.h"
#include "match/innings_rules.h"
#include "match/match_panels.h"
#include "match/match_settings.h"
#include "match/match_views.h"
#include "match/saved_match.h"
#include "platform/scene/engine.h"
#include "platform/storage/stored_settings.h"
#include "presentation/commentary.h"

namespace wickora {

void InningsManager::OnStart() {
  // The time scale belongs to the engine, so a scale of 0 set in an earlier scene would otherwise
  // still hold here.
  engine().SetTimeScale(1);
  SetUpSides();
  links->commonScript_->SetPos();
  links->views->SetCameras();
  // Without two full sides the start ends here: no scorer is set up, no ball is bowled, and the
  // exit panel opens.
  if (!batting_side_.IsComplete() || !bowling_side_.IsComplete()) {
    engine().log().Warning("No match can be played: a side has fewer than eleven players");
    stage_ = Stage::Over;
    links->panels->ExitBtn();
    return;
  }

  // Empty when no resume was asked for or nothing could be read; the innings then opens afresh.
  const std::optional<SavedMatch> saved =
      links->teamSelec_->LoadPreviousGame_ ? ReadSavedMatch(engine(), links->teamSelec_->GameModeName_) : std::nullopt;
  // Has to come before ChangeBowler, which takes the bowler from these figures.
  scorer_ = Scorer(saved ? saved->innings : OpeningFigures(), rules_.strike_moves);
  ChangeBowler(figures().bowler);
  DecideLeftHandedOrRightHanded();
  if (saved) GameLoad(*saved);
  // A resumed innings and one on two devices go straight to play, without the intro.
  if (saved || rules_.two_devices) {
    OpenPlay();
  } else {
    ActiveDesiredScene(GameSceneIndex::Intro);
    links->intro->Play([this] { OpenPlay(); });
  }
}

void InningsManager::GameLoad(const SavedMatch& saved) {
  remarks_.PassOverMilestones();
  // Kept within the strip's slots, whatever number was stored.
  links->bowler_->ballIndex_ = std::clamp(saved.deliveries_this_over, 0, static_cast<int>(saved.strip.slots.size()));
  commentary().ExtraBalls = saved.strip;
  // More deliveries than legal balls means that the over had an extra one: 5 deliveries with 4
  // legal balls set this.
  commentary().ExtraBalls.seventh_shown = saved.deliveries_this_over > figures().CountBalls_;
}

void InningsManager::SetUpSides() {
  const TeamSelectionMainMEnu& settings = *links->teamSelec_;
  const Side mine{settings.MyTeamIndex_, links->my_flag, settings.MyTeamData_};
  const Side theirs{settings.VersusTeamIndex_, links->opponents_flag, settings.OpponentTeamData_};
  // The same two sides swap roles with the rules, so "mine" bats in one kind of innings and bowls
  // in the other.
  batting_side_ = rules_.player_bats ? mine : theirs;
  bowling_side_ = rules_.player_bats ? theirs : mine;
  total_overs_ = TotalOvers(engine());
  TargetScore_ = engine().Shared<FirstInnings>().TargetScore_;
}

InningsFigures InningsManager::OpeningFigures() const {
  const TeamSelectionMainMEnu& settings = *links->teamSelec_;
  InningsFigures figures;
  // The player's choice of openers counts only if he bats, and his choice of bowler only if he
  // bowls; with two devices both count. Otherwise the defaults of InningsFigures stay.
  if (rules_.player_bats || rules_.two_devices) figures.at_crease = {settings.Striker1Index_, settings.Striker2Index_};
  if (!rules_.player_bats || rules_.two_devices) figures.bowler = settings.StrikeBowler_;
  return figures;
}

const Side& InningsManager::my_side() const { return rules_.player_bats ? batting_side_ : bowling_side_; }
const Side& InningsManager::their_side() const { return rules_.player_bats ? bowling_side_ : batting_side_; }

bool InningsManager::SecondControl() const { return engine().Shared<StoredSettings>().GetInt(keys::kControls) != 0; }

void InningsManager::OpenPlay() {
  ActiveDesiredScene(GameSceneIndex::Play);
  // A saved innings may have been complete already. It is ended here instead of being given
  // another ball.
  if (InningsIsComplete(figures(), total_overs_, TargetScore_)) {
    EndInnings();
  } else {
    ResetExtraFunc();
  }
}

void InningsManager::CopyFiguresToRecords() const {
  CopyToRecords(figures(), batting_side_.players, bowling_side_.players);
}

void InningsManager::OnApplicationPause(bool paused) {
  // Saved on the way out, since the system may close a suspended app without another call.
  if (paused) GameSaver();
}

void InningsManager::GameSaver() {
  // A decided chase leaves nothing to resume, and saving it would bring back the match that
  // DecideMatch deletes.
  const bool decided = IsChase() && IsOver();
  if (decided || !links->teamSelec_) return;
  const TeamSelectionMainMEnu& settings = *links->teamSelec_;
  // Takes the figures as they stood after the last ball. The sides are swapped for the first
  // innings, because the side bowling now was batting then. The delivery count and the strip come
  // from the same ball index, so they agree when GameLoad reads them.
  WriteSavedMatch(engine(), {.ModeName = settings.GameModeName_,
                             .LevelName = scene().name(),
                             .TargetScore = TargetScore_,
                             .StadiumIndex = settings.StadiumIndex_,
                             .MyTeamIndex = settings.MyTeamIndex_,
                             .VersusTeamIndex = settings.VersusTeamIndex_,
                             .TotalOvers = total_overs_,
                             .KitIndex = settings.IndexOfCharacterKit_,
                             .openers = OpeningFigures().at_crease,
                             .innings = scorer_.after_last_ball(),
                             .first_innings = FiguresInRecords(bowling_side_.players, batting_side_.players),
                             .deliveries_this_over = links->bowler_->ballIndex_,
                             .strip = commentary().ExtraBalls.After(links->bowler_->ballIndex_)});
}

void InningsManager::EndInnings() {
  stage_ = Stage::Over;
  if (figures().AllOut()) commentary().AllOutTeam(batting_side_.team);
  // A chase settles the match. A first innings leads to the break, delayed only when the side was
  // all out and the rules ask for it.
  if (IsChase()) {
    DecideMatch();
  } else if (figures().AllOut() && rules_.all_out_delay > 0) {
    After(rules_.all_out_delay, [this] { ModeCompleteFunction(); });
  } else {
    ModeCompleteFunction();
  }
}

void InningsManager::ModeCompleteFunction() {
  commentary().InningsOver();
  links->panels->ShowInningsBreak();
}

void InningsManager::NextButtonOnModeCompleted() {
  TeamSelectionMainMEnu& settings = *links->teamSelec_;
  // GameSaver reads the first innings back from these records during the chase.
  CopyFiguresToRecords();
  // One more than the score wins: 150 runs set a target of 151.
  engine().Shared<FirstInnings>() = {.TargetScore_ = figures().CountScore_ + 1};
  settings.Striker1Index_ = 0;
  settings.Striker2Index_ = 1;
  settings.StrikeBowler_ = kOpeningBowler;
  // Otherwise the next innings would try to resume a saved match in OnStart instead of opening
  // afresh.
  settings.LoadPreviousGame_ = false;
}

void InningsManager::StoreTheTeamsWinLooseStats(MatchResult result) {
  auto& stored = engine().Shared<StoredSettings>();
  const int my_team = my_side().team;
  const int opponent = their_side().team;
  const bool won = result == MatchResult::Won;
  const bool tied = result == MatchResult::Tied;
  stored.AddInt(keys::kTotalCoins, CoinsFor(result));
  // One match is booked for both teams: a win for mine is a loss for the opponent in the next
  // line, and a tie counts as a tie for each.
  stored.AddInt(tied ? keys::Tied(my_team) : won ? keys::Won(my_team) : keys::Lost(my_team), 1);
  stored.AddInt(tied ? keys::Tied(opponent) : won ? keys::Lost(opponent) : keys::Won(opponent), 1);
}

void InningsManager::DecideMatch() {
  const MatchResult result = ResultOfChase(figures().CountScore_, TargetScore_, rules_.player_bats);
  const Side& mine = my_side();
  const Side& theirs = their_side();
  // Null for a tie, which skips the winner's commentary and reaches the end panel as no winner.
  const Side* winner = result == MatchResult::Tied ? nullptr : result == MatchResult::Won ? &mine : &theirs;
  // Cleared before the winner is announced, since clearing afterwards could drop that line as
  // well.
  if (rules_.result_cuts_commentary_short) commentary().audioQueue.clear();
  if (winner) commentary().HasWonTheMatch(winner->team, winner == &mine ? theirs.team : mine.team);
  StoreTheTeamsWinLooseStats(result);
  // A match that has a result must not be offered for resuming.
  DeleteSavedMatch(engine(), links->teamSelec_->GameModeName_);
  links->panels->GameEndPanel_(result, winner);
}

}  // namespace wickora
