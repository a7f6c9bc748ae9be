/*
 * Checks what the commentators queue and speak for each event of a match, and how their marks
 * appear in the strip of balls. Check repeats an event many times, because lines are drawn at
 * random, and compares each different queue with a pattern. Listen runs the engine and reports the
 * lines an audio source really starts. The fixture places the match voice and the headset voice in
 * one engine; the ceremony voice and the older voice are added by the tests that need them.
 */
#include "presentation/commentary.h"

#include <gmock/gmock.h>

#include <set>

#include "bowling/computer_bowler.h"
#include "platform/scene/engine.h"
#include "platform/storage/files.h"
#include "presentation/ceremony_commentary.h"
#include "presentation/headset_commentary.h"
#include "presentation/older_vr_commentary.h"
#include "scenes/sound.h"

namespace wickora {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;
using enum OutCommentaryKind;
using enum RunCommentaryKind;

// "Commentary/Match/Out/5" is "Out5".
std::string Short(std::string line) {
  // Removing the last slash joins the number to its bank, and the slash before it then marks where
  // the short name starts. A line with no slash would make erase throw.
  line.erase(line.rfind('/'), 1);
  return line.substr(line.rfind('/') + 1);
}

class CommentaryTest : public testing::Test {
 protected:
  struct Case {
    std::function<void()> event;
    const char* lines;  // A pattern for the queue afterwards; "Teams0" was waiting before.
  };

  // Runs after each test of the fixture, so an error logged anywhere along the way fails that test
  // too.
  ~CommentaryTest() override { EXPECT_EQ(engine.log().errors(), 0); }

  // Every draw of every case must fit its pattern, be recorded, and leave time for the rest of a ball.
  void Check(Commentator& voice, std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
      // Equal queues collapse in the set, so the pattern and length checks run once for each
      // different draw.
      std::set<std::deque<std::string>> draws;
      for (int draw = 0; draw < 100; ++draw) {
        // One line is left waiting before each draw. A result that starts with "Teams0" shows that
        // the event added to the queue; one without it shows that the event cleared the queue
        // first.
        voice.audioQueue = {TeamNameLine(0)};
        // The prediction is reset so that none carries over from an earlier draw or case. A case
        // that needs one sets it inside its own event.
        voice.InTheAirPrediction_ = Prediction::None;
        c.event();
        draws.insert(voice.audioQueue);
      }
      for (const auto& queue : draws) CheckSequence(queue, c.lines);
    }
  }

  void CheckSequence(const std::deque<std::string>& queue, const char* pattern) {
    std::string lines;
    float seconds = 0;
    for (const std::string& line : queue) {
      lines += (lines.empty() ? "" : " ") + Short(line);
      seconds += LoadClip(engine, line).length;
    }
    // The pattern must match the whole text, lines joined by single spaces, so an extra or a
    // missing line fails as well.
    EXPECT_THAT(lines, MatchesRegex(pattern));
    EXPECT_LT(seconds, 9) << lines;
  }

  // The lines that a source begins in so many seconds.
  std::vector<std::string> Listen(const AudioSource& source, float seconds) {
    // The count of starts is compared after each step of 0.02 seconds. It lives in the fixture, so
    // a line begun during one call is not reported again by the next.
    std::vector<std::string> heard;
    for (const double end = engine.real_time() + seconds; engine.real_time() < end; engine.Advance(0.02f)) {
      if (std::exchange(starts_heard, source.starts()) != source.starts()) heard.push_back(Short(source.clip.path));
    }
    return heard;
  }

  // The engine is declared first because the voices below are built in its scene and must be
  // destroyed before it.
  Engine engine;
  CommentryForHTC& match = AddCommentary(engine.scene());
  CommentryForHTC_& headset = AddHeadsetCommentary(engine.scene());
  std::uint64_t starts_heard = 0;
};

TEST_F(CommentaryTest, AnInterruptionDropsWhatWaitsAndLetsTheSpokenLineFinish) {
  match.BatsmanareOutBeforeMatch();
  EXPECT_THAT(Listen(*match.AudioSource_, 0.5f), ElementsAre("BeforeMatchStart0"));
  match.BatsmanDive();
  // The interruption comes while the first line is still being spoken. Nothing new starts at once,
  // and afterwards only the dive is heard: the other opening lines have been dropped.
  EXPECT_THAT(Listen(*match.AudioSource_, 0.5f), ElementsAre());
  EXPECT_THAT(Listen(*match.AudioSource_, 9), ElementsAre("GeneralBatsman5"));
}

TEST_F(CommentaryTest, AWaitingRoutineHearsNoGapBetweenLines) {
  match.HasWonTheMatch(5, 3);
  float length = 0;
  // The lengths are added up before the first step, because speaking takes lines off the queue.
  for (const std::string& line : match.audioQueue) length += LoadClip(engine, line).length;
  engine.Advance(0.02f);

  double silent_at = 0;
  // A coroutine lambda reads its captures from the closure object, so `wait` is a named variable
  // that outlives the routine.
  const auto wait = [&]() -> Routine {
    co_await Until([&] { return !match.AudioSource_->IsPlaying(); });
    silent_at = engine.real_time();
  };
  match.Run(wait());
  engine.Advance(12);
  // If the source fell silent between two lines, the routine would wake there, well before the
  // total. The margin lets the end be noticed between 0.01 and 0.15 seconds after it.
  EXPECT_NEAR(silent_at, length + 0.08, 0.07);
}

// A bracket in a pattern stands for one random choice: "Out[0-4] Out5" is any of five lines
// followed by a fixed one. A line that may be absent carries its own space, as in
// "(GeneralBatsman15 )?", so that the spacing still fits without it.
TEST_F(CommentaryTest, EachEventOfAMatchQueuesItsOwnLines) {
  // Check clears the prediction before each draw, so it is set here, as part of the event.
  const auto foreseen = [&](Prediction prediction) -> CommentryForHTC& {
    match.InTheAirPrediction_ = prediction;
    return match;
  };
  // clang-format off
  Check(match, {
    {[&] { match.BowlingTeamAreOutBeforeMatch(); }, "Teams0 BeforeMatchStart2 BeforeMatchStart3 BeforeMatchStart4"},
    {[&] { match.HereComesTheBowler(); match.PrevBallReview(PressureOn::Bowler); }, "Teams0 Bowlers2 Bowlers0 Bowlers6"},
    {[&] { match.PlayNewCommentryClip(ShotLabel::PlayedinTheAir, Prediction::CouldOut); }, "BatsmanShot[235] BatsmanShot13"},
    {[&] { match.BallHitsTheBody(); }, "Teams0 BatsmanShot2[04] BatsmanShot2[123] BatsmanShot2[56]"},
    {[&] { match.PlayedButtMissesIt(false); }, "GeneralBatsman1[34] GeneralBatsman17 GeneralBatsman(1[89]|2[0-3])"},
    {[&] { match.LeaveTheBall(true); }, "GeneralBatsman2[45] (GeneralBatsman15 )?GeneralBatsman(18|21)"},
    {[&] { match.WideBall(WideSide::LegStump); }, "GeneralBatsman2[68] GeneralBatsman29"},
    {[&] { match.RunTaken(Single, 20); }, "GeneralBatsman2 Out24 GeneralBatsman6"},
    {[&] { match.RunTaken(Double, 20.1f); }, "GeneralBatsman8 Out2[23] GeneralBatsman6"},
    {[&] { match.RunTaken(Triple, 50); }, "Out24"},
    {[&] { match.RunTaken(DotBall, 5); }, "(Teams0 GeneralBatsman10|GeneralBatsman12) Out2[23]"},
    {[&] { match.WideBallAfterCommentary(Single, 30); }, "Teams0 GeneralBatsman1 Out2[23] Out3[12]"},
    {[&] { match.WideBallAfterCommentary(Triple, 30); }, "Teams0 GeneralBatsman9 Out24 Out3[12]"},
    {[&] { match.WideBallAfterCommentary(DotBall, 15); }, "GeneralBatsman22 Out3[12]"},
    {[&] { match.PlayAudioForBoundary(UmpireDecision::Four); }, "Boundary[0-4]|Boundary[5-9] Boundary1[01]"},
    {[&] { match.PlayAudioForBoundary(UmpireDecision::Six); }, "BatsmanShot33 Boundary1[2-6] Boundary(1[7-9]|20)"},
    {[&] { foreseen(Prediction::CouldSix).PlayAudioForBoundary(UmpireDecision::Six); }, "BatsmanShot32 .*"},
    {[&] { match.OutCommentryPlay(Bowled, true); }, "Out[0-4] Out5 Out(9|1[0-2]) Out[67]"},
    {[&] { foreseen(Prediction::CouldOut).OutCommentryPlay(FielderCatch, true); }, "BatsmanShot32 Out([0124]|14) Out15 Out16 Out[67]"},
    {[&] { foreseen(Prediction::CouldOut).OutCommentryPlay(KeeperCatch, false); }, "Out[0124] Out18 Out15"},
    {[&] { match.OutCommentryPlay(RunOut, false); }, "Out(19|20|21) Out16 Out2[23]"},
    {[&] { match.OverReview(5, 3); }, "Teams0 (OverReview1 Teams5|OverReview0 Teams3)"},
    {[&] { match.FiftyAndHundered(Milestone::TeamHundered, 18); }, "Teams0 Boundary23 Teams18"},
    {[&] { match.HasWonTheMatch(5, 3); }, "Teams5 AfterMatch0 AfterMatch1 Teams5 AfterMatch2 Teams3"},
  });
  // clang-format on
}

// In these cases only the wide drops the waiting line; the others add to it. In the case with
// three runs and a gap, the shot is expected ahead of the runs although RunTaken is called first.
TEST_F(CommentaryTest, HeadsetRemarksPileUpUntilAWide) {
  // clang-format off
  Check(headset, {
    {[&] { headset.StartCommentary(); }, "Teams0( Start[0-3]){4}"},
    {[&] { headset.PlayedintoTheGap(); }, "Teams0 BatsmanShot[89]"},
    {[&] { headset.RunTaken(Triple, 0); headset.PlayedintoTheGap(); }, "Teams0 BatsmanShot[89] GeneralBatsman0 GeneralBatsman7"},
    {[&] { headset.LeaveTheBall(true, 1); }, "Teams0 DotBall13 DotBall[01578] DotBall1[01] DotBall(6|12|14)"},
    {[&] { headset.LeaveTheBall(false, 0.1f); }, "Teams0 DotBall13 DotBall9 DotBall(6|12|14)"},
    {[&] { headset.PlayAudioForBoundary(UmpireDecision::Six); }, "Teams0 BatsmanShot17 Boundary(9|1[2-5]) Boundary1[6-9]"},
    {[&] { headset.OutCommentryPlay(BowlerCatch, false); }, "Teams0 Out[0124] Out17 Out15"},
    {[&] { headset.OutCommentryPlay(RunOut, true); }, "Teams0 Out[67]"},
    {[&] { headset.GameEnd(true, 15); }, "Teams0 Out13 End2 OverReview1 End3 End1"},
    {[&] { headset.WideBall(WideSide::OffStump); }, "GeneralBatsman1[12] GeneralBatsman14 GeneralBatsman4 OverReview2"},
  });
  // clang-format on
}

TEST_F(CommentaryTest, EachBallIsMarkedInTheBowlersSlot) {
  match.OutCommentryPlay(Bowled, false);
  // With no bowler there is no slot to mark, so the strip stays empty even for a wicket.
  EXPECT_EQ(match.ExtraBalls, OverBallStrip());

  match.bowler = engine.scene().Create("Bowler").Add<BallThrowScript>();
  // This is a reference to the bowler's own index. The test moves it on by hand, where a match
  // would do so ball by ball.
  int& slot = match.bowler->ballIndex_;
  match.WideBall(WideSide::OffStump);
  ++slot, match.LeaveTheBall(false);
  ++slot, match.BallHitsTheBody();
  ++slot, match.FourOnWideBall();
  ++slot, match.ByesRun();
  ++slot, match.PlayAudioForBoundary(UmpireDecision::Six);
  ++slot, match.OutCommentryPlay(KeeperCatch, true);
  std::vector<std::string> marks;
  for (const auto& ball : match.ExtraBalls.slots) marks.push_back(ball.dot ? "." : ball.label);
  // One entry for each slot from 0 to 6. The second is empty because a ball left alone with false
  // puts no mark on the strip.
  EXPECT_THAT(marks, ElementsAre("Wide", "", ".", "4Wide", "1Wide", "6", "w"));
  EXPECT_EQ(match.outText_, "Keeper Catch");

  match.resetballValue();
  EXPECT_EQ(slot, 0);
  EXPECT_EQ(match.ExtraBalls, OverBallStrip());
}

TEST(OverBallStrip, ALabelReplacesADotAndAnEighthBallHasNoSlot) {
  OverBallStrip strip;
  // Slots run from 0 to 6, so -1 and 7 are both ignored.
  strip.Mark(-1, "4", StripColour::Blue);
  strip.Mark(7, "4", StripColour::Blue);
  EXPECT_EQ(strip, OverBallStrip());

  // A "0" is kept as a dot and not as text. A later label on the same slot must clear the dot, or
  // both would show.
  strip.Mark(6, "0", StripColour::Black);
  EXPECT_EQ(strip.slots[6], (OverBallStrip::Slot{.dot = true}));
  strip.Mark(6, "w", StripColour::Red);
  EXPECT_EQ(strip.slots[6], (OverBallStrip::Slot{.label = "w", .colour = StripColour::Red}));
}

TEST_F(CommentaryTest, TheTossIsAnnouncedInOneSentenceThatAnAnthemMayCutOff) {
  MainMenuCommentry& ceremony = AddCeremonyCommentary(engine.scene());
  ceremony.SpeakTeamName(3, false);
  ceremony.PlayDesiredClip(MainMenuCommentry::Remark::Wheather);
  EXPECT_THAT(Listen(*ceremony.source_, 9), ElementsAre("Teams3", "Ceremony4"));

  ceremony.SpeakTeamName(3, true);
  ceremony.AnthemPlay(5);
  // The name of team 3 was asked for just before but is not heard, because the anthem call for
  // team 5 takes its place.
  EXPECT_THAT(Listen(*ceremony.source_, 9), ElementsAre("Ceremony5", "Teams5"));
}

TEST_F(CommentaryTest, EveryTeamHasItsNameAndAnAnthemOfItsOwn) {
  MainMenuCommentry& ceremony = AddCeremonyCommentary(engine.scene());
  // Holds the contents of the recordings and not their names, so two teams that shared one
  // recording under different names would leave the set too small.
  std::set<std::string> recordings;
  for (int team = 0; team < kTeamCount; ++team) {
    EXPECT_GT(LoadClip(engine, TeamNameLine(team)).length, 0.3f);
    // The path is read from the team's entry right after loading. An unreadable file makes value()
    // throw, which fails the test.
    ceremony.LoadAnthem(team);
    recordings.insert(ReadFile(ClipFile(ceremony.AnthemsAudio_[team].path)).value());
  }
  EXPECT_EQ(std::ssize(recordings), kTeamCount);
}

// Both chatters leave out their bank's last line. A toss is staged inside a scene's own objects: one at the root of a
// scene, as another edition stages its toss and anthems, is not the older voice's to chat through.
TEST_F(CommentaryTest, TheOlderVoiceRepeatsTheTossAndSpeaksTheOpeningOnce) {
  CommentryManager& voice = AddOlderVrCommentary(engine.scene());
  // Adding the voice a second time returns the one already there, so two cannot talk over each
  // other.
  EXPECT_EQ(&AddOlderVrCommentary(engine.scene()), &voice);
  Object& stage = engine.scene().Create("Stage");
  voice.tossScene_ = stage.CreateChild("Toss");
  engine.scene().Create("DiffrentScenes");
  const std::vector<std::string> toss = Listen(*voice.source_, 30);
  ASSERT_GE(toss.size(), 7u);
  // The toss lines run in order and start over after Toss2 for as long as the stage is active.
  EXPECT_THAT(std::vector(toss.begin(), toss.begin() + 7),
              ElementsAre("Toss0", "Toss1", "Toss2", "Toss0", "Toss1", "Toss2", "Toss0"));
  EXPECT_THAT(toss, testing::Not(testing::Contains("Toss3")));

  // Switching off the parent ends the toss. The opening then follows once, with nothing repeated
  // in 30 seconds.
  stage.SetActive(false);
  EXPECT_THAT(Listen(*voice.source_, 30), ElementsAre("General0", "General1", "General2"));
  voice.tossScene_ = engine.scene().Create("TossAtTheRoot");
  EXPECT_THAT(Listen(*voice.source_, 30), testing::IsEmpty());

  // The 120 draws go through the six remarks twenty times each, giving the random choice after
  // each remark ample chance to show a line it should leave out.
  for (int draw = 0; draw < 120; ++draw) {
    voice.HowWasBall(static_cast<CommentryManager::Remark>(draw % 6));
    voice.BowlerRunningSoundFunc(false);
    EXPECT_NE(Short(voice.source_->clip.path), "BowlerStartRunning0");
  }
}

}  // namespace
}  // namespace wickora
