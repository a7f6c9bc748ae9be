#pragma once

#include <bitset>
#include <optional>

#include "core/words.h"
#include "match/innings_figures.h"

namespace wickora {

class CommentryForHTC;
class InningsManager;

// Tells the commentators what the scorer has just written down, and remembers what they have said already.
class InningsRemarks {
 public:
  explicit InningsRemarks(const InningsManager& manager) : manager_(manager) {}

  void IntroduceDelivery();
  void RemarkOnRuns();
  void RemarkOnBoundary();
  void RemarkOnWicket();
  // The ball is about to be closed: it gets its mark on the strip, if it has none.
  void SumUpBall();
  // A wicket has fallen and the innings goes on. The batting scene welcomes the new man as the walk back ends instead.
  void WelcomeNewBatsman();
  void ReviewOver(OverSummary over);
  // At most one a call, and each once an innings.
  void AnnounceMilestone();
  // For a resumed innings, whose milestones are old news.
  void PassOverMilestones();

 private:
  static constexpr int kMilestoneCount = 6;

  CommentryForHTC& commentary() const;
  // False when the ball has no run mark, or has this one already.
  bool MarkRuns();

  const InningsManager& manager_;
  PrevBallStatus PrevBallStatus_ = PrevBallStatus::None;
  std::optional<int> runs_marked_;
  std::bitset<kMilestoneCount> announced_;
};

}  // namespace wickora
