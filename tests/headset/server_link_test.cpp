#include "frontend/link_status.h"
#include "headset/mirror_menu.h"
#include "headset/mirror_panels.h"
#include "headset/scripted_client.h"
#include "match/match_settings.h"
#include "match/opponent_bowlers.h"
#include "platform/ui/widget.h"
#include "presentation/headset_commentary.h"

namespace wickora {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

auto Streams(const std::string& message) { return testing::AllOf(Not(IsEmpty()), Each(message)); }

TEST(MirrorLink, ShakesHandsThenStreamsTheSettingsAndTheCounters) {
  ScriptedClient client;
  client.StartLink();
  client.Tap({Key::Return});
  EXPECT_EQ(client.game.TextOf("HelpText_"), "OCULUS NOT CONNECTED");

  client.Say("SC");
  EXPECT_THAT(client.Hear(1), ElementsAre("Success", "Success", "Success"));
  client.Say("Successfull");
  EXPECT_THAT(client.Hear(0.5f), Streams("MD/1/5/5/Easy/1/1/0/1"));
  EXPECT_EQ(client.game.TextOf("OculusConnectionText_"), "Connected");

  client.Tap({Key::Return});
  client.Say(ClientState{.started = true, .target = 99, .readied = 1}.Message());  // Too early.
  client.Tap({Key::Return});
  client.game.Wait(4);
  EXPECT_THAT(client.Hear(), Streams("GPD/1/0"));
  client.Tap({Key::Return});
  EXPECT_THAT(client.Hear(), Streams("GPD/1/1"));
  client.Tell();
  EXPECT_EQ(client.game.TextOf("HighScoreText_"), "Target 20 Runs in 30 Balls, 10 Wickets");
}

TEST(MirrorLink, OnlyTheLatestToAskMayConfirmAndThenNobodyElseIsHeard) {
  ScriptedClient client;
  UdpPeer stranger(3, kServerPort);
  const auto stranger_says = [&](std::string_view message) {
    stranger.Send(message);
    client.game.Step();
  };
  client.StartLink();
  stranger_says("SC");
  client.Say("SC");
  stranger_says("Successfull");
  EXPECT_THAT(client.Hear(0.5f), Streams("Success"));
  client.Say("Successfull");
  client.StartGame(20);

  for (const char* message : {"SC", "Successfull", "Disconnect", "GamePaused"}) stranger_says(message);
  stranger_says(ClientState{.runs = 50}.Message());
  EXPECT_EQ(client.game.TextOf("TotalScore_"), "0-0");
  EXPECT_THAT(client.Hear(), Streams("GPD/1/1"));
  EXPECT_THAT(stranger.Received(), IsEmpty());
}

// The bowlers of a game left so make way for the next game's.
TEST(MirrorLink, ARestartADisconnectAndAResumeEachGoBackToTheMenu) {
  ScriptedClient client;
  client.Connect();
  const auto bowlers = [&client] {
    return client.game.engine().scene().Find<OpponentTeamData>()->OpponentTeamData_.size();
  };
  std::size_t first_bowlers = 0;
  const auto expect_new_menu = [&] {
    client.game.Wait(1.2f);
    EXPECT_THAT(client.Hear(), Streams("MD/1/5/5/Easy/1/1/0/1"));
    client.StartGame(20);
    EXPECT_THAT(client.Hear(), Streams("GPD/1/1"));
    EXPECT_EQ(bowlers(), first_bowlers);
  };
  client.StartGame(20);
  first_bowlers = bowlers();
  ASSERT_GT(first_bowlers, 0u);
  client.Say("Disconnect");
  expect_new_menu();

  client.Say("SC");
  EXPECT_THAT(client.Hear(0.5f), Streams("Success"));
  client.Say("Successfull");
  expect_new_menu();

  client.peer.Received();
  client.game.engine().SetApplicationPaused(true);
  EXPECT_THAT(client.peer.Received(), Contains("Disconnect"));
  client.game.engine().SetApplicationPaused(false);
  expect_new_menu();
}

// Whoever has asked is heard as the client from then on, though the settings wait for the handshake's end.
TEST(MirrorLink, AClientThatHasAskedIsConnectedAndTimedBeforeItConfirms) {
  ScriptedClient client;
  client.StartLink();
  client.Say("SC");
  EXPECT_EQ(client.game.TextOf("OculusConnectionText_"), "Not Connected");
  client.Say("idle");
  EXPECT_EQ(client.game.TextOf("OculusConnectionText_"), "Connected");
  EXPECT_EQ(client.game.TextOf("Ping Text"), "0ms");
  client.Tap({Key::Return});
  client.Say("Successfull");
  EXPECT_THAT(client.Hear(), Streams("GPD/1/0"));

  const Text& ping = *client.game.engine().scene().Find("Ping Text")->Get<Text>();
  client.Say("GamePaused");
  client.game.Step();
  EXPECT_TRUE(ping.text.empty());
  EXPECT_EQ(ping.color, kPureRed);

  // Asking again starts the handshake over, and the pings go on to the client meanwhile.
  client.Say("SC");
  client.game.Wait(1.2f);
  client.Say("idle");
  client.Tap({Key::Return});  // Escape would quit from the menu.
  client.game.input().ReportKey(Key::Escape, true);
  client.game.Wait(10.2f);
  client.game.input().ReportKey(Key::Escape, false);
  ASSERT_TRUE(client.game.StepUntil([&] { return std::ranges::count(client.peer.Received(), "ping_1") > 0; }, 2));
  EXPECT_THAT(client.Hear(0.5f), Contains("Success"));
}

// The confirmed client starts afresh at each request, even one it repeats before its new handshake ends; meanwhile
// the settings wait, but a game prepared for it is announced.
TEST(MirrorLink, EveryRequestOfTheConfirmedClientStartsAfresh) {
  ScriptedClient client;
  client.Connect();
  client.Say("SC");
  client.game.Wait(1.2f);
  client.Say("idle");
  client.Tap({Key::Return});
  EXPECT_THAT(client.Hear(0.5f),
              testing::AllOf(Contains("GPD/1/0"), Contains("Success"), Each(testing::AnyOf("GPD/1/0", "Success"))));

  const Ref<Object> menu = client.game.engine().scene().Find("Ping Text");
  ASSERT_TRUE(menu);
  client.Say("SC");
  client.game.Wait(1.2f);
  EXPECT_FALSE(menu);
  EXPECT_THAT(client.Hear(0.5f), Streams("Success"));
  client.Say("Successfull");
  EXPECT_THAT(client.Hear(0.5f), Streams("MD/1/5/5/Easy/1/1/0/1"));
}

TEST(MirrorLink, HoldingEscapeStartsPingsWhoseEchoesAreTimed) {
  ScriptedClient client;
  client.Connect();
  EXPECT_EQ(client.game.TextOf("Ping Text"), "0ms");
  client.Tap({Key::Return});  // Escape would quit from the menu.
  client.game.input().ReportKey(Key::Escape, true);
  client.game.Wait(5.1f);
  EXPECT_FALSE(client.game.TextOf("Ping Text"));
  client.game.Wait(5.1f);
  client.game.input().ReportKey(Key::Escape, false);

  ASSERT_TRUE(client.game.StepUntil([&] { return std::ranges::count(client.peer.Received(), "ping_1") > 0; }, 2));
  client.game.Step(14);
  client.Say("ping_1");
  client.game.Wait(1);
  client.Say("idle");
  EXPECT_EQ(client.game.TextOf("Ping Text"), "250ms");
}

TEST(MirrorMenu, TheKeysChooseWhatTheClientIsSent) {
  using enum Key;
  ScriptedClient client;
  client.Tap({Up, Up, Right, Down, Right, Up});
  EXPECT_EQ(client.game.TextOf("OversText_"), "10 -OVER");
  client.Tap({Right, Return, Return, Left, Return});  // To the headset panel, back, and there again.
  client.Tap({Right, Up, Right, Down, Right, Down, Right, Up});
  client.Say("SC");
  client.Say("Successfull");
  EXPECT_THAT(client.Hear(), Streams("MD/18/6/5/Expert/0/2/0/0"));
  EXPECT_EQ(client.game.TextOf("ModeTxt"), "PRO");
  EXPECT_EQ(client.game.TextOf("vib_txt"), "OFF");
}

// The remote's switch starts with its music as stored, and each switch has its own; the menu's keys reach it behind a
// panel, and Escape closes the panel first.
TEST(MirrorMenu, ThePanelsOpenAndCloseWithoutQuitting) {
  ScriptedClient client;
  TestGame& game = client.game;
  const MirrorPanels::Links& panels = *game.engine().scene().Find<MirrorPanels>()->links;
  const AudioSource& phone_music = *panels.phone_switch.cricMusic;
  const AudioSource& tv_music = *panels.tv_switch.cricMusic;
  ASSERT_NE(&phone_music, &tv_music);
  // With nothing stored the music plays, and every press changes what is heard and what shows.
  const auto expect_music = [&](bool plays) {
    EXPECT_EQ(game.settings().GetInt("cricmusic"), plays ? 0 : 1);
    EXPECT_EQ(tv_music.IsPlaying(), plays);
    EXPECT_EQ(panels.tv_switch.soundOn->shown(), plays);
    EXPECT_EQ(panels.tv_switch.soundOff->shown(), !plays);
    EXPECT_FALSE(phone_music.IsPlaying());
  };
  expect_music(true);
  game.Press("AudioManage_Tv");
  expect_music(false);
  game.Press("AudioManage_Tv");
  expect_music(true);

  const AudioSource& voice = *game.engine().scene().Find<CommentryForHTC_>()->AudioSource_;
  game.Press("ShowLeaderBoard");
  EXPECT_FALSE(voice.enabled());
  client.Tap({Key::Up});
  EXPECT_EQ(game.settings().GetInt("MyTeam"), 0);
  game.Press("LeaderBoardMenuSelection4");
  game.Press("ActiveEnvironmtThings1");
  EXPECT_TRUE(game.engine().scene().Find("Crowd"));
  EXPECT_FALSE(game.engine().scene().Find("Banners"));
  client.Tap({Key::Escape});
  EXPECT_TRUE(voice.enabled());
  EXPECT_TRUE(game.CanPress("ShowQRCode"));

  client.Connect();
  game.Press("ShowQRCode");
  game.Step();
  game.Press("DisableQRCode");
  EXPECT_THAT(client.Hear(), Streams("GPD/1/0"));

  // Once the play shows, preparing again only brings back the crowd.
  game.Wait(MainMenuManager::kSecondsOfLoadingScreen + 0.1f);
  MainMenuManager& menu = *game.engine().scene().Find<MainMenuManager>();
  AudioSource& crowd = *menu.links->stadiumNoice_;
  crowd.SetEnabled(false);
  menu.ActiveGamePlay();
  EXPECT_TRUE(crowd.enabled());
  EXPECT_THAT(client.Hear(), Streams("GPD/1/0"));
}

// The keys behind the board can prepare and start the client's game; the board goes with the menu, and the commentator
// is heard in that game as in any other.
TEST(MirrorMenu, TheCommentatorSpeaksInAGameStartedBehindTheLeaderboard) {
  ScriptedClient client;
  client.Connect();
  const AudioSource& voice = *client.game.engine().scene().Find<CommentryForHTC_>()->AudioSource_;
  client.game.Press("ShowLeaderBoard");
  ASSERT_FALSE(voice.enabled());
  client.StartGame(20);
  EXPECT_TRUE(voice.enabled());

  const std::uint64_t lines = voice.starts();
  client.BowlAndReset("14.");
  EXPECT_GT(voice.starts(), lines + 2);
}

// However the client's game was prepared, and whatever keys come during the loading screen, the next OK starts it,
// with the settings that the client was sent.
TEST(MirrorMenu, KeysDuringTheLoadingScreenLeaveOkToStartTheClientsGame) {
  struct Case {
    const char* name;
    bool by_qr_panel;  // Its button prepares the game wherever the selection is.
    std::vector<Key> keys;
  };
  const Case cases[] = {
      {"Right", false, {Key::Right}},
      {"Left, then Up on the vibration", false, {Key::Left, Key::Up}},
      {"Right and Down, after the QR panel's button on Back", true, {Key::Right, Key::Down}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    ScriptedClient client;
    client.Connect();
    client.Say("idle");
    if (test.by_qr_panel) {
      client.Tap({Key::Right});
      client.game.Press("ShowQRCode");
      client.game.Step();
      client.game.Press("DisableQRCode");
    } else {
      client.Tap({Key::Return});
    }
    for (const Key key : test.keys) client.Tap({key});
    client.game.Wait(MainMenuManager::kSecondsOfLoadingScreen);
    client.Tap({Key::Return});
    EXPECT_THAT(client.Hear(), Streams("GPD/1/1"));
    EXPECT_EQ(client.game.settings().GetInt("Vib", 1), 1);
    EXPECT_EQ(client.game.settings().GetInt("BattingHand"), 1);
  }
}

TEST(MirrorMenu, AQuickGameRemovesTheLinkAndTheNextMenuCanStartAnother) {
  ScriptedClient client;
  client.Connect();
  client.Tap({Key::Right, Key::Return, Key::Return});
  EXPECT_THAT(client.Hear(), IsEmpty());
  for (int presses = 0; client.game.scene() == "GamePlay" && presses < 200; ++presses) {
    client.Tap({Key::Return});
    client.game.Wait(0.5f);
  }
  client.game.Wait(1);
  EXPECT_TRUE(client.game.scene() == "Batting" || client.game.scene() == "Bowling");

  client.game.engine().LoadScene("GamePlay");
  client.game.Wait(1.2f);
  EXPECT_EQ(client.game.TextOf("VRConnectionText_"), "CONNECT");
  client.Connect();
  EXPECT_THAT(client.Hear(), Streams("MD/1/5/5/Easy/1/1/0/1"));
}

class TvLink : public testing::Test {
 protected:
  void Say(std::string_view message) {
    client.Send(message);
    game.Step(2);
  }
  // Less the announcements.
  std::vector<std::string> Hear() {
    client.Received();
    game.Wait(0.4f);
    std::vector<std::string> messages = client.Received();
    EXPECT_NEAR(std::erase(messages, "Chok"), 20, 1);
    return messages;
  }

  TestGame game{LinkedGame(Edition::Tv)};
  UdpPeer client{2, kServerPort};
};

TEST_F(TvLink, TheHandshakeOpensTheHeadsetRowAgainAfterADisconnect) {
  for (int round = 0; round < 2; ++round) {
    game.Step(2);
    EXPECT_THAT(Hear(), IsEmpty());
    EXPECT_FALSE(game.CanPress("ForwardBtn_"));
    Say("SC");
    Say("Disconnect");  // A client that leaves before it confirms is no longer told that it may.
    EXPECT_THAT(Hear(), IsEmpty());
    Say("SC");
    EXPECT_THAT(Hear(), Streams("Success"));
    Say("Successfull");
    EXPECT_THAT(Hear(), Streams("MD/5/3/1/Easy/0/0/0/1"));
    EXPECT_TRUE(game.CanPress("ForwardBtn_"));
    Say("Disconnect");
  }
}

TEST_F(TvLink, AClientThatRestartsLeavesAMatchRunning) {
  game.Step();
  Say("SC");
  Say("Successfull");
  FindMatchSettings(game.engine().scene())->ReadPlayersFromSheets();
  game.engine().LoadScene("Batting");
  game.Wait(1);
  const Ref<Object> stadium = game.engine().scene().Find("Stadium");
  Say("SC");
  EXPECT_THAT(Hear(), Streams("Success"));
  EXPECT_TRUE(stadium);
  EXPECT_EQ(game.scene(), "Batting");
}

}  // namespace
}  // namespace wickora
