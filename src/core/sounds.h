#pragma once

// The paths of the synthesised clips, for AudioSource::Play and LoadClip.
namespace wickora::sounds {

inline constexpr char kBatSoft[] = "Sounds/BatSoft";
inline constexpr char kBatMedium[] = "Sounds/BatMedium";
inline constexpr char kBatHard[] = "Sounds/BatHard";
inline constexpr char kBatOnGround[] = "Sounds/BatOnGround";
inline constexpr char kSwoosh[] = "Sounds/Swoosh";  // a bat through the air
inline constexpr char kStumps[] = "Sounds/Stumps";
inline constexpr char kGloves[] = "Sounds/Gloves";  // any take or catch
inline constexpr char kRelease[] = "Sounds/Release";
inline constexpr char kRunUp[] = "Sounds/RunUp";  // three seconds of strides

inline constexpr char kCrowd[] = "Sounds/Crowd";  // loops
inline constexpr char kRoar[] = "Sounds/Roar";
inline constexpr char kCheer[] = "Sounds/Cheer";
inline constexpr char kGasp[] = "Sounds/Gasp";
inline constexpr char kApplause[] = "Sounds/Applause";
inline constexpr char kClapAlong[] = "Sounds/ClapAlong";

inline constexpr char kCoin[] = "Sounds/Coin";
inline constexpr char kClick[] = "Sounds/Click";
inline constexpr char kMenuMusic[] = "Music/Menu";  // loops

}  // namespace wickora::sounds
