/*
 * Runs two complete games in one process, a host and a guest on separate loopback addresses, and
 * plays a cricket match between them. TwoPlayers seats both in a lobby, steps them frame by frame
 * in turn and remembers which one bowls; its waiting loop presses whatever buttons are offered, so
 * a test states only what must become true. PlayInnings and PlayWholeMatch build on that and
 * compare what the two screens show. The tests then vary the conditions: lost datagrams, a flood,
 * a pause, a player who leaves, a third player and forged events. The message decoder is checked
 * on its own at the end.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "art/props.h"
#include "bowling/ball_templates.h"
#include "bowling/computer_bowler.h"
#include "core/ground.h"
#include "core/settings_keys.h"
#include "duel/bowling_device.h"
#include "duel/lobby.h"
#include "duel/lossy_relay.h"
#include "match/match_settings.h"
#include "platform/animation/animator.h"
#include "platform/physics/body.h"
#include "support/loopback.h"
#include "support/test_game.h"
#include "support/udp_flood.h"

namespace wickora {
namespace {

// These numbers are turned into loopback addresses. The third one has two uses: the relay listens
// there in a lossy match, and a third game runs there in the test of a refused player.
constexpr int kHostDevice = 1, kGuestDevice = 2, kThirdDevice = 3, kFirstStranger = 10;

Options DeviceAt(int device, std::uint64_t seed) {
  Options options{.scene = "GamePlay", .seed = seed};
  options.config.address = LoopbackAddress(device);
  // Each device broadcasts to one fixed loopback address, so nothing that it announces leaves this
  // machine.
  options.config.broadcast = LoopbackAddress(kThirdDevice);
  return options;
}

void OpenLobby(Driver& game) {
  game.Step(2);
  game.Press("MultiplayerButtonFunc");
  game.Step(2);
}

void JoinAt(Driver& game, int device) {
  // The address field has to be pressed before Type, so that the text has somewhere to go.
  game.Press("HostAddress");
  game.Type(LoopbackAddress(device));
  game.Step();
  game.Press("JoinBtn");
}

// Everything on the score bar that both players must agree on.
std::string BoardOf(Driver& game) {
  // The texts before the ball marks are read with value(), which throws if a label is absent, so a
  // board can be taken only while the score bar is up.
  std::string board;
  for (const char* name : {"TotalScore_", "OversBowledText_", "Batsman1Text_", "Player1ScoreText_", "Batsman2Text_",
                           "Player2ScoreText_", "BowlerNameText_", "BowlerRunConcText_", "TargetText_"}) {
    board += game.TextOf(name).value() + " | ";
  }
  // A missing mark becomes "-" instead of an error. A mark that only one device shows therefore
  // makes the two boards differ.
  for (int slot = 0; slot < 7; ++slot) board += game.TextOf(fmt::format("BallMark{}", slot)).value_or("-");
  return board;
}

// Goes by the presence of the label alone, whatever it says.
bool InningsHasEnded(Driver& game) { return game.TextOf("MainTextOnPausePanel_").has_value(); }

// Two players, each with a device, who do everything by touch.
class TwoPlayers {
 public:
  // The guest's seed is 100 higher, so seed 1 gives the games 1 and 101 and they do not draw the
  // same numbers. The players' own choices come from a third generator, seeded with the plain
  // seed.
  explicit TwoPlayers(std::uint64_t seed, bool lossy = false)
      : host(DeviceAt(kHostDevice, seed)), guest(DeviceAt(kGuestDevice, seed + 100)), whim_(seed) {
    // The relay has to hold its port before the guest joins, because in a lossy match the guest is
    // given the relay's address and never the host's.
    if (lossy)
      relay.emplace(LoopbackAddress(kThirdDevice), LoopbackAddress(kHostDevice), GameConfig().lobby_port, seed);
    OpenLobby(host);
    OpenLobby(guest);
    host.Press("HostBtn");
    JoinAt(guest, lossy ? kThirdDevice : kHostDevice);
    // The constructor returns only when both can press ready, so every test starts with two seated
    // players.
    Await([this] { return host.CanPress("ReadyBtn") && guest.CanPress("ReadyBtn"); });
  }

  // One frame of the pair is a host frame, then a guest frame, then a relay frame. What either
  // game sends is thus collected by the relay in the same turn, and let go at least three turns
  // later.
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      // The callback runs before either game steps and counts from 0. Its first false answer
      // clears it, which also ends the pacing, as PaceHalfAFrame looks at the same member.
      if (on_paced_frame_ && !on_paced_frame_(paced_frames_++)) on_paced_frame_ = nullptr;
      host.Step();
      PaceHalfAFrame();
      guest.Step();
      PaceHalfAFrame();
      if (relay) relay->Step();
    }
  }

  // From now on the frames keep to the wall clock, the two devices' half a frame apart as on two machines, for as
  // long as `each_frame` answers true.
  void Pace(std::function<bool(int frame)> each_frame) {
    on_paced_frame_ = std::move(each_frame);
    next_half_frame_ = std::chrono::steady_clock::now();
  }

  // Meanwhile each player presses any of those buttons that he can.
  void Await(const std::function<bool()>& holds, std::initializer_list<const char*> buttons = {}) {
    // The condition is tested before anything is pressed, so no button is touched once it holds.
    // The loop gives up after 601 rounds of six frames, 3606 in all, and names the host's scene.
    for (int tries = 0; !holds(); ++tries) {
      if (tries > 600) throw std::runtime_error("the match is stuck at " + host.scene());
      for (const char* button : buttons) {
        for (Driver* game : {&host, &guest}) {
          // CanPress is asked again for each entry of the list, so a press may enable or disable a
          // later one in the same round. A name that is listed twice can be pressed twice in a
          // round.
          if (game->CanPress(button)) game->Press(button);
        }
      }
      Step(6);
    }
  }

  void StartTwoOverMatch() {
    // Only the host chooses the overs. PlayWholeMatch later reads "in 2 OVERS" from the guest,
    // which shows that the choice crossed over.
    host.Press("SelectOvers");
    Await([this] { return host.scene() == "Batting" && guest.scene() == "Batting"; },
          {"ReadyBtn", "BatOrBowlFunc0", "SkiptossScene", "skipBtn_"});
    FindRoles();
  }

  // The bowler is the one who is offered ReadyBtn_, so this must be called when a ball is due. The
  // roles are pointers to host and guest and go stale when the innings changes; PlayInnings
  // therefore calls it each time.
  void FindRoles() {
    Await([this] { return host.TextOf("TotalScore_") && guest.TextOf("TotalScore_"); });
    Await([this] { return host.CanPress("ReadyBtn_") || guest.CanPress("ReadyBtn_"); });
    bowler = host.CanPress("ReadyBtn_") ? &host : &guest;
    batter = bowler == &host ? &guest : &host;
  }

  // From the bowler's aim until he can bowl again or the innings is over.
  void PlayBall() {
    const Vec2 finger{640, 300};
    // The offset is drawn anew for each ball and is wider along the pitch than across it, so an
    // innings contains varied deliveries.
    if (!blocking) bowler->Swipe(finger, finger + Vec2(whim_.Float(-30, 22), whim_.Float(-140, 10)), 1);
    bowler->Press("ReadyBtn_");
    // Four balls in five are played, when 3 to 9 units short of the crease. The value -100 asks
    // for a ball 100 units beyond the crease, which amounts to leaving it. While blocking, the
    // first operand already decides, so no random number is drawn here.
    BatAndRun(!blocking && whim_.Chance(0.8f) ? whim_.Float(3, 9) : -100);
    // Both devices must show the end of the innings, not just one. PlayInnings looks only at the
    // host before it reads the summary from both.
    Await([this] { return bowler->CanPress("ReadyBtn_") || (InningsHasEnded(host) && InningsHasEnded(guest)); },
          {"NextBtnOnBowlersCard_"});
    // The caller compares the two boards next, and these frames let the later device catch up.
    Step(60);
  }

  TestGame host;
  TestGame guest;
  std::optional<LossyRelay> relay;
  Driver* bowler = nullptr;
  Driver* batter = nullptr;
  // The bowler leaves the ring where it starts and the batsman leaves every ball he can. From a right-arm bowler that
  // ball passes a left-hander outside off, so no runs are made; to a right-hander it is a wide down the leg side.
  bool blocking = false;
  // Balls struck as each device saw them, at most one per delivery. PlayWholeMatch requires the
  // two counts to agree.
  int hits = 0;
  int hits_seen_by_bowler = 0;

 private:
  // Steps a fixed nine seconds of play for each ball, whether or not it is hit. The flags gather
  // what happened in that time, since the ball itself may be gone by the end.
  void BatAndRun(float distance) {
    bool played = false, hit = false, hit_seen = false;
    int runs_to_call = blocking ? 0 : whim_.Int(0, 3);
    for (int frame = 0; frame < 9 * Driver::kFramesPerSecond; ++frame) {
      const auto ball = batter->Ball();
      // A ball in play while the batter's clock stands still means that the tutorial is holding it
      // for a swipe.
      const bool tutorial = ball && batter->engine().time_scale() == 0;
      if (tutorial) {
        // The hold must last until he swipes, and it must not stop the clock on the bowler's
        // device.
        Step(45);
        EXPECT_EQ(bowler->engine().time_scale(), 1);
      }
      // The tutorial forces a stroke even when the ball was to be left. Otherwise he swings once,
      // in the first frame in which the ball is near enough: with a distance of 5, when at most 5
      // units remain to the crease.
      if (tutorial || (ball && !played && ground::kCreaseZ - ball->position.z <= distance)) {
        // A swipe of 60 pixels to the right or to the left, at even odds.
        batter->Swipe({640, 300}, {whim_.Chance(0.5f) ? 700 : 580, 300}, 1);
        played = true;
      }
      hit |= ball && ball->struck;
      hit_seen |= bowler->Ball() && bowler->Ball()->struck;
      // Runs are called only after a hit, at most one press in ten frames and three in a ball. A
      // press is used up only when the button can take it.
      if (hit && runs_to_call > 0 && frame % 10 == 0 && batter->CanPress("RunBtn_")) {
        batter->Press("RunBtn_");
        --runs_to_call;
      }
      Step();
    }
    hits += hit;
    hits_seen_by_bowler += hit_seen;
  }

  void PaceHalfAFrame() {
    if (!on_paced_frame_) return;
    // The next deadline is counted from the last one and not from the present time. After a slow
    // frame the deadline may already have passed; sleep_until then returns at once and the lost
    // time is made up.
    next_half_frame_ += std::chrono::microseconds(1'000'000 / Driver::kFramesPerSecond / 2);
    std::this_thread::sleep_until(next_half_frame_);
  }

  Random whim_;
  std::function<bool(int frame)> on_paced_frame_;
  int paced_frames_ = 0;
  std::chrono::steady_clock::time_point next_half_frame_;
};

// Answers the runs made.
int PlayInnings(TwoPlayers& players) {
  players.FindRoles();
  while (!InningsHasEnded(players.host)) {
    // Compared before each ball, so a difference is reported next to the delivery that caused it.
    EXPECT_EQ(BoardOf(players.host), BoardOf(players.guest));
    players.PlayBall();
  }
  // The summary has a different label in each innings, and the scene tells which innings it is.
  const char* summary = players.host.scene() == "Batting" ? "ScoreWithOvers_" : "scorewithover_";
  EXPECT_EQ(players.host.TextOf(summary), players.guest.TextOf(summary));
  // stoi reads the leading digits and stops at the first other character, so a text that begins
  // with "12/1" answers 12.
  return std::stoi(players.host.TextOf(summary).value());
}

// The statistics panel shows these counters side by side: each device counts the match once for both teams, however it
// ended, and no team may have more results than matches played.
void ExpectTheMatchCountedOnce(Driver& game) {
  const auto count = [&](const std::string& key) { return game.settings().GetInt(key); };
  for (int team = 0; team < kTeamCount; ++team) {
    // The two sides are the default team and the one after it. Any other team must still stand at
    // 0.
    const bool played = team == kDefaultMyTeam || team == kDefaultMyTeam + 1;
    EXPECT_EQ(count(keys::TotalMatches(team)), played ? 1 : 0) << TeamAt(team).full_name;
    EXPECT_GE(count(keys::TotalMatches(team)),
              count(keys::Won(team)) + count(keys::Lost(team)) + count(keys::Tied(team)))
        << TeamAt(team).full_name;
  }
}

void PlayWholeMatch(TwoPlayers& players) {
  players.StartTwoOverMatch();
  // Kept as a pointer, because the second innings reassigns the roles. The first batter must then
  // turn up as the bowler.
  const Driver* batted_first = players.batter;
  const int total = PlayInnings(players);
  EXPECT_THAT(*players.guest.TextOf("ScoreWithOvers_"), testing::EndsWith("in 2 OVERS"));
  for (Driver* game : {&players.host, &players.guest}) EXPECT_EQ(game->TextOf("Target_"), "Yet To Bat.");
  // Row 4 is listed twice so that it can be touched twice in one round, CanPress being asked
  // before each touch.
  players.Await([&] { return players.host.scene() == "Multiplayer" && players.guest.scene() == "Multiplayer"; },
                {"ContinueBtnPausePanel_", "PlayerNames_4", "PlayerNames_4", "MoveNextScene_"});
  const int reply = PlayInnings(players);
  EXPECT_EQ(players.bowler, batted_first);

  const bool host_chased = players.batter == &players.host;
  // The host plays as the default team and the guest as the next one. If the host chased,
  // !host_chased is 0 and names the host's team, while host_chased is 1 and names the guest's.
  const std::string chaser(TeamAt(kDefaultMyTeam + !host_chased).full_name);
  const std::string defender(TeamAt(kDefaultMyTeam + host_chased).short_name);
  // A tie and a successful chase read the same on both devices. Only a defended total gives each
  // player a line of his own.
  const std::string same_for_both = reply == total ? "MATCH TIED!!" : chaser + " HAS WON THE MATCH ";
  EXPECT_EQ(players.batter->TextOf("YouWonText_"), reply < total ? chaser + " has loose The match " : same_for_both);
  EXPECT_EQ(players.bowler->TextOf("YouWonText_"), reply < total ? defender + " has Won The match " : same_for_both);
  const auto trophy_shows = [](Driver& game) { return game.engine().scene().Find("WinningTrophy") != nullptr; };
  // With a total of 10, a reply of 14 shows the trophy on both devices, a reply of 7 only on the
  // bowler's, and a reply of 10 on neither.
  EXPECT_EQ(trophy_shows(*players.batter), reply > total);
  EXPECT_EQ(trophy_shows(*players.bowler), reply != total);
  // Without a hit the next comparison would hold as 0 == 0 and prove nothing. While blocking, only
  // the tutorial's stroke can supply one.
  EXPECT_GT(players.hits, 0);
  EXPECT_EQ(players.hits_seen_by_bowler, players.hits);
  EXPECT_EQ(players.batter->Look().watchdogs, 0);
  for (Driver* game : {&players.host, &players.guest}) ExpectTheMatchCountedOnce(*game);

  // Whoever leaves first does not take the result from the other.
  players.host.Press("homebutton");
  players.Step(60);
  EXPECT_TRUE(players.host.CanPress("Play"));
  EXPECT_TRUE(players.guest.CanPress("homebutton"));
}

TEST(TwoDevices, PlayAMatchWithTheSameBoardAfterEveryBall) {
  TwoPlayers players(1);
  PlayWholeMatch(players);
}

TEST(TwoDevices, ATieIsStoredAsATieOnBothDevices) {
  TwoPlayers players(7);
  // Set before the first ball, so that neither side scores and the reply equals the total.
  players.blocking = true;
  PlayWholeMatch(players);
  for (Driver* game : {&players.host, &players.guest}) {
    // PlayWholeMatch accepts any result, so the tie is pinned here. It has also checked that each
    // team's results do not exceed its one match, which leaves no room for a win or a loss beside
    // the tie.
    for (const int team : {kDefaultMyTeam, kDefaultMyTeam + 1}) EXPECT_EQ(game->settings().GetInt(keys::Tied(team)), 1);
  }
}

TEST(TwoDevices, PlayAMatchThroughALossyRelay) {
  TwoPlayers players(2, /*lossy=*/true);
  PlayWholeMatch(players);
  // Shows that the match really went through the relay. At one loss in twenty, more than 20 losses
  // stand for some 400 datagrams.
  EXPECT_GT(players.relay->dropped(), 20);
}

// From one address, at its fastest, at the host's port from the lobby to the toss and then at the guest's.
TEST(TwoDevices, PlayAMatchWhileAStrangerFloodsTheHostAndThenTheGuest) {
  constexpr int kFramesOfFlood = 10 * Driver::kFramesPerSecond;
  TwoPlayers players(9);
  std::optional<UdpFlood> flood;
  const auto flood_at = [&](int device, int port) {
    // emplace ends the previous flood before it starts the next. The count is set so high that the
    // time limit is what should stop it: 100 million in ten seconds would take 10 million a
    // second.
    flood.emplace(FloodOptions{.to = LoopbackAddress(device),
                               .port = port,
                               .from = {LoopbackAddress(kFirstStranger)},
                               .count = 100'000'000,
                               .seconds = kFramesOfFlood / double(Driver::kFramesPerSecond)});
  };
  bool flooded_both = false;
  // The flood runs in real time, so the frames must too; unpaced, the match could be over before
  // much had arrived. The count starts here, after the lobby has been joined.
  players.Pace([&](int frame) {
    if (frame == 0) flood_at(kHostDevice, GameConfig().lobby_port);
    if (frame == kFramesOfFlood) {
      EXPECT_GT(flood->sent(), 20'000u);
      // The guest's port is asked of its own link at this moment, whereas the host's is the
      // configured lobby port.
      flood_at(kGuestDevice, players.guest.engine().scene().Find<LobbyManager>()->link()->port());
    }
    // After both floods the answer turns false, and the rest of the match runs at full speed.
    flooded_both = frame == 2 * kFramesOfFlood;
    return !flooded_both;
  });
  PlayWholeMatch(players);
  EXPECT_TRUE(flooded_both) << "the match was over before the floods";
  EXPECT_GT(flood->sent(), 20'000u);
}

TEST(TwoDevices, APauseStopsBothForTenSeconds) {
  TwoPlayers players(3);
  players.StartTwoOverMatch();
  players.bowler->Press("ReadyBtn_");
  players.Await([&] { return players.bowler->Ball().has_value(); });
  players.bowler->Press("pausebtn_");
  // One second short of the ten, so both notices must still be up.
  players.Step(9 * Driver::kFramesPerSecond);
  EXPECT_TRUE(players.bowler->Shows("You have Paused The game"));
  EXPECT_TRUE(players.batter->Shows("The other player has paused"));
  // With this set the tutorial does not hold the ball. Nobody swipes in this test, so a held ball
  // would never be finished.
  players.batter->settings().SetInt(keys::kBattingDemo, 1);
  players.Await([&] { return players.bowler->CanPress("ReadyBtn_"); });
  EXPECT_EQ(BoardOf(players.host), BoardOf(players.guest));
}

TEST(TwoDevices, TheBattingTutorialStillHoldsTheBallAfterTheBowlersPause) {
  TwoPlayers players(3);
  players.StartTwoOverMatch();
  players.bowler->Press("ReadyBtn_");
  // This notice on the bowler's side tells that the batter's tutorial has hold of the ball.
  players.Await([&] { return players.bowler->Shows("Waiting for the batsman"); });
  const Vec3 held_at = players.batter->Ball()->position;
  players.bowler->Press("pausebtn_");
  // Longer than the ten-second pause, so the pause has run out by itself when the hold is checked.
  players.Step(12 * Driver::kFramesPerSecond);
  ASSERT_TRUE(players.batter->Shows("SWIPE TO PLAY"));
  // Compared exactly: the end of the pause must not let the ball move even by one frame.
  EXPECT_EQ(players.batter->Ball()->position, held_at);

  players.batter->Swipe({640, 300}, {700, 300}, 1);
  players.Await([&] { return players.bowler->CanPress("ReadyBtn_"); });
  EXPECT_EQ(BoardOf(players.host), BoardOf(players.guest));
}

// Only the batting device gives a batsman out. A return catch that the bowler takes here, where the batting device
// has the ball pass the bat, is gathered as a pick-up and leaves the board as that device keeps it.
TEST(TwoDevices, TheBowlerGathersAReturnCatchThatOnlyTheBowlingDeviceSees) {
  TwoPlayers players(8);
  players.StartTwoOverMatch();
  players.batter->settings().SetInt(keys::kBattingDemo, 1);
  players.bowler->Press("ReadyBtn_");
  players.Await([&] { return players.bowler->Ball().has_value(); });
  // Six tenths of a second in whole frames. The multiplication has to come first, as 6 / 10 alone
  // is 0 in integers.
  players.Step(Driver::kFramesPerSecond * 6 / 10);

  Scene& scene = players.bowler->engine().scene();
  BowlingDevice& device = *scene.Find<BowlingDevice>();
  Object& bowler = *scene.Find("Bowler");
  // Only the bowling device's ball is replaced. The batting device goes on with its own, and so
  // the two see different things.
  BallInPlay(scene)->object().Destroy();
  const BallTemplates balls = MakeBallTemplates({.judge = &device, .dress = AddBallLook});
  // The ball starts 8 units in front of the bowler and comes back at 25 a second, so it reaches
  // him in about a third of a second.
  scene.Spawn(balls.struck, bowler.position() + Vec3(0, 0.7f, 8)).Get<Body>()->SetVelocity({0, 1.2f, -25});

  const Object& ball_in_his_hand = *scene.Find<BallThrowScript>()->links->FakeBall_;
  bool gathered = false, in_hand = false;
  players.Await([&] {
    gathered |= bowler.Get<Animator>()->IsIn("Pick");
    // Counts only once he has gathered the ball, with the delivery still open and no ball in play.
    // Await calls this every six frames, so a shorter state could go unnoticed.
    in_hand |= gathered && device.DeliveryUnderWay() && !BallInPlay(scene) && ball_in_his_hand.active();
    return players.bowler->CanPress("ReadyBtn_");
  });
  EXPECT_TRUE(gathered);
  EXPECT_TRUE(in_hand);
  EXPECT_THAT(*players.bowler->TextOf("TotalScore_"), testing::EndsWith("/0"));
  EXPECT_EQ(BoardOf(players.host), BoardOf(players.guest));
}

TEST(SecondInningsChoice, ARowTouchedTwiceIsOneOpenerAndBowlersShowTheirArm) {
  TestGame game({.scene = "SecondInningMP"});
  game.Step(2);
  EXPECT_TRUE(game.Shows("Select Strike Bowler"));
  EXPECT_TRUE(game.Shows("Right - Handed"));
  EXPECT_TRUE(game.Shows("Left - Handed"));

  TeamSelectionMainMEnu& settings = *FindMatchSettings(game.engine().scene());
  settings.FinalDecision_ = kDeviceBats;
  // The decision is set first and the scene loaded again, so that it is built for the side that
  // bats. The settings object is used across the load.
  game.engine().LoadScene("SecondInningMP");
  game.Step(3);
  // Row 2 ends as the first striker and row 5 as the second. The repeated touch on row 2 neither
  // fills both places nor pushes row 5 out.
  for (const char* row : {"PlayerNames_5", "PlayerNames_2", "PlayerNames_2"}) game.Press(row);
  EXPECT_EQ(settings.Striker1Index_, 2);
  EXPECT_EQ(settings.Striker2Index_, 5);
}

TEST(TwoDevices, TheOneLeftInMidOverIsToldAndGetsHisMenuBack) {
  // In the first case the bowler quits and the batter is told. In the second the batter simply
  // gets no more frames, so the bowler has only silence to go by and is given a longer limit, 10
  // instead of 1.
  for (const bool says_goodbye : {true, false}) {
    TwoPlayers players(4);
    players.StartTwoOverMatch();
    players.PlayBall();
    players.bowler->Press("ReadyBtn_");
    players.Step(120);
    Driver& left = says_goodbye ? *players.batter : *players.bowler;
    // Sends the remaining game to the background and back in mid-over. Play must nevertheless lead
    // to a new toss and not to an offer to resume this match.
    left.engine().SetApplicationPaused(true);
    left.engine().SetApplicationPaused(false);
    if (says_goodbye) players.bowler->Quit();

    EXPECT_TRUE(left.StepUntil([&] { return left.Shows("The other player has left"); }, says_goodbye ? 1 : 10));
    ASSERT_TRUE(left.StepUntil([&] { return left.CanPress("Play"); }, 6)) << "no offer to resume, either";
    left.Press("Play");
    EXPECT_TRUE(left.StepUntil([&] { return left.Shows("Has Won the Toss"); }, 1));
    EXPECT_EQ(left.engine().scene().Find("LobbyManager"), nullptr);
  }
}

TEST(TwoDevices, AThirdIsRefusedAndAWrongAddressGivesNoAnswer) {
  TwoPlayers players(5);
  TestGame third(DeviceAt(kThirdDevice, 1));
  OpenLobby(third);
  JoinAt(third, kHostDevice);
  players.Await([&] {
    // Await steps only the two players, so the third must be given his frames here or he would
    // never hear the refusal.
    third.Step(6);
    return third.Shows("already has its two players");
  });
  players.StartTwoOverMatch();

  third.Press("BackBtn");
  OpenLobby(third);
  // No game in this test runs at device 9.
  JoinAt(third, 9);
  EXPECT_TRUE(third.StepUntil([&] { return third.Shows("The host did not answer"); }, 10));
}

TEST(TwoDevices, WhatDoesNotFitTheMatchIsDroppedAndTheBattersFiguresAreAdopted) {
  TwoPlayers players(6);
  players.StartTwoOverMatch();
  // The events go out through the batter's own lobby manager, so they arrive over the real link
  // and only their content or timing can rule them out.
  LobbyManager& forger = *players.batter->engine().scene().Find<LobbyManager>();
  const std::string board = BoardOf(*players.bowler);
  InningsFigures figures{.CountScore_ = 77, .CountBalls_ = 1};
  const auto tell = [&](duel::Event event) { forger.Send(duel::Play{0, std::move(event)}); };

  // None of these may come before the bowler has started a ball, so the board must stay as it was.
  for (const duel::Event& out_of_turn : {duel::Event(duel::RunUp{}), {duel::Boundary{}}, {duel::BallClosed{figures}}}) {
    tell(out_of_turn);
  }
  players.Step(60);
  EXPECT_EQ(BoardOf(*players.bowler), board);

  players.bowler->Press("ReadyBtn_");
  players.Step(60);
  // The figures that do not fit go first, among them an over count of 3 in a two-over match. Had
  // either closed the ball, the last message would have come out of turn and 77 would not show.
  tell(duel::BallClosed{{.CountOvers_ = 3}});
  tell(duel::BallClosed{{.bowler = 0}});
  tell(duel::BallClosed{figures});
  players.Step(6);
  EXPECT_EQ(players.bowler->TextOf("TotalScore_"), "77/0");
}

TEST(DuelMessages, MalformedOnesAreNoMessages) {
  // A valid message comes first, since a decoder that refused everything would pass the rest. The
  // faulty Ready messages below vary this one: no speed, a speed of 99, or an x of 1e300.
  EXPECT_TRUE(duel::Decode(R"({"type":"Ready","x":0,"z":2,"speed":1.5})"));
  // The encoded ones at the end are well formed, but their content contradicts itself or is out of
  // range: one man as both openers, one team on both sides, and an 11 at the crease.
  for (const std::string& text : std::vector<std::string>{
           "",
           "[]",
           "{",
           R"({"type":"Dance"})",
           R"({"type":7})",
           R"({"type":"Ready","x":0,"z":2})",
           R"({"type":"Ready","x":0,"z":2,"speed":99})",
           R"({"type":"Ready","x":1e300,"z":2,"speed":1.5})",
           R"({"type":"Seat","team":19,"overs":1,"ready":true})",
           R"({"type":"Seat","team":1,"overs":1,"ready":1})",
           R"({"type":"NextBowler","id":-1})",
           R"({"type":"Play","time":1,"event":"Dismissal","kind":6})",
           R"({"type":"Play","time":-1,"event":"Wide"})",
           duel::Encode(duel::Opening{.striker = 3, .non_striker = 3}),
           duel::Encode(duel::Toss{.host_team = 2, .guest_team = 2}),
           duel::Encode(duel::Play{0, duel::BallClosed{{.at_crease = {0, 11}}}}),
       }) {
    EXPECT_FALSE(duel::Decode(text)) << text;
  }
}

}  // namespace
}  // namespace wickora
