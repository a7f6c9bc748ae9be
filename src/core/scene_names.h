#pragma once

// The names by which scenes are loaded, and under which saved matches remember them.
namespace wickora::scene_names {

inline constexpr char kSplash[] = "Splash";
inline constexpr char kGamePlay[] = "GamePlay";  // the main menu; in the headset editions also the match
inline constexpr char kBatting[] = "Batting";
inline constexpr char kBowling[] = "Bowling";
inline constexpr char kBattingPractice[] = "BattingPractice";
inline constexpr char kBowlingPractice[] = "BowlingPractice";
inline constexpr char kVrMainMenu[] = "VRMainMenu";
inline constexpr char kBattingVr[] = "BattingVR";
inline constexpr char kBowlingVr[] = "BowlingVR";
inline constexpr char kBattingPracticeVr[] = "BattingPracticeVR";
inline constexpr char kLobby[] = "Lobby";
inline constexpr char kSecondInningMp[] = "SecondInningMP";
inline constexpr char kMultiplayer[] = "Multiplayer";
inline constexpr char kHeadsetMenu[] = "HTCMainMenu";
inline constexpr char kVibrationTest[] = "VibrationTest";

}  // namespace wickora::scene_names
