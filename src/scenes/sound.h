#pragma once

#include <string_view>

// One call for each thing that a scene can hear. Every source made here has the player's "SoundVolume".
namespace wickora {

class AudioSource;
class CommentryForHTC;
class CommentryForHTC_;
class CommentryManager;
class MainMenuCommentry;
class MatchSounds;
class Object;
class Scene;

// A source for an actor or a menu, holding `clip` (see core/sounds.h) if one is given.
AudioSource& AddSound(Object& object, std::string_view clip = {});
// The crowd's murmur, which plays for as long as the source is enabled and showing.
AudioSource& AddCrowdSound(Object& object);
// The crowd's murmur and the sound cues.
MatchSounds& AddMatchSounds(Scene& scene);

// Give it its `bowler`, and each ball a BallScriptForCommentry.
CommentryForHTC& AddCommentary(Scene& scene);
CommentryForHTC_& AddHeadsetCommentary(Scene& scene);
MainMenuCommentry& AddCeremonyCommentary(Scene& scene);
// Answers the one that an earlier scene left behind, if there is one.
CommentryManager& AddOlderVrCommentary(Scene& scene);

// Whether any of the scene's commentators is speaking.
bool IsCommentarySpeaking(Scene& scene);

}  // namespace wickora
