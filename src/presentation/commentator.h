#pragma once

#include <deque>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/words.h"
#include "platform/audio/audio_source.h"

namespace wickora {

// The path of a line of the scripts in assets/commentary.
std::string CommentaryLine(std::string_view bank, int number);
std::string TeamNameLine(int team);

// What a stroke looked like in its first moments, and what a ball in the air promises.
enum class ShotLabel { DefensiveShot, PlayedinTheAir, WellShot };
enum class Prediction { None, CouldSix, CouldOut };

enum class PressureOn { Bowler, Batsman };
enum class WideSide { LegStump, OffStump };
enum class Milestone { PlayerFifty, TeamFifty, PlayerHundered, TeamHundered };

// Ball-by-ball commentary: a queue of lines, spoken one after another, and the remarks that all editions make alike.
class Commentator : public Component {
 public:
  const Link<AudioSource> AudioSource_;
  // The paths of the lines still to be spoken. Emptying it lets the line being spoken finish.
  std::deque<std::string> audioQueue;
  Prediction InTheAirPrediction_ = Prediction::None;

  // A line is being spoken or is about to be. The end of a ball waits for this to be false.
  bool Speaking() const { return !audioQueue.empty() || AudioSource_->IsPlaying(); }

  // The first words on a struck ball.
  virtual void PlayNewCommentryClip(ShotLabel label, Prediction prediction) = 0;
  virtual void PlayedintoTheGap() {}

  void OnFrame() override;

 protected:
  using Numbers = std::initializer_list<int>;

  // An edition's banks stand in one folder of the script.
  Commentator(AudioSource& source, std::string folder) : AudioSource_(source), folder_(std::move(folder)) {}

  std::string Line(std::string_view bank, int number) const;
  void Say(std::string_view bank, int number) { audioQueue.push_back(Line(bank, number)); }
  void SayEach(std::string_view bank, Numbers numbers);
  void SayOneOf(std::string_view bank, Numbers numbers);
  bool EvenOdds() const;

  // The banks in which every edition numbers the shared remarks alike.
  static constexpr std::string_view BatsmanShotClips_ = "BatsmanShot", BoundaryClips_ = "Boundary", OutClips_ = "Out";

  void SayInTheAir(Numbers openers, Prediction prediction);
  void SayWellTimed();
  void SayFour();
  void SayFourWides();
  // A bowled or a catch. `seen_coming` opens a catch in the field that was predicted.
  void SayDismissal(OutCommentaryKind kind, std::string seen_coming);
  void SayAnotherWicket() { SayOneOf(OutClips_, {6, 7}); }

  // Runs taken from a ball fielded this close are quick ones.
  static bool IsNear(float distance) { return distance <= 20; }

 private:
  std::string folder_;
};

}  // namespace wickora
