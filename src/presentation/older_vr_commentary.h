#pragma once

#include <optional>

#include "core/words.h"
#include "platform/audio/audio_source.h"

namespace wickora {

// The voice of the older VR scenes, which outlives each of them. A remark is spoken at once, over any other; left
// alone, it chats through their toss and their opening shots, and keeps quiet in the other editions' scenes.
class CommentryManager final : public Component {
 public:
  enum class Remark { GoodBall, LoftedShot, GroundShot, GroundShotFor1, Catch, MatchOver };
  enum class Chatter { Toss, General };

  explicit CommentryManager(AudioSource& source) : source_(source) {}

  const Link<AudioSource> source_;
  Ref<Object> tossScene_;

  // The bowler runs in, for the first ball or for a later one.
  void BowlerRunningSoundFunc(bool start);
  // Speaks of a four, a six or a wicket.
  void UmpireDecisionFunc(UmpireDecision decision);
  void HowWasBall(Remark remark);
  // When silent, speaks that chatter's next line, leaving out the bank's last. The toss's lines repeat; the general
  // ones are spoken once.
  void JudgeSounds(Chatter chatter);

  void OnStart() override;
  void OnFrame() override;

 private:
  bool TossShows() const;

  int index_ = 0;
  std::optional<Chatter> PrevIndex_;
};

}  // namespace wickora
