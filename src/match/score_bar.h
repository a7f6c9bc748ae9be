#pragma once

#include <array>
#include <optional>
#include <vector>

#include "match/innings_figures.h"
#include "platform/scene/component.h"
#include "presentation/over_ball_strip.h"

namespace wickora {

class CommentryForHTC;
class InningsManager;
class Picture;
class Text;
struct Side;

// The live scoreboard. It only shows the manager's figures: the striker's "*" and a dismissed man's grey follow from
// them.
class ScoreBar final : public Component {
 public:
  struct BatsmanLine {
    Link<Text> name;
    Link<Text> score;
  };
  struct Links {
    Link<InningsManager> manager;
    Link<Picture> PlayingCountryFlag_;
    Link<Text> PlayingCountryName_;
    Link<Picture> OpponentTeamFlag_;
    Link<Text> BowlingCountryName_;
    Link<Text> TotalScore_;
    Link<Text> OversBowledText_;
    Link<Text> totalOversText_;
    Link<Text> TargetText_;
    std::array<BatsmanLine, 2> batsmen;
    Link<Text> BowlerNameText_;
    Link<Text> BowlerRunConcText_;
    Link<Text> BowlerOversText_;
  };
  Wiring<Links> links{this};

  void OnEnable() override { OnLateFrame(); }
  void OnLateFrame() override;

 private:
  void ShowSides();
  // In a two-device match each device has its own team first, batting or not.
  void SetFlagAndNameMP(const Side& mine, const Side& theirs);
  void ShowFigures(const InningsFigures& figures);

  std::optional<InningsFigures> shown_;
};

// Shows the commentary's marks for the balls of this over.
class OverStripDisplay final : public Component {
 public:
  struct Slot {
    Link<Picture> disc;
    Link<Text> label;
    Link<Picture> dot;
  };
  struct Links {
    Link<CommentryForHTC> commentary;
    std::vector<Slot> ExtraBalls;
  };
  Wiring<Links> links{this};

  void OnEnable() override { OnLateFrame(); }
  void OnLateFrame() override;

 private:
  std::optional<OverBallStrip> shown_;
};

}  // namespace wickora
