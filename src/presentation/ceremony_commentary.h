#pragma once

#include <array>
#include <string>

#include "core/teams.h"
#include "platform/audio/audio_source.h"

namespace wickora {

// The voice over the toss and the anthems. It has no queue: each remark replaces the one before.
class MainMenuCommentry final : public Component {
 public:
  enum class Remark { CaptainsAreOut, Wheather, PitchCondition };

  explicit MainMenuCommentry(AudioSource& source) : source_(source) {}

  const Link<AudioSource> source_;
  // By team index, for the anthem screen to play; silent until loaded.
  std::array<AudioClip, kTeamCount> AnthemsAudio_;

  // The weather and the pitch are only mentioned when nothing else is being said.
  void PlayDesiredClip(Remark remark);
  // Announces the winner of the toss and what it chose.
  void SpeakTeamName(int team, bool bats_first);
  // Introduces a team's anthem.
  void AnthemPlay(int team);
  void LoadAnthem(int team);

 private:
  void SpeakInTurn(const std::string& first, std::string second);
};

}  // namespace wickora
