/*
 * Makes a scene's sound sources and the components that play them, and answers whether a
 * commentator is talking. AddSound is the root of it all: the crowd, the cues and the voices get
 * their sources through it, so they share one volume setting. IsCommentarySpeaking later finds the
 * voices again by their type.
 */
#include "scenes/sound.h"

#include "core/settings_keys.h"
#include "core/sounds.h"
#include "platform/scene/engine.h"
#include "platform/storage/stored_settings.h"
#include "presentation/ceremony_commentary.h"
#include "presentation/commentary.h"
#include "presentation/headset_commentary.h"
#include "presentation/match_sounds.h"
#include "presentation/older_vr_commentary.h"

namespace wickora {
namespace {

template <class Voice>
Voice& AddVoice(Scene& scene, std::string name) {
  Object& object = scene.Create(std::move(name));
  return object.Add<Voice>(AddSound(object));
}

template <class Voice>
bool IsSpeaking(Scene& scene) {
  // A scene without this kind of voice counts as silent. Only the branch for the given type is
  // compiled, so a Commentator needs no source_ member.
  const Voice* voice = scene.Find<Voice>();
  if constexpr (std::derived_from<Voice, Commentator>) {
    return voice && voice->Speaking();
  } else {
    return voice && voice->source_->IsPlaying();
  }
}

}  // namespace

AudioSource& AddSound(Object& object, std::string_view clip) {
  Engine& engine = object.scene().engine();
  AudioSource& source = object.Add<AudioSource>();
  // The setting is read once, here, and counts as full volume if it was never stored.
  source.volume = engine.Shared<StoredSettings>().GetFloat(keys::kSoundVolume, 1);
  if (!clip.empty()) source.clip = LoadClip(engine, clip);
  return source;
}

AudioSource& AddCrowdSound(Object& object) {
  AudioSource& source = AddSound(object, sounds::kCrowd);
  source.loop = true;
  source.play_on_enable = true;
  return source;
}

MatchSounds& AddMatchSounds(Scene& scene) {
  using namespace sounds;
  Object& object = scene.Create("MatchSounds");
  MatchSounds::Links links{.crowd = AddCrowdSound(object)};
  // Each cue has a source of its own, so one can sound over another. The cues keep the order of
  // this list: kStumps is number 0 and kClapAlong number 5.
  for (const char* clip : {kStumps, kRoar, kCheer, kGasp, kApplause, kClapAlong}) {
    links.cues.emplace_back(AddSound(object, clip));
  }
  MatchSounds& match_sounds = object.Add<MatchSounds>();
  match_sounds.links = std::move(links);
  return match_sounds;
}

CommentryForHTC& AddCommentary(Scene& scene) { return AddVoice<CommentryForHTC>(scene, "CommentryManager"); }

CommentryForHTC_& AddHeadsetCommentary(Scene& scene) { return AddVoice<CommentryForHTC_>(scene, "HeadsetCommentary"); }

MainMenuCommentry& AddCeremonyCommentary(Scene& scene) {
  return AddVoice<MainMenuCommentry>(scene, "CeremonyCommentary");
}

CommentryManager& AddOlderVrCommentary(Scene& scene) {
  // The search has to come before the making, or a scene could end up with two. A survivor is
  // returned as it is, with no new source.
  CommentryManager* survivor = scene.Find<CommentryManager>();
  return survivor ? *survivor : AddVoice<CommentryManager>(scene, "CommentryManagement");
}

bool IsCommentarySpeaking(Scene& scene) {
  return IsSpeaking<CommentryForHTC>(scene) || IsSpeaking<CommentryForHTC_>(scene) ||
         IsSpeaking<MainMenuCommentry>(scene) || IsSpeaking<CommentryManager>(scene);
}

}  // namespace wickora
