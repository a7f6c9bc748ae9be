#pragma once

#include <vector>

#include "core/words.h"
#include "platform/audio/audio_source.h"

namespace wickora {

// The sound of the ground during a match: the crowd's murmur and the managers' sound cues.
class MatchSounds final : public Component {
 public:
  struct Links {
    Link<AudioSource> crowd;
    // One for each SoundCue, in its order, so that a roar is never cut short by the next cue.
    std::vector<Link<AudioSource>> cues;
  };
  Wiring<Links> links{this};

  void Play(SoundCue cue) { links->cues.at(static_cast<std::size_t>(cue))->Play(); }
};

}  // namespace wickora
