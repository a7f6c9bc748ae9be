/*
 * Builds the paths of commentary lines, queues them, feeds them to the audio source and words the
 * remarks that editions share. Subclasses add lines at the back through Say and its relatives, and
 * OnFrame takes them from the front whenever the source is silent.
 */
#include "presentation/commentator.h"

#include <fmt/format.h>

#include "platform/random.h"

namespace wickora {

std::string CommentaryLine(std::string_view bank, int number) { return fmt::format("Commentary/{}/{}", bank, number); }

std::string TeamNameLine(int team) { return CommentaryLine("Teams", team); }

// Starts at most one line a frame. Play has to come before pop_front, which destroys the string it
// is given.
void Commentator::OnFrame() {
  if (audioQueue.empty() || AudioSource_->IsPlaying()) return;
  AudioSource_->Play(audioQueue.front());
  audioQueue.pop_front();
}

std::string Commentator::Line(std::string_view bank, int number) const {
  return CommentaryLine(fmt::format("{}/{}", folder_, bank), number);
}

void Commentator::SayEach(std::string_view bank, Numbers numbers) {
  for (int number : numbers) Say(bank, number);
}

void Commentator::SayOneOf(std::string_view bank, Numbers numbers) { Say(bank, random().Pick(numbers)); }

bool Commentator::EvenOdds() const { return random().Int(0, 2) == 0; }

// CouldOut is worded like None: both end with 13.
void Commentator::SayInTheAir(Numbers openers, Prediction prediction) {
  SayOneOf(BatsmanShotClips_, openers);
  Say(BatsmanShotClips_, prediction == Prediction::CouldSix ? 12 : 13);
}

void Commentator::SayWellTimed() {
  SayOneOf(BatsmanShotClips_, {5, 6, 7});
  SayOneOf(BatsmanShotClips_, {10, 11});
}

void Commentator::SayFour() {
  if (EvenOdds()) return SayOneOf(BoundaryClips_, {0, 1, 2, 3, 4});
  SayOneOf(BoundaryClips_, {5, 6, 7, 8, 9});
  SayOneOf(BoundaryClips_, {10, 11});
}

void Commentator::SayFourWides() { EvenOdds() ? Say(BoundaryClips_, 3) : SayEach(BoundaryClips_, {7, 11}); }

// Lines are spoken in the order they are added here. A forecast catch by the bowler gives
// seen_coming, one of 0, 1, 2 and 4, then 17 and 15. Bowled and keeper catches never use
// seen_coming, and a run out adds nothing.
void Commentator::SayDismissal(OutCommentaryKind kind, std::string seen_coming) {
  using enum OutCommentaryKind;
  if ((kind == FielderCatch || kind == BowlerCatch) && InTheAirPrediction_ == Prediction::CouldOut) {
    audioQueue.push_back(std::move(seen_coming));
  }
  const Numbers catch_cries{0, 1, 2, 4};
  switch (kind) {
    case Bowled:
      SayOneOf(OutClips_, {0, 1, 2, 3, 4});
      Say(OutClips_, 5);
      return SayOneOf(OutClips_, {9, 10, 11, 12});
    case FielderCatch:
      EvenOdds() ? Say(OutClips_, 14) : SayOneOf(OutClips_, catch_cries);
      return SayEach(OutClips_, {15, 16});
    case BowlerCatch:
    case KeeperCatch:
      SayOneOf(OutClips_, catch_cries);
      return SayEach(OutClips_, {kind == BowlerCatch ? 17 : 18, 15});
    case RunOut:
      return;
  }
}

}  // namespace wickora
