/*
 * Translates between enum values and the words used for them in text. Each table is indexed by the
 * numeric value of its enum, so the words must stand in the order of the enumerators; reordering
 * either one alone would silently change meanings. WordIn reads a table forwards and ValueIn
 * searches it backwards, and the public functions just pick the table.
 */
#include "core/words.h"

#include <algorithm>
#include <array>

namespace wickora {
namespace {

template <std::size_t N>
using Words = std::array<std::string_view, N>;

// Right and left arm alternate within each style: value 2 is "Right-arm medium" and "Left-arm
// medium" gives back 3.
constexpr Words<8> kStyles{"Right-arm fast",     "Left-arm fast",     "Right-arm medium",   "Left-arm medium",
                           "Right-arm offbreak", "Left-arm offbreak", "Right-arm legbreak", "Left-arm legbreak"};
constexpr Words<2> kHands{"Left", "Right"};
constexpr Words<3> kDifficulties{"Easy", "Hard", "Expert"};
constexpr Words<6> kDismissals{"CatchOut", "CatchOutBowler", "CatchOutKeeper", "RunOut", "WicketOut", "BowledOut"};
constexpr Words<5> kDecisions{"Six", "Four", "Out", "Wide", "NoBall"};
// The empty word holds place 0, so "StraightDrive" is 1.
constexpr Words<22> kShots{"",
                           "StraightDrive",
                           "Pul",
                           "HookShot",
                           "SquareCut",
                           "OffDriveCover",
                           "LateCut",
                           "UpperCut",
                           "ExtraCover",
                           "LongOff",
                           "LongOn",
                           "OnDriveCover",
                           "OnCoverDefence",
                           "LegGlance",
                           "FlickRolling",
                           "LegSweep",
                           "ReverseSweep",
                           "HelicoptorShot",
                           "StraightLegDrive",
                           "SlipShot",
                           "Duck",
                           "Leave"};
constexpr Words<7> kGrades{"Perfect", "Early", "MediumEarly", "TooEarly", "Late", "MediumLate", "TooLate"};

template <typename Enum, std::size_t N>
std::string_view WordIn(const Words<N>& words, Enum value) {
  // Throws std::out_of_range for a value past the end of the table.
  return words.at(static_cast<std::size_t>(value));
}

template <typename Enum, std::size_t N>
std::optional<Enum> ValueIn(const Words<N>& words, std::string_view word) {
  // The match is exact, including case and spaces.
  const auto found = std::ranges::find(words, word);
  if (found == words.end()) return std::nullopt;
  return static_cast<Enum>(found - words.begin());
}

}  // namespace

std::string_view StyleWord(BowlerTypes_ type) { return WordIn(kStyles, type); }
std::string_view Word(BattingHand hand) { return WordIn(kHands, hand); }
std::string_view Word(Difficulty difficulty) { return WordIn(kDifficulties, difficulty); }
std::string_view Word(DismissalKind kind) { return WordIn(kDismissals, kind); }
std::string_view Word(UmpireDecision decision) { return WordIn(kDecisions, decision); }
std::string_view Word(ShotName shot) { return WordIn(kShots, shot); }
std::string_view Word(TimingGrade grade) { return WordIn(kGrades, grade); }

// An empty style, as batsmen and keepers have, is not in the table and gives nullopt.
std::optional<BowlerTypes_> BowlerTypeOfStyle(std::string_view style) { return ValueIn<BowlerTypes_>(kStyles, style); }

Difficulty DifficultyOfWord(std::string_view word) {
  // An unknown, empty or differently written word, such as "easy", counts as Expert.
  return ValueIn<Difficulty>(kDifficulties, word).value_or(Difficulty::Expert);
}

// There is no default case, so a compiler that checks switches over enums can point out a new
// dismissal that is not handled here.
OutCommentaryKind CommentaryKindOf(DismissalKind kind) {
  switch (kind) {
    case DismissalKind::CatchOut:
      return OutCommentaryKind::FielderCatch;
    case DismissalKind::CatchOutBowler:
      return OutCommentaryKind::BowlerCatch;
    case DismissalKind::CatchOutKeeper:
      return OutCommentaryKind::KeeperCatch;
    case DismissalKind::RunOut:
      return OutCommentaryKind::RunOut;
    case DismissalKind::WicketOut:
    case DismissalKind::BowledOut:
      // Both kinds share the Bowled commentary returned below.
      break;
  }
  return OutCommentaryKind::Bowled;
}

}  // namespace wickora
