#pragma once

#include <optional>
#include <string_view>

// The words by which the actors of a match tell one another what happened. Where a word is also shown, stored, sent
// or fired as an animation trigger, `Word` gives its exact text.
namespace wickora {

// 0 to 3 are pace and 4 to 7 spin; odd values bowl left-arm.
enum class BowlerTypes_ {
  RightFast,
  LeftFast,
  RightMedium,
  LeftMedium,
  RightOffSpinner,
  LeftOffSpinner,
  RightLegSpinner,
  LeftLegSpinner,
};

constexpr bool IsSpin(BowlerTypes_ type) { return type >= BowlerTypes_::RightOffSpinner; }
constexpr bool IsPace(BowlerTypes_ type) { return !IsSpin(type); }
constexpr bool IsLeftArm(BowlerTypes_ type) { return static_cast<int>(type) % 2 == 1; }

// The style as the team sheets write it, such as "Right-arm offbreak".
std::string_view StyleWord(BowlerTypes_ type);
// The type that a style word names literally: "Right-arm fast" is RightFast.
std::optional<BowlerTypes_> BowlerTypeOfStyle(std::string_view style);

enum class BattingHand { Left, Right };
enum class Difficulty { Easy, Hard, Expert };
enum class BallSwingingKinds { OutSwing, Straight, InSwing };

// How a batsman fell, as told to the innings manager.
enum class DismissalKind { CatchOut, CatchOutBowler, CatchOutKeeper, RunOut, WicketOut, BowledOut };

// What the umpire signals; each is also his animation trigger.
enum class UmpireDecision { Six, Four, Out, Wide, NoBall };

enum class OutCommentaryKind { Bowled, FielderCatch, BowlerCatch, KeeperCatch, RunOut };
enum class RunCommentaryKind { Single, Double, Triple, DotBall };

// How the commentator speaks of a dismissal.
OutCommentaryKind CommentaryKindOf(DismissalKind kind);

// The end at which a throw is aimed.
enum class ThrowSide { Bowler, Keeper };

// What the previous ball produced, if it is worth a remark before the next.
enum class PrevBallStatus { None, Six, Four, Out };

// The strokes; each but None is also the batsman's animation trigger.
enum class ShotName {
  None,
  StraightDrive,
  Pul,
  HookShot,
  SquareCut,
  OffDriveCover,
  LateCut,
  UpperCut,
  ExtraCover,
  LongOff,
  LongOn,
  OnDriveCover,
  OnCoverDefence,
  LegGlance,
  FlickRolling,
  LegSweep,
  ReverseSweep,
  HelicoptorShot,
  StraightLegDrive,
  SlipShot,
  Duck,
  Leave,
};

enum class TimingGrade { Perfect, Early, MediumEarly, TooEarly, Late, MediumLate, TooLate };

// The sub-scenes of a match, of which exactly one shows.
enum class GameSceneIndex { Play, Intro, BatsmanOut, Umpire };

// The sounds that a match manager plays for its actors.
enum class SoundCue {
  Stumps = 0,
  Roar = 1,  // a wicket, an edge or a six
  Four = 2,
  Gather = 3,    // the keeper takes the ball
  Applause = 4,  // a milestone
  RunUp = 5,
};

std::string_view Word(BattingHand hand);
std::string_view Word(Difficulty difficulty);
std::string_view Word(DismissalKind kind);
std::string_view Word(UmpireDecision decision);
std::string_view Word(ShotName shot);  // empty for None
std::string_view Word(TimingGrade grade);

// "Easy" and "Hard" are themselves; any other text is Expert.
Difficulty DifficultyOfWord(std::string_view word);

}  // namespace wickora
