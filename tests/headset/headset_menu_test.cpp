/*
 * Runs the headset's main menu against UDP peers that play the companion, the bat and a stranger.
 * A peer sends a message, a step of the game lets the menu act on it, and the tests read the
 * stored settings, the labels and what each peer got back. Reading a peer's messages also takes
 * them away, so each check covers what arrived since the last one. Pairing comes first, since the
 * companion's settings are ignored before it. The last test carries the menu's choices on into a
 * match with a scripted client.
 */
#include <gmock/gmock.h>

#include "headset/scripted_client.h"
#include "match/opponent_bowlers.h"
#include "support/loopback.h"
#include "support/test_game.h"

namespace wickora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kBallOnTee{436, 480};

Options HeadsetMenuOptions() {
  Options options{.edition = Edition::Headset, .scene = "HTCMainMenu"};
  options.config.address = LoopbackAddress(1);
  // Broadcasts go to loopback host 9, where a test can listen for them as a peer.
  options.config.broadcast = LoopbackAddress(9);
  return options;
}

class HeadsetMenu : public testing::Test {
 protected:
  HeadsetMenu() { game.Step(); }

  void Say(UdpPeer& peer, std::string_view message) {
    peer.Send(message);
    game.Step();
  }

  // Takes the reply as well, so later checks of the companion's messages start after the pairing.
  void PairCompanion() {
    Say(companion, "Bailmate");
    ASSERT_THAT(companion.Received(), ElementsAre("ConnectIT"));
  }

  // Overs, teams, controller, hand and difficulty.
  std::string Choices() {
    std::string choices;
    for (const char* key : {"TotalOvers", "MyTeam", "OpponentTeam", "OculusControll", "BattingHand"}) {
      choices += std::to_string(game.settings().GetInt(key)) + " ";
    }
    return choices + game.settings().GetText("Difficulty");
  }

  void HoldBatAt(Vec2 pixel) {
    // The touch is held for half a second, so the game sees the bat resting at the spot over many
    // frames.
    game.input().ReportTouch(0, TouchPhase::Began, pixel);
    game.Wait(0.5f);
    game.input().ReportTouch(0, TouchPhase::Ended, pixel);
  }

  bool ReachesMatch() {
    return game.StepUntil([this] { return game.scene() == "GamePlay"; }, 4);
  }

  TestGame game{HeadsetMenuOptions()};
  UdpPeer companion{2, 2003};
  // Uses the companion's port from another host, so the sender's address alone tells the two
  // apart.
  UdpPeer stranger{3, 2003};
  UdpPeer bat{4, 9000};
};

TEST_F(HeadsetMenu, TheCompanionSwapsTheSidesAndStartsTheMatchOnce) {
  PairCompanion();
  EXPECT_EQ(Choices(), "5 1 5 1 1 Easy");
  Say(companion, "Data/3/5/1/0/1/1");
  EXPECT_EQ(Choices(), "3 5 1 1 0 Hard");
  EXPECT_EQ(game.TextOf("MainMenuTeam1Text_"), "IND");
  // Seven overs are stored as 10, the trailing line break does no harm, and 0 and 18 are both
  // accepted as teams.
  Say(companion, "Data/7/0/18/4/0/0\n");
  EXPECT_EQ(Choices(), "10 0 18 0 1 Easy");

  const auto& bowlers = game.engine().scene().Find<OpponentTeamData>()->OpponentTeamData_;
  Say(companion, "Play");
  // Read between the two presses, to show that a second Play does not add the bowlers again.
  const std::size_t after_one_press = bowlers.size();
  Say(companion, "Play");
  EXPECT_GE(after_one_press, 5u);
  EXPECT_EQ(bowlers.size(), after_one_press);
  EXPECT_TRUE(ReachesMatch());
  // The match has begun, so these must change nothing. Two presses and this third Play still bring
  // the companion a single Next.
  for (const char* menu_command : {"Data/1/2/3/0/0/0", "Play", "ResetView"}) Say(companion, menu_command);
  EXPECT_EQ(game.settings().GetInt("TotalOvers"), 10);
  EXPECT_THAT(companion.Received(), ElementsAre("Next"));
}

TEST_F(HeadsetMenu, StrangersAndBadMessagesChangeNothing) {
  // Sent before the pairing, so it must be ignored.
  Say(companion, "Data/3/5/1/0/1/1");
  PairCompanion();
  // Greeting the menu does not let a second host take the companion's place, and it gets no answer
  // either.
  for (const char* message : {"Bailmate", "Data/3/5/1/0/1/1", "Play", "BatConnection/10.0.0.1/1"})
    Say(stranger, message);
  // Each message breaks one rule: missing or empty fields, no overs, a team outside 0 to 18, text
  // for a number, a number too large for an int, or a port one above the highest, 65535.
  for (const char* message : {"Data", "Data/0/99", "Data/3/5/1/0/1", "Data/0/5/1/0/1/1", "Data/3/19/1/0/1/1",
                              "Data/3/5/-1/0/1/1", "Data/3/5/1/0/1/x", "Data/99999999999/5/1/0/1/1", "Data//////",
                              "BatConnection/x/y", "BatConnection/10.0.0.1", "BatConnection/10.0.0.1/65536"}) {
    Say(companion, message);
  }
  game.Wait(1);
  EXPECT_EQ(game.scene(), "HTCMainMenu");
  EXPECT_EQ(Choices(), "5 1 5 1 1 Easy");
  EXPECT_EQ(game.settings().GetText("IP") + ":" + game.settings().GetText("Port"), "255.255.255.255:9000");
  EXPECT_THAT(stranger.Received(), IsEmpty());
}

TEST_F(HeadsetMenu, TheCompanionPairsAndIsObeyedThroughAStrangersFlood) {
  const auto flooded_frames = [&](int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      // Obeying any of these would set 5 overs and team 1, which the check of the choices would
      // show.
      for (int noise = 0; noise < 5; ++noise) stranger.Send("Data/5/1/5/0/0/0");
      game.Step();
    }
  };
  companion.Send("Bailmate");
  flooded_frames(30);
  EXPECT_THAT(companion.Received(), ElementsAre("ConnectIT"));
  for (int command = 0; command < 30; ++command) {
    // The values change with each command, so a missed one cannot pass unseen: command 7 asks for
    // 3 overs and team 7, command 8 for 4 overs and team 8.
    const int overs = 1 + command % 5, team = command % 18;
    companion.Send(fmt::format("Data/{}/{}/18/0/1/1", overs, team));
    flooded_frames(1);
    ASSERT_EQ(Choices(), fmt::format("{} {} 18 1 0 Hard", overs, team)) << command;
  }
}

TEST_F(HeadsetMenu, BadStoredValuesReadAsTheDefaults) {
  for (const char* key : {"TotalOvers", "OpponentTeam", "OculusControll", "BattingHand"})
    game.settings().SetInt(key, -3);
  // Team 0 is a proper choice, so it must survive while each -3 gives way to a default.
  game.settings().SetInt("MyTeam", 0);
  game.engine().LoadScene("HTCMainMenu");
  game.Step(2);
  EXPECT_EQ(Choices(), "5 0 5 1 1 Easy");
  EXPECT_EQ(game.TextOf("MainMenuTeam1Text_"), "AFG");
}

// The bat's disconnect is the last news the companion hears, though it stays paired and obeyed.
TEST_F(HeadsetMenu, TheBatConnectsAgainAfterADisconnectThatSilencesTheCompanion) {
  PairCompanion();
  game.engine().SetApplicationPaused(true);
  game.engine().SetApplicationPaused(false);
  EXPECT_EQ(companion.Received(), std::vector<std::string>(4, "BatNotConnected"));
  // The first round brings news of both the connection and its end; after that disconnect the
  // second connection goes unreported.
  const std::vector<std::string> news_of_rounds[] = {{"BatConnected", "BatNotConnected"}, {"BatNotConnected"}};
  for (const std::vector<std::string>& news : news_of_rounds) {
    Say(bat, "Wickora bat");
    // A repeated greeting must not be acknowledged twice.
    Say(bat, "Wickora bat");
    EXPECT_EQ(game.TextOf("ConnectStatusText_"), "CONNECTED");
    game.Press("DisconnectBtn_");
    EXPECT_EQ(game.TextOf("ConnectStatusText_"), "NOT CONNECTED");
    EXPECT_THAT(bat.Received(), ElementsAre("Acknowledge", "Disconnect"));
    EXPECT_EQ(companion.Received(), news);
  }

  Say(companion, "Data/3/5/1/0/1/1");
  EXPECT_EQ(Choices(), "3 5 1 1 0 Hard");
  // Pairing again does not end the silence: neither this greeting nor the pause that follows is
  // answered, and only quitting is still told.
  Say(companion, "Bailmate");
  game.engine().SetApplicationPaused(true);
  game.engine().SetApplicationPaused(false);
  EXPECT_THAT(companion.Received(), IsEmpty());
  game.Quit();
  EXPECT_THAT(companion.Received(), ElementsAre("Quit"));
}

TEST_F(HeadsetMenu, AHitOnTheMiddleVibratesTheBatForTwoSeconds) {
  Say(bat, "Wickora");
  Say(companion, "Bailmate");
  game.Press("ViberationTesting");
  game.Step();
  HoldBatAt(kBallOnTee);
  EXPECT_THAT(bat.Received(), ElementsAre("Acknowledge", "Middle,1,1.0"));
  EXPECT_TRUE(game.engine().scene().Find("Ball Played(Clone)"));
  // The hit falls within the half second of the touch, so 1.5 seconds later at most 2 have passed
  // and the bat still shakes. Another half second takes it past 2 and the stop arrives.
  game.Wait(1.5f);
  EXPECT_THAT(bat.Received(), IsEmpty());
  game.Wait(0.5f);
  EXPECT_THAT(bat.Received(), ElementsAre("Middle,0,1.0"));
  game.Wait(3);
  EXPECT_TRUE(game.engine().scene().Find("Ball(Clone)"));

  // Host 9 is the broadcast address of the options, so this peer hears both sends, one from the
  // key and one from the button.
  UdpPeer everyone(9, 9000);
  game.TapKey(Key::Space);
  game.Step(2);
  game.Press("SendNetworkMessage");
  EXPECT_THAT(everyone.Received(), ElementsAre("05", "05"));

  game.Press("BackToMenu");
  game.Step();
  EXPECT_EQ(game.TextOf("ConnectStatusText_"), "CONNECTED");
  EXPECT_THAT(companion.Received(), ElementsAre("ConnectIT", "BatConnected", "MainMenu"));
}

TEST_F(HeadsetMenu, TheKeysTypeTheBatsAddress) {
  PairCompanion();
  game.Press("MyTeamSelectionPanel");
  game.Press("SetIp");
  game.Press("KeysBtnFunc1");
  // Replaces what has been typed so far, so the port continues from 7 and the next key makes it
  // 72.
  Say(companion, "BatConnection/127.0.0.8/7");
  game.Press("PortField_");
  game.Press("KeysBtnFunc2");
  game.Press("KeysBtnFunc3");  // Too soon.
  game.Press("SaveIP");
  EXPECT_EQ(game.settings().GetText("IP") + ":" + game.settings().GetText("Port"), "127.0.0.8:72");

  // Lets the pause between key presses run out, or the delete would be ignored too.
  game.Wait(0.2f);
  game.Press("IpField_");
  game.Press("KeysBtnFuncdel");
  EXPECT_EQ(game.TextOf("IpField_"), "127.0.0.");
  // An incomplete address is not saved; the field goes back to the stored one.
  game.Press("SaveIP");
  EXPECT_EQ(game.TextOf("IpField_"), "127.0.0.8");
}

TEST_F(HeadsetMenu, TheFiguresWalkOutForTheChoiceOfTeamsAndBackHome) {
  const Object& batsman = *game.engine().scene().Find("CharacterBatsman_");
  const Vec3 home = batsman.position();
  game.Press("MyTeamSelectionPanel");
  game.Press("MyTeamFlag_5");
  game.Press("OpponentTeamFlag_17");
  game.Wait(3);
  EXPECT_LT(batsman.position().z, home.z - 1.5f);
  game.Press("SaveBtn");
  EXPECT_EQ(Choices(), "5 1 17 1 1 Easy");
  game.Wait(4);
  game.Press("MyTeamSelectionPanel");  // During his last turn.
  game.Wait(3);
  // An exact match: the press during his turn must neither send him out again nor leave him short
  // of home.
  EXPECT_EQ(batsman.position(), home);
}

TEST_F(HeadsetMenu, TheBatStartsTheMatchOnTheBall) {
  HoldBatAt(kBallOnTee);
  EXPECT_TRUE(ReachesMatch());
}

TEST_F(HeadsetMenu, WalkingIntoTheRingStartsTheMatch) {
  game.input().ReportKey(Key::Up, true);
  EXPECT_TRUE(ReachesMatch());
}

TEST(HeadsetEdition, TheMenusChoicesReachTheClientAndItsHitsReachTheBat) {
  ScriptedClient client(ScriptedClient::Sending::Once, HeadsetMenuOptions());
  UdpPeer companion(5, 2003), bat(4, kServerPort);
  bat.Send("Wickora");
  // One datagram holds the greeting, the settings and the start, and all three must be acted on.
  companion.Send("Bailmate Data/3/5/1/0/1/1/Play");
  client.game.Wait(1.5f);
  client.Connect();
  EXPECT_THAT(client.Hear(), testing::Contains("MD/5/1/3/Hard/0/1/0/1"));

  client.StartGame(20);
  // A higher count of balls readied is what makes the bowler deliver.
  ++client.state.readied;
  client.Tell();
  ASSERT_TRUE(client.game.StepUntil([&] { return client.game.Ball() && client.game.Ball()->position.z > 5.5f; }, 10));
  // The hand hangs the bat in the ball's way.
  const Vec3 hand = client.game.Ball()->position + Vec3(0, 0.68f, 0.9f);
  std::string message = client.state.Message();
  const std::string_view usual_hand = "(0.1, 1.3, 6.8)";
  // The usual hand must appear in the message exactly as written above, or find gives npos and
  // replace throws.
  message.replace(message.find(usual_hand), usual_hand.size(), fmt::format("({}, {}, {})", hand.x, hand.y, hand.z));
  client.Say(message);
  // Long enough for the vibration's two seconds to end, so that its stop is among the messages.
  client.game.Wait(2.5f);
  EXPECT_THAT(bat.Received(), ElementsAre("Acknowledge", "Middle,1,1.0", "Middle,0,1.0"));

  Object& rig = client.game.engine().scene().Find("PlayerCamera_")->SetPosition({3, 0, 0});
  companion.Send("ResetView");
  client.game.Step();
  EXPECT_EQ(rig.position().x, 0);
}

}  // namespace
}  // namespace wickora
