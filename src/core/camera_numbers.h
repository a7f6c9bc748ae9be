#pragma once

// The numbered cameras of a match, for `ActiveDesiredCamera`.
namespace wickora {

inline constexpr int kPlayCamera = 0;    // Behind the bowler's arm.
inline constexpr int kShotCamera = 1;    // After the struck ball.
inline constexpr int kBowlerCamera = 2;  // On the bowler, who has picked the ball up.
inline constexpr int kSquareCamera = 3;  // Side on to the pitch.
inline constexpr int kThrowCamera = 4;   // Behind a throw.
inline constexpr int kKeeperCamera = 5;  // On the keeper, who has taken the ball.
inline constexpr int kRunUpCamera = 6;   // In with the player's pace bowler; in a two-device match, the bowler's aim.

}  // namespace wickora
