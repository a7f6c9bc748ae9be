#include <gtest/gtest.h>

#include "core/sounds.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/engine.h"

namespace wickora {
namespace {

class AudioTest : public testing::Test {
 protected:
  // How long the source goes on playing, up to a minute.
  float PlayOut() {
    const double start = engine.real_time();
    while (source.IsPlaying() && engine.real_time() - start < 60) engine.Advance(0.01f);
    return static_cast<float>(engine.real_time() - start);
  }

  Engine engine;
  AudioSource& source = engine.scene().Create("Source").Add<AudioSource>();
};

TEST_F(AudioTest, AClipLastsItsLengthEvenWhenMutedWithTimeStandingStill) {
  engine.Shared<AudioListener>().paused = true;
  engine.SetTimeScale(0);
  source.Play(sounds::kCrowd);
  EXPECT_FLOAT_EQ(source.clip.length, 14);
  EXPECT_NEAR(PlayOut(), 14, 0.011f);
}

TEST_F(AudioTest, APausedClipCarriesOnAndAStoppedOneStartsAgain) {
  source.Play(sounds::kCrowd);
  engine.Advance(4);
  source.Pause();
  EXPECT_FALSE(source.IsPlaying());
  engine.Advance(20);
  source.Play();
  EXPECT_NEAR(PlayOut(), 10, 0.011f);

  source.Play();
  engine.Advance(4);
  source.Stop();
  source.Play();
  EXPECT_NEAR(PlayOut(), 14, 0.011f);
}

TEST_F(AudioTest, ALoopPlaysForAsLongAsItsSourceShows) {
  source.clip = LoadClip(engine, sounds::kClick);
  source.loop = source.play_on_enable = true;
  engine.Advance(1);
  EXPECT_TRUE(source.IsPlaying());

  source.object().SetActive(false);
  source.Play();
  EXPECT_FALSE(source.IsPlaying());

  source.object().SetActive(true);
  engine.Advance(1);
  EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioTest, AMissingClipIsLoggedAndKeepsNobodyWaiting) {
  source.loop = true;
  source.Play("Anthem/Atlantis");
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(engine.log().errors(), 1);
}

}  // namespace
}  // namespace wickora
