#include "presentation/commentator.h"

#include <fmt/format.h>

#include "platform/random.h"

namespace wickora {

std::string CommentaryLine(std::string_view bank, int number) { return fmt::format("Commentary/{}/{}", bank, number); }

std::string TeamNameLine(int team) { return CommentaryLine("Teams", team); }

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

void Commentator::SayInTheAir(Numbers openers, Prediction prediction) {
  SayOneOf(kShots, openers);
  Say(kShots, prediction == Prediction::CouldSix ? 12 : 13);
}

void Commentator::SayWellTimed() {
  SayOneOf(kShots, {5, 6, 7});
  SayOneOf(kShots, {10, 11});
}

void Commentator::SayFour() {
  if (EvenOdds()) return SayOneOf(kBoundary, {0, 1, 2, 3, 4});
  SayOneOf(kBoundary, {5, 6, 7, 8, 9});
  SayOneOf(kBoundary, {10, 11});
}

void Commentator::SayFourWides() { EvenOdds() ? Say(kBoundary, 3) : SayEach(kBoundary, {7, 11}); }

void Commentator::SayDismissal(OutCommentaryKind kind, std::string seen_coming) {
  using enum OutCommentaryKind;
  if ((kind == FielderCatch || kind == BowlerCatch) && InTheAirPrediction_ == Prediction::CouldOut) {
    audioQueue.push_back(std::move(seen_coming));
  }
  const Numbers catch_cries{0, 1, 2, 4};
  switch (kind) {
    case Bowled:
      SayOneOf(kOut, {0, 1, 2, 3, 4});
      Say(kOut, 5);
      return SayOneOf(kOut, {9, 10, 11, 12});
    case FielderCatch:
      EvenOdds() ? Say(kOut, 14) : SayOneOf(kOut, catch_cries);
      return SayEach(kOut, {15, 16});
    case BowlerCatch:
    case KeeperCatch:
      SayOneOf(kOut, catch_cries);
      return SayEach(kOut, {kind == BowlerCatch ? 17 : 18, 15});
    case RunOut:
      return;
  }
}

}  // namespace wickora
