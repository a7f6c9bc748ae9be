#pragma once

#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/ui/widget.h"

namespace wickora {

class StoredSettings;

// The music switch as stored: 0 plays and 1 pauses.
bool MusicSwitchPlays(const StoredSettings& stored);
// Turns the stored switch over; false, leaving it as it is, when it holds neither.
bool TurnMusicSwitch(StoredSettings& stored);

// The menu's music and the player's sound settings.
class MenuSound final : public Component {
 public:
  struct Links {
    Link<AudioSource> cricMusic;
    Link<Widget> soundOn;  // The two faces of the music switch.
    Link<Widget> soundOff;
  };
  Wiring<Links> links{this};

  // Sets everything going as it was stored.
  void Start_AudioManage_();
  // The music switch: plays or pauses.
  void AudioManage_();
  // Anything but 0 switches all sound, or the music's source, off.
  void SoundOnOffBtn(int off);
  void MusicOnOffBtn(int off);
  // Gives every source but the music the stored volume.
  void ApplySoundVolume();

 private:
  void ApplyMusicSwitch();
};

}  // namespace wickora
