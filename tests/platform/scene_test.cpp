/*
 * Tests object life cycles, lookups, timers, routines, transforms and scene loading by stepping an
 * engine and reading what happened. Probes append their object's name and an event to a shared
 * list, so its order is the order of the calls. The fixture's play helper advances in frames of
 * 1/60 second, and many expectations depend on which frame an event falls in.
 */
#include <gmock/gmock.h>

#include "platform/scene/engine.h"

namespace wickora {
namespace {

using testing::ElementsAre;
using Notes = std::vector<std::string>;

class Probe : public Component {
 public:
  explicit Probe(Notes& notes) : notes_(notes) {}
  void Note(const std::string& what) { notes_.push_back(object().name() + " " + what); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }

  Routine WaitForEach(const bool* gate) {
    // Runs up to the first wait as soon as the routine is started; each later note marks one kind
    // of wait that has ended.
    Note("began");
    co_await RealSeconds{0.5f};
    Note("real");
    co_await Seconds{0.5f};
    Note("game");
    co_await Until([gate] { return *gate; });
    Note("gate");
  }

 private:
  Notes& notes_;
};

class SceneTest : public testing::Test {
 protected:
  void Play(float seconds) {
    // Rounds to whole frames: 0.02 seconds is 1 frame and 0.1 is 6.
    for (int i = 0; i < std::lround(seconds * 60); ++i) engine_.Advance(1.0f / 60);
  }
  Probe& StartedProbe() {
    Probe& probe = scene_.Create("a").Add<Probe>(notes_);
    Play(0.1f);
    // Drops the enable and start notes, so a test sees only what it causes itself.
    notes_.clear();
    return probe;
  }

  // Declared before the engine and so destroyed after it, because the probes hold a reference to
  // this list.
  Notes notes_;
  Engine engine_;
  Scene& scene_ = engine_.scene();
};

TEST_F(SceneTest, ComponentsStartOnceInTheOrderAddedWhenFirstLive) {
  Object& a = scene_.Create("a").SetActive(false);
  Object& b = scene_.Create("b").SetActive(false);
  a.Add<Probe>(notes_);
  b.Add<Probe>(notes_);
  Play(0.1f);
  EXPECT_TRUE(notes_.empty());
  b.SetActive(true);
  a.SetActive(true);
  Play(0.1f);
  a.SetActive(false).SetActive(true);
  Play(0.1f);
  // Although b was activated first, a comes first as it was added first. Hiding and showing it
  // again repeats the enabling but not the start.
  EXPECT_THAT(notes_, ElementsAre("a enable", "a start", "b enable", "b start", "a enable"));
}

TEST_F(SceneTest, LookUpsSkipHiddenAndDoomedObjectsAndHandlesEmptyAtTheFramesEnd) {
  Object& parent = scene_.Create("parent");
  const Ref<Object> child = parent.CreateChild("child").SetTag("Ball");
  parent.SetActive(false);
  EXPECT_EQ(scene_.FindWithTag("Ball"), nullptr);
  parent.SetActive(true);
  EXPECT_EQ(scene_.Find("child"), child.get());
  parent.Destroy();
  EXPECT_EQ(scene_.Find("child"), nullptr);
  // Destruction hides the child from lookups at once, but the handle holds until the frame ends.
  EXPECT_TRUE(child);
  Play(0.02f);
  EXPECT_FALSE(child);
  EXPECT_THROW(child->name(), std::logic_error);
}

TEST_F(SceneTest, TimersFireByDueTimeThenSchedulingOrderInGameTimeOnly) {
  Probe& probe = StartedProbe();
  // Frames end at 1.0 and about 1.0167 seconds, so the timers at 1.005 and 1.01 fall due in the
  // same frame and must be sorted by time, not by when they were scheduled.
  probe.After(1.01f, [&] { probe.Note("third"); });
  probe.After(1.005f, [&] { probe.Note("first"); });
  probe.After(1.005f, [&] { probe.Note("second"); });
  probe.Cancel(probe.After(0.5f, [&] { probe.Note("cancelled"); }));
  probe.After(2, [&] { probe.Note("after its death"); });
  // Timers go on while the object is hidden, but its destruction at 1.5 seconds takes the one set
  // for 2 with it.
  probe.object().SetActive(false).DestroyAfter(1.5f);
  engine_.SetTimeScale(0);
  Play(3);
  EXPECT_TRUE(notes_.empty());
  engine_.SetTimeScale(1);
  Play(3);
  EXPECT_THAT(notes_, ElementsAre("a first", "a second", "a third"));
}

TEST_F(SceneTest, APauseHoldsBackATimerDueInTheSameFrame) {
  Probe& probe = StartedProbe();
  probe.After(1, [&] { engine_.SetTimeScale(0); });
  probe.After(1, [&] { probe.Note("next ball"); });
  Play(2);
  EXPECT_TRUE(notes_.empty());
  engine_.SetTimeScale(1);
  // The held timer is kept, not dropped, and fires in the first frame after the pause.
  Play(0.02f);
  EXPECT_THAT(notes_, ElementsAre("a next ball"));
}

TEST_F(SceneTest, RoutinesWaitForEachKindOfThingAndDieWithTheirObject) {
  Probe& probe = StartedProbe();
  bool gate = false;
  engine_.SetTimeScale(0);
  probe.Run(probe.WaitForEach(&gate));
  EXPECT_THAT(notes_, ElementsAre("a began"));
  Play(2);
  // With game time stopped the wait in real seconds ends, while the next one, in game seconds,
  // doesn't.
  EXPECT_EQ(notes_.back(), "a real");
  engine_.SetTimeScale(1);
  Play(2);
  EXPECT_EQ(notes_.back(), "a game");
  gate = true;
  Play(0.02f);
  EXPECT_EQ(notes_.back(), "a gate");

  probe.Run(probe.WaitForEach(&gate));
  // Hiding ends the routine for good. The gate is already open, so a surviving one would have
  // added its later notes after "enable".
  probe.object().SetActive(false).SetActive(true);
  Play(2);
  EXPECT_EQ(notes_.back(), "a enable");
}

TEST_F(SceneTest, AnErrorEndsOneStepOnly) {
  Probe& probe = StartedProbe();
  // Using an empty handle throws; the error is logged, and the other timer due at the same time
  // still runs.
  probe.After(0.1f, [] { Ref<Object>()->Destroy(); });
  probe.After(0.1f, [&] { probe.Note("went on"); });
  Play(1);
  EXPECT_EQ(engine_.log().errors(), 1);
  EXPECT_THAT(notes_, ElementsAre("a went on"));
}

TEST_F(SceneTest, ASlowPictureIsSplitIntoShortFrames) {
  engine_.Advance(0.1f);
  // 0.1 seconds become five frames of 0.02.
  EXPECT_EQ(engine_.frame_count(), 5u);
}

TEST_F(SceneTest, AChildOfAMirroredParentHasMirroredAxes) {
  const auto launch_axis = [&](float scale_x) {
    Object& root = scene_.Create("root", {}, {0, 180, 0}).SetLocalScale({scale_x, 1.5f, 1.5f});
    return root.CreateChild("mount", {}, {0, -55, 0}).CreateChild("point", {}, {20, -30, -25}).right();
  };
  const Vec3 plain = launch_axis(1.5f), mirrored = launch_axis(-1.5f);
  // Reflecting the direction in x would give (-x, y, z). The child keeps a proper rotation,
  // mirrored as a whole, and that turns its right axis into the opposite, (x, -y, -z).
  EXPECT_LT(glm::distance(Vec3(plain.x, -plain.y, -plain.z), mirrored), 1e-5f);
}

TEST(EulerAngles, ReadBackInNormalForm) {
  EXPECT_LT(glm::distance(ToEuler(FromEuler({-48, -4, 10})), Vec3(312, 356, 10)), 1e-2f);
  // A pitch of 150 is past the vertical, so the same rotation reads as 180 - 150 = 30 with yaw and
  // roll each turned by 180.
  EXPECT_LT(glm::distance(ToEuler(FromEuler({150, 10, 5})), Vec3(30, 190, 185)), 1e-2f);
}

class Needy : public Component {
 public:
  struct Links {
    // A link left empty counts as an error when the scene loads; the handle below may stay empty.
    Link<Object> target;
    Ref<Needy> optional;
  };
  Wiring<Links> links{this};
};

TEST(SceneLoading, KeepsLastingObjectsAndRefusesAnUnwiredScene) {
  const auto first = [](Scene& scene) {
    Object& lasting = scene.Create("lasting");
    lasting.KeepAcrossScenes();
    scene.Create("passing").Add<Needy>().links = {.target = lasting};
  };
  Engine engine({.scenes = {{"first", first}, {"unwired", [](Scene& scene) { scene.Create("x").Add<Needy>(); }}}});
  engine.OpenScene("first");
  engine.LoadSceneInBackground("unwired");
  engine.Advance(0.1f);
  // Loading in the background leaves the current scene running for now.
  EXPECT_EQ(engine.scene().name(), "first");
  EXPECT_EQ(engine.log().errors(), 0);
  engine.Advance(1);
  // One error for the missing target, none for the empty optional handle.
  EXPECT_EQ(engine.log().errors(), 1);
  EXPECT_NE(engine.scene().Find("lasting"), nullptr);
  EXPECT_EQ(engine.scene().Find("passing"), nullptr);
}

}  // namespace
}  // namespace wickora
