#pragma once

#include <array>
#include <optional>

#include "match/innings_figures.h"
#include "platform/scene/component.h"

namespace wickora {

class InningsManager;
class Picture;
class Text;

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
  void ShowFigures(const InningsFigures& figures);

  std::optional<InningsFigures> shown_;
};

}  // namespace wickora
