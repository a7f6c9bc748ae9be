/*
 * Turns what the scorer has recorded into calls on the commentators. Figures and delivery are read
 * back through the manager, so the score must be updated before a remark is asked for.
 * IntroduceDelivery() opens a ball, the remarks on runs, boundary or wicket follow while it is in
 * play, and SumUpBall() ends its marking. Between calls the class remembers the last notable
 * outcome, the runs already marked for this ball and the milestones already announced.
 */
#include "match/innings_remarks.h"

#include <utility>

#include "match/innings_manager.h"
#include "match/innings_rules.h"
#include "presentation/commentary.h"

namespace wickora {
namespace {

// Also the last index of kKinds in RemarkOnRuns(); a higher limit needs more entries there.
constexpr int kMostRunsRemarked = 3;

// A batsman's milestones belong to his slot, so whoever follows him into it has none.
struct MilestoneRule {
  std::optional<int> slot;  // None for the team.
  int runs;
  Milestone milestone;
};

// A row's position is its bit in announced_, so the table must have kMilestoneCount rows. When
// several fall due together, the earlier row is spoken first.
constexpr MilestoneRule kMilestones[] = {
    {0, 50, Milestone::PlayerFifty},          {1, 50, Milestone::PlayerFifty},
    {std::nullopt, 50, Milestone::TeamFifty}, {std::nullopt, 100, Milestone::TeamHundered},
    {0, 100, Milestone::PlayerHundered},      {1, 100, Milestone::PlayerHundered},
};

bool Reached(const MilestoneRule& rule, const InningsFigures& figures) {
  return (rule.slot ? figures.InSlot(*rule.slot).runs : figures.CountScore_) >= rule.runs;
}

}  // namespace

CommentryForHTC& InningsRemarks::commentary() const { return manager_.commentary(); }

void InningsRemarks::IntroduceDelivery() {
  const InningsFigures& figures = manager_.figures();
  const bool opens_a_spell = figures.CountOvers_ == 0 || manager_.rules().first_ball_remark_every_over;
  commentary().audioQueue.clear();
  if (figures.CountBalls_ == 0 && opens_a_spell) {
    commentary().FirstBalll();
  } else if (figures.CountBalls_ == kBallsInAnOver - 1) {
    commentary().LastBalll();
  } else if (PrevBallStatus_ != PrevBallStatus::None) {
    // The exchange clears the status, so an outcome is reviewed once. The first-ball and last-ball
    // remarks leave it in place: a wicket just before the last ball of an over can still be
    // reviewed at a later delivery.
    const bool after_wicket = std::exchange(PrevBallStatus_, PrevBallStatus::None) == PrevBallStatus::Out;
    commentary().PrevBallReview(after_wicket ? PressureOn::Batsman : PressureOn::Bowler);
  } else {
    commentary().LetsSeeWhatBowlerTriesNow();
  }
}

// The exchange stands last in the condition, so a ball refused by an earlier test leaves
// runs_marked_ alone. On a new ball it is empty, which differs even from 0, so a dot is marked.
// After one run a repeated call returns false, while a second run brings the mark "2".
bool InningsRemarks::MarkRuns() {
  const Delivery& delivery = manager_.delivery();
  if (!delivery.bowled || delivery.dead() || delivery.wide || delivery.runs_scored > kMostRunsRemarked ||
      std::exchange(runs_marked_, delivery.runs_scored) == delivery.runs_scored) {
    return false;
  }
  commentary().MarkThisBall(std::to_string(delivery.runs_scored));
  return true;
}

void InningsRemarks::RemarkOnRuns() {
  constexpr RunCommentaryKind kKinds[] = {RunCommentaryKind::DotBall, RunCommentaryKind::Single,
                                          RunCommentaryKind::Double, RunCommentaryKind::Triple};
  if (!MarkRuns()) return;
  const int runs = manager_.delivery().runs_scored;
  const bool off_the_bat = manager_.ball().BatsmanCouldTakeTheRun_;
  const bool in_detail = manager_.rules().remarks_on_dots_and_byes;
  // Only a single run without the bat is called as byes; two such runs are spoken of as a Double.
  // A dot gets a remark only under the detailed rules, off the bat, and when the last outcome was
  // not a wicket.
  if (runs == 1 && in_detail && !off_the_bat) {
    commentary().ByesRun();
  } else if (runs > 0 || (in_detail && off_the_bat && PrevBallStatus_ != PrevBallStatus::Out)) {
    commentary().RunTaken(kKinds[runs], manager_.ball().BallPickedFromDistance_);
  }
}

void InningsRemarks::RemarkOnBoundary() {
  const bool six = manager_.delivery().boundary == 6;
  PrevBallStatus_ = six ? PrevBallStatus::Six : PrevBallStatus::Four;
  if (!six && manager_.delivery().wide) {
    commentary().FourOnWideBall();
  } else {
    commentary().PlayAudioForBoundary(six ? UmpireDecision::Six : UmpireDecision::Four);
  }
}

void InningsRemarks::RemarkOnWicket() {
  PrevBallStatus_ = PrevBallStatus::Out;
  // The dismissal is dereferenced unchecked, so the scorer must have accepted the wicket before
  // this is called.
  commentary().OutCommentryPlay(CommentaryKindOf(*manager_.delivery().dismissal),
                                manager_.figures().TotalWcketsFall_ > 1);
}

void InningsRemarks::SumUpBall() {
  MarkRuns();
  // Cleared only after the last MarkRuns(); cleared earlier, a run already marked would be marked
  // a second time.
  runs_marked_.reset();
  commentary().Reset();
}

void InningsRemarks::WelcomeNewBatsman() {
  if (!manager_.rules().new_batsman_called_from_walk_back) commentary().NewbatsmanComes();
}

void InningsRemarks::ReviewOver(OverSummary over) {
  commentary().ExtraBalls.seventh_shown = false;
  commentary().resetballValue();
  const int batting = manager_.batting_side().team;
  const int bowling = manager_.bowling_side().team;
  const std::optional<OverHonours> honours = HonoursOf(over);
  if (honours == OverHonours::BattingSide) commentary().OverReview(batting, bowling);
  if (honours == OverHonours::BowlingSide) commentary().OverReview(bowling, batting);
}

// Stops after one announcement and leaves the rest to later calls. If a batsman reaches 50 as the
// team passes 100, his fifty is announced first and the team's hundred on the next call.
void InningsRemarks::AnnounceMilestone() {
  for (std::size_t i = 0; i < announced_.size(); ++i) {
    if (announced_[i] || !Reached(kMilestones[i], manager_.figures())) continue;
    announced_[i] = true;
    commentary().FiftyAndHundered(kMilestones[i].milestone, manager_.batting_side().team);
    return;
  }
}

void InningsRemarks::PassOverMilestones() {
  // Resuming at a team total of 60 sets the bit for the team's fifty and leaves its hundred clear,
  // still to be announced.
  for (std::size_t i = 0; i < announced_.size(); ++i) announced_[i] = Reached(kMilestones[i], manager_.figures());
}

}  // namespace wickora
