#pragma once

#include <string>
#include <vector>

#include "core/player_data.h"
#include "platform/scene/component.h"

// The cards that copy an innings' figures onto the panels. None of them changes the match.
namespace wickora {

class InningsManager;
class Picture;
class Text;
struct Side;

// Runs an over, as the bowling card prints it: "4.67", ".50", "0.00".
std::string EconomyText(const PlayerData& bowler);

// The batting or the bowling card of one innings.
class ScoreCardScript final : public Component {
 public:
  enum class Kind { Batting, Bowling };
  struct Row {
    Ref<Object> object;
    std::vector<Ref<Text>> cells;  // Name, dismissal, runs; or name, overs, runs, wickets, economy.
  };
  struct Links {
    Link<InningsManager> manager;
    Link<Picture> FlagOfBattingTeam_;
    Link<Text> NameOfBattingTeam_;
    std::vector<Row> AllPlayers_;
  };
  Wiring<Links> links{this};

  // With `reverse_stats` it is the card of the first innings, seen from the chase.
  ScoreCardScript(Kind kind, bool reverse_stats) : kind_(kind), ReverseStats_(reverse_stats) {}

  // Fills the card.
  void MyStart();

 private:
  void FetchBatsman(const PlayerList& players);
  void FetchBowlers(const PlayerList& players);

  Kind kind_;
  bool ReverseStats_;
};

// The figures of the batsman who is walking back.
class BatsmanOutStats final : public Component {
 public:
  struct Links {
    Link<InningsManager> manager;
    Link<Picture> TeamFlag_;
    Link<Text> PlayerName_;
    Link<Text> PlayerScore_;
    Link<Text> BowlerName_;
    Link<Text> StrikeRateText_;
    Link<Text> outText_;
  };
  Wiring<Links> links{this};

  void ShowStats();
};

// Both sides, the score and the target, on the pause and innings-break panel.
class CopyValues final : public Component {
 public:
  struct Links {
    Link<InningsManager> manager;
    Link<Text> ScoreWithOvers_;
    Link<Text> PlayingCountryName_;
    Link<Text> BowlingTeamName_;
    Link<Text> Target_;
    Link<Picture> MyTeamFlag_;  // The batting side's.
    Link<Picture> OpponentTeamFlag_;
  };
  Wiring<Links> links{this};

  void ShowValues();
  // Shows what the other side will chase.
  void SetTheTarget();
};

// The result card: who won, and how the chase ended.
class SecondInningData final : public Component {
 public:
  struct Links {
    Link<InningsManager> manager;
    Link<Picture> countryFlag_;
    Link<Text> scorewithover_;
    Link<Text> WinningText;
  };
  Wiring<Links> links{this};

  // Fills the card and stops time. A tie has no winner.
  void GetCOuntryData(const Side* winner);
};

}  // namespace wickora
