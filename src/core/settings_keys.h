#pragma once

#include <string>
#include <string_view>

// The keys of `StoredSettings`. A value is an integer unless a comment says otherwise.
namespace wickora::keys {

// The match.
inline constexpr char kMyTeam[] = "MyTeam";
inline constexpr char kOpponentTeam[] = "OpponentTeam";
inline constexpr char kMyTeamIndex[] = "MyTeamIndex";
inline constexpr char kVersusTeamIndex[] = "VersusTeamIndex";
inline constexpr char kTeamSelection[] = "TeamSelection";  // 1 once the remote has chosen a team
inline constexpr char kTotalOvers[] = "TotalOvers";
inline constexpr char kTotalOversApp[] = "TotalOversAPP";
inline constexpr char kStadiumIndex[] = "StadiumIndex";
inline constexpr char kTestCricket[] = "TestCricket";
inline constexpr char kToss[] = "Toss";  // 0: the opponent elects to bowl; 1: to bat

// Controls.
inline constexpr char kBattingHand[] = "BattingHand";
inline constexpr char kBatsmanHand[] = "BatsmanHand";
inline constexpr char kDifficulty[] = "Difficulty";  // an integer from the phone's panel, a word from the others
inline constexpr char kControls[] = "Controls";      // 0: swipes; otherwise the second scheme
inline constexpr char kHeadsetControl[] = "OculusControll";
inline constexpr char kVibration[] = "Vib";

// Sound.
inline constexpr char kSound[] = "Sound";              // 1: off
inline constexpr char kMusic[] = "Music";              // 1: off
inline constexpr char kCricMusic[] = "cricmusic";      // 1: the menu music is paused
inline constexpr char kSoundVolume[] = "SoundVolume";  // float, 1 when missing
inline constexpr char kMusicVolume[] = "MusicVolume";  // float

// Coins and progress.
inline constexpr char kOnlyOnce[] = "OnlyOnce";  // 1 after the first run
inline constexpr char kTotalCoins[] = "TotalCoins";
inline constexpr char kCash[] = "Cash";
inline constexpr char kCountDay[] = "CountDay";  // daily rewards claimed
inline constexpr char kGameTime[] = "GameTime";  // text: when the last reward was claimed
inline constexpr char kTotalGamePlayed[] = "TotalGamePlayed";

// Hints, tutorials and practice.
inline constexpr char kPopRun[] = "PopRun";
inline constexpr char kBattingDemo[] = "BattingDemo";
inline constexpr char kBowlingDemo[] = "bowlingDemo";
inline constexpr char kInstructionsBatting[] = "InstructionsBatting";  // 1: hidden
inline constexpr char kInstructionsBowling[] = "InstructionsBowling";  // 1: hidden
inline constexpr char kBattingPracticeType[] = "BattingPracticeType";
inline constexpr char kPracticeModeBowler[] = "PracticeModeBowler";
inline constexpr char kPracticeModeWithoutBowler[] = "PracticeModeWithoutBowler";
inline constexpr char kBowlingHand[] = "BolwingHand";  // text: "RH" or "LH"
inline constexpr char kBowlingType[] = "BolwingType";

// The bat device's address; all text.
inline constexpr char kIp[] = "IP";
inline constexpr char kPort[] = "Port";
inline constexpr char kBatIp[] = "BatIP";
inline constexpr char kBatPort[] = "BatPort";

// A team's statistics.
inline std::string TotalMatches(int team) { return "TotalMatches" + std::to_string(team); }
inline std::string Won(int team) { return "Won" + std::to_string(team); }
inline std::string Lost(int team) { return "Lost" + std::to_string(team); }
inline std::string Tied(int team) { return "Tied" + std::to_string(team); }
inline std::string NoResult(int team) { return "NR" + std::to_string(team); }

// The kit chosen for the team of that short name.
inline std::string KitIndex(std::string_view short_name) { return "KitIndex" + std::string(short_name); }

}  // namespace wickora::keys
