/*
 * Applies the stored sound and music settings to the scene's audio and turns the music on or off
 * from the menu. Every path that touches the music ends in ApplyMusicSwitch, which brings the
 * source and the two switch faces in line with the store.
 */
#include "frontend/menu_sound.h"

#include "core/settings_keys.h"
#include "platform/scene/engine.h"
#include "platform/storage/stored_settings.h"

namespace wickora {

bool MusicSwitchPlays(const StoredSettings& stored) { return stored.GetInt(keys::kCricMusic) == 0; }

bool TurnMusicSwitch(StoredSettings& stored) {
  const int paused = stored.GetInt(keys::kCricMusic);
  // Any other stored number is left alone, and AudioManage_ then changes neither the music nor the
  // faces. For the two valid values, 1 - 0 gives 1 and 1 - 1 gives 0.
  if (paused != 0 && paused != 1) return false;
  stored.SetInt(keys::kCricMusic, 1 - paused);
  return true;
}

void MenuSound::Start_AudioManage_() {
  const auto& stored = engine().Shared<StoredSettings>();
  SoundOnOffBtn(stored.GetInt(keys::kSound));
  MusicOnOffBtn(stored.GetInt(keys::kMusic));
}

void MenuSound::AudioManage_() {
  if (TurnMusicSwitch(engine().Shared<StoredSettings>())) ApplyMusicSwitch();
}

void MenuSound::SoundOnOffBtn(int off) {
  engine().Shared<StoredSettings>().SetInt(keys::kSound, off != 0);
  engine().Shared<AudioListener>().paused = off != 0;
  ApplySoundVolume();
}

void MenuSound::MusicOnOffBtn(int off) {
  auto& stored = engine().Shared<StoredSettings>();
  stored.SetInt(keys::kMusic, off != 0);
  links->cricMusic->SetEnabled(off == 0);
  links->cricMusic->volume = Clamp01(stored.GetFloat(keys::kMusicVolume));
  ApplyMusicSwitch();
}

void MenuSound::ApplySoundVolume() {
  const float volume = Clamp01(engine().Shared<StoredSettings>().GetFloat(keys::kSoundVolume, 1));
  scene().ForEach<AudioSource>([&](AudioSource& source) {
    // The music is skipped because its volume comes from kMusicVolume, set in MusicOnOffBtn.
    if (&source != links->cricMusic.get()) source.volume = volume;
  });
}

void MenuSound::ApplyMusicSwitch() {
  const bool plays = MusicSwitchPlays(engine().Shared<StoredSettings>());
  links->soundOn->Show(plays);
  links->soundOff->Show(!plays);
  // Play is called only on a source that is not playing, so applying the same state again leaves
  // running music alone.
  if (!plays) {
    links->cricMusic->Pause();
  } else if (!links->cricMusic->IsPlaying()) {
    links->cricMusic->Play();
  }
}

}  // namespace wickora
