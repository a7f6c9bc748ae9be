/*
 * Speaks the ceremony's lines through one audio source, either as a single remark or as two clips
 * in a row. The second clip waits as a delayed task, which the next pair cancels.
 */
#include "presentation/ceremony_commentary.h"

#include "presentation/commentator.h"

namespace wickora {
namespace {

// These carry on from the values of Remark, 0 to 2, because both are numbers of lines in the same
// ceremony set.
constexpr int kChoseToBat = 3, kChoseToBowl = 4, kAnthemIntroduction = 5;

std::string CeremonyLine(int number) { return CommentaryLine("Ceremony", number); }

}  // namespace

void MainMenuCommentry::PlayDesiredClip(Remark remark) {
  if (remark == Remark::CaptainsAreOut || !source_->IsPlaying()) source_->Play(CeremonyLine(static_cast<int>(remark)));
}

void MainMenuCommentry::SpeakTeamName(int team, bool bats_first) {
  SpeakInTurn(TeamNameLine(team), CeremonyLine(bats_first ? kChoseToBat : kChoseToBowl));
}

void MainMenuCommentry::AnthemPlay(int team) { SpeakInTurn(CeremonyLine(kAnthemIntroduction), TeamNameLine(team)); }

void MainMenuCommentry::LoadAnthem(int team) {
  AnthemsAudio_.at(static_cast<std::size_t>(team)) = LoadClip(engine(), TeamAt(team).anthem);
}

void MainMenuCommentry::SpeakInTurn(const std::string& first, std::string second) {
  // When the toss is skipped, the rest of its sentence must not break into the anthem's introduction.
  CancelTasks();
  source_->Play(first);
  // Read after Play, so that the wait is the length of the first clip.
  After(source_->clip.length, [this, second = std::move(second)] { source_->Play(second); });
}

}  // namespace wickora
