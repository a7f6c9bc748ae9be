#pragma once

#include <memory>
#include <string>
#include <vector>

namespace wickora {

// What every edition knows of a player: who he is, and his runs and wickets.
struct PlayerRecord {
  PlayerRecord(int id, std::string name, std::string type, std::string batting_hand, std::string bowling_style,
               std::string bowling_hand)
      : ID_(id),
        Name_(std::move(name)),
        Type_(std::move(type)),
        BowlingStyle_(std::move(bowling_style)),
        BowlingHand_(std::move(bowling_hand)),
        BattingHand_(std::move(batting_hand)) {}

  // Charges runs to the bowler; a negative number takes them back.
  void CountScoreOfCurrentBowler(int runs) { RunCoceededByThisBowler_ += runs; }
  void CountWicketsofCurrentBowler(int wickets) { WicketsTakenByThisBowler_ += wickets; }

  int ID_;  // place in the batting order, 0 to 10
  std::string Name_;
  std::string Type_;          // one of the words in `role`
  std::string BowlingStyle_;  // see StyleWord; empty for batsmen and keepers
  std::string BowlingHand_;
  std::string BattingHand_;  // "R" or "L"
  int RunCoceededByThisBowler_ = 0;
  int WicketsTakenByThisBowler_ = 0;
  int TotalScore_ = 0;  // runs scored as a batsman
};

// One player of one side in one match.
struct PlayerData : PlayerRecord {
  using PlayerRecord::PlayerRecord;

  void CountOversofCurrentBowler(int overs) { OverBowledByBowler_ += overs; }

  std::string BowledByBowler;    // empty while not out, else the bowler's name or "runout"
  int BowlsBowledByBowler_ = 0;  // legal balls of his unfinished over
  int OverBowledByBowler_ = 0;   // completed overs
  int BaLLPlayedTotal_ = 0;      // balls faced
};

// One of the opponent's bowlers in the headset edition.
struct PlayerData_ : PlayerRecord {
  using PlayerRecord::PlayerRecord;

  void CountOversofCurrentBowler(int overs) { OverBowledByBowler_ += static_cast<float>(overs); }

  float OverBowledByBowler_ = 0;  // completed overs
  float ballsBowledByBowler = 0;  // balls of his unfinished over
};

// A record is made once per match and shared: every list that holds a player sees the same figures.
using PlayerPtr = std::shared_ptr<PlayerData>;
using PlayerList = std::vector<PlayerPtr>;
using HeadsetPlayerList = std::vector<std::shared_ptr<PlayerData_>>;

inline constexpr int kPlayersPerSide = 11;

// The values of `Type_`.
namespace role {
inline constexpr char kBatsman[] = "Batsman";
inline constexpr char kBowler[] = "Bowler";
inline constexpr char kAllRounder[] = "AllRounder";
inline constexpr char kKeeper[] = "Keeper";
}  // namespace role

}  // namespace wickora
