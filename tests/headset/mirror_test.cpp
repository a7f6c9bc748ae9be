/*
 * Follows matches that a scripted client plays and checks what the mirror shows of them: score,
 * strip of balls, wagon wheel, cards, results and replies. The client's messages carry running
 * counts and not events, so a test raises counters in client.state, sends them with Tell or Say,
 * and reads the screen. Much here is about which counts to believe when messages are repeated,
 * lost, damaged or forged. StreamedCounter and WireFields, which decide this, are also tested
 * alone, as are the menu and the leaderboard.
 */
#include <climits>
#include <functional>
#include <tuple>

#include "headset/client_mirror.h"
#include "headset/game_data.h"
#include "headset/headset_match.h"
#include "headset/mirror_menu.h"
#include "headset/mirror_panels.h"
#include "headset/mirror_settings.h"
#include "headset/screen_effects.h"
#include "headset/scripted_client.h"
#include "headset/server_link.h"
#include "match/opponent_bowlers.h"
#include "platform/render/ribbons.h"
#include "platform/ui/video_player.h"

namespace wickora {
namespace {

using testing::ElementsAre;

Scene& SceneOf(ScriptedClient& client) { return client.game.engine().scene(); }
GameManagerHTC& ManagerOf(ScriptedClient& client) { return *SceneOf(client).Find<GameManagerHTC>(); }
const HeadsetPlayerList& BowlersOf(ScriptedClient& client) {
  return SceneOf(client).Find<OpponentTeamData>()->OpponentTeamData_;
}

// Turns the strip into text: a dot ball is '.', an unused marker '_', and the rest show their
// labels. A fresh over therefore reads "______".
std::string StripOf(ScriptedClient& client) {
  std::string strip;
  for (const BallStrip::Mark& mark : ManagerOf(client).links->strip->Marks()) {
    strip += mark.image == BallStrip::Image::Dot ? "." : mark.empty() ? "_" : mark.label;
  }
  return strip;
}

// One colour for each stroke drawn. Reading the wheel also checks that its lines are longer than
// 10, so a stroke drawn as a mere point fails in whichever test looks.
std::vector<Color> WagonWheelOf(ScriptedClient& client) {
  std::vector<Color> colours;
  SceneOf(client).ForEach<LineRenderer>([&colours](const LineRenderer& line) {
    colours.push_back(line.color);
    EXPECT_GT(glm::distance(line.points.at(0), line.points.at(1)), 10);
  });
  return colours;
}

// The same stroke under another number.
std::string StrokeNumbered(const std::string& hit, int count) {
  // The stroke's number is whatever stands before the first '_': "1_0_1" numbered 90 becomes
  // "90_0_1".
  return std::to_string(count) + hit.substr(hit.find('_'));
}

// The message with one value of its score record replaced.
std::string WithScoreValue(const std::string& message, ScoreRecord::Value value, int count) {
  std::size_t at = 0;
  // Fields are parted by '/' and the values within the score by '_'. If the score were field 1,
  // value 1 of "a/3_4_5/b" would be the 4, and a count of 9 would give "a/3_9_5/b".
  for (int field = 0; field < GameDataMessage::kScore; ++field) at = message.find('/', at) + 1;
  for (int before = 0; before < value; ++before) at = message.find('_', at) + 1;
  // The value ends at either separator, since the last one of the record is followed by '/'. Some
  // separator must follow, for substr throws when given npos.
  return message.substr(0, at) + std::to_string(count) + message.substr(message.find_first_of("_/", at));
}

void StartMatch(ScriptedClient& client, int overs, int target) {
  client.game.settings().SetInt("TotalOvers", overs);
  client.Connect();
  client.StartGame(target);
}

TEST(GameData, NumbersAndVectorsParseStrictly) {
  // Accepted: vectors with or without brackets, and a counter with spaces and a plus sign. 1E-50
  // is too small for a float and reads as 0 instead of being refused.
  const WireFields good("(1.0, 2.5, -3.0)/1,2.5,-3/ +7 /1E-50", '/');
  EXPECT_EQ(good.Vector(0), Vec3(1, 2.5f, -3));
  EXPECT_EQ(good.Vector(1), Vec3(1, 2.5f, -3));
  EXPECT_EQ(good.Counter(2), 7);
  EXPECT_EQ(good.Measure(3), 0);
  // There are four fields, 0 to 3, so asking for a fifth is an error like any other.
  EXPECT_THROW(good.Raw(4), MalformedField);
  // 1e39 does not fit a float. 3e38 does, just, and is refused all the same.
  for (const char* text : {"", "(1,2,3", "1,2", "1,NaN,3", "1,inf,3", "1,1e39,3", "1,3e38,3", "1,2x,3"}) {
    EXPECT_THROW(WireFields(text, '/').Vector(0), MalformedField) << text;
  }
  // 2147483648 is one more than the largest int.
  for (const char* text : {"", "-1", "1.5", "2147483648", "0x10"}) {
    EXPECT_THROW(WireFields(text, '/').Counter(0), MalformedField) << text;
  }
}

TEST(HeadsetMatch, TheOversReviewWeighsRunsAgainstWickets) {
  // A large enough score wins despite wickets, as 18 does with five down, and a small one loses
  // without any, as 11 does. In between the wickets decide: 14 runs win with one down, while with
  // two the over goes to nobody.
  EXPECT_EQ(BatsmanWonOver(18, 5), true);
  EXPECT_EQ(BatsmanWonOver(17, 3), false);
  EXPECT_EQ(BatsmanWonOver(14, 1), true);
  EXPECT_EQ(BatsmanWonOver(14, 2), std::nullopt);
  EXPECT_EQ(BatsmanWonOver(11, 0), false);
}

// The parameter is how the client sends: each message once, twice or with losses. The expected
// board is the same for all three.
class MirroredOver : public testing::TestWithParam<ScriptedClient::Sending> {};

TEST_P(MirroredOver, IsTheSameHoweverOftenEachMessageArrives) {
  ScriptedClient client(GetParam());
  StartMatch(client, 2, 20);
  const HeadsetPlayerList& bowlers = BowlersOf(client);
  // The runs are 1, 4, 1 for the wide and 6, which make 12 for one wicket. Seven deliveries but
  // six legal balls, so the over is complete.
  client.BowlAndReset("14w6W..");

  EXPECT_EQ(client.game.TextOf("TotalScore_"), "12-1");
  EXPECT_EQ(client.game.TextOf("BowlerScoreText_"), "1-12");
  EXPECT_EQ(client.game.TextOf("BowlerName_"), bowlers.back()->Name_);
  EXPECT_EQ(StripOf(client), "14Wd6W..");
  const auto& colours = ClientMirror::kLineRendererColors;
  // Three lines, for the 1, the 4 and the 6; the wide, the wicket and the dots draw none.
  EXPECT_THAT(WagonWheelOf(client), ElementsAre(colours[0], colours[3], colours[4]));

  // The last dot ball's timers must neither take the card away nor change the bowler again.
  client.EndOver();
  client.Tell(10);
  EXPECT_FALSE(SceneOf(client).Find("GameScene_"));
  EXPECT_EQ(client.game.TextOf("txtTotalScore"), "12/1");
  // Bowlers are taken from the back of the list, so the second over belongs to the last but one.
  EXPECT_EQ(client.game.TextOf("txtBowlerName"), bowlers[bowlers.size() - 2]->Name_);
  EXPECT_EQ(ManagerOf(client).CurrenBowlerData_->Name_, bowlers[bowlers.size() - 2]->Name_);
  EXPECT_EQ(StripOf(client), "______");

  client.Say("GamePaused");
  client.game.Step();
  EXPECT_EQ(client.game.TextOf("BelowMessageText_"), "GAME PAUSED");
  // 12 runs, the wide's included, off 6 balls make a strike rate of 200.
  EXPECT_EQ(client.game.TextOf("BoundariesText"), "Fours (1) | Six (1) SR. 200");
  EXPECT_EQ(client.game.TextOf("Bowler0RR"), "12.0");
  EXPECT_THAT(client.Hear(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Sent, MirroredOver,
                         testing::Values(ScriptedClient::Sending::Once, ScriptedClient::Sending::Twice,
                                         ScriptedClient::Sending::Lossy));

TEST(Mirror, ADotBallIsReplayedIfTheKeeperTookItAndElseApplauded) {
  ScriptedClient client;
  StartMatch(client, 1, 20);
  client.Bowl('.');
  EXPECT_TRUE(SceneOf(client).Find("ReplayBall(Clone)"));
  // Past the end of the replay, which must remove its ball and give the screen back to play.
  client.Tell(7.1f);
  EXPECT_TRUE(SceneOf(client).Find("PlayView"));
  EXPECT_FALSE(SceneOf(client).Find("ReplayBall(Clone)"));

  // Pausing must not take the strip back to its start.
  client.Say("GamePaused");
  client.Say("GameResume");
  ++client.state.resets;
  ++client.state.readied;
  client.Tell(1);
  // The dot is reported only a second after the ball was readied, before the keeper can have it,
  // so there is nothing to replay and the crowd is shown.
  ++client.state.dots;
  ++client.state.balls;
  client.Tell();
  EXPECT_TRUE(SceneOf(client).Find("CrowdView"));
  EXPECT_EQ(StripOf(client), "..____");
}

// The words of a row's showing marks, from the left.
std::string MarksOf(const Object& row) {
  // Each word is paired with its left edge, so sorting the pairs gives the order in which a viewer
  // reads them, whatever the order of the children.
  std::vector<std::pair<float, std::string>> marks;
  for (const Object* mark : row.children()) {
    if (!mark->active()) continue;
    // The word sits either on the mark itself or on its first child.
    const Text* text = mark->Get<Text>() ? mark->Get<Text>() : mark->children().front()->Get<Text>();
    EXPECT_EQ(text->color, ScreenEffects::kExtraMarkInk);
    marks.emplace_back(mark->Get<Widget>()->bounds().min.x, text->text);
  }
  std::ranges::sort(marks);
  std::string words;
  for (const auto& [x, word] : marks) words += (words.empty() ? "" : " ") + word;
  return words;
}

TEST(Mirror, AnExtraIsMarkedAfterItsBallOnTheOverlayAndTheScoreCard) {
  ScriptedClient client;
  StartMatch(client, 1, 20);
  ScreenEffects* effects = nullptr;
  SceneOf(client).ForEach<ScreenEffects>([&effects](ScreenEffects& each) { effects = &each; });
  const Object& overlay = *effects->links->ExtraBalls.front()->object().parent();
  const Object& score_card = *effects->links->ExtraBallsScoreCard.front()->object().parent();
  EXPECT_EQ(MarksOf(overlay), "");

  // The later ball is marked first, yet the row must read in the order of the balls.
  effects->ManageExtraBall(3, "Wd");
  effects->ManageExtraBall(0, "Nb");
  EXPECT_EQ(MarksOf(overlay), "Nb Wd");
  EXPECT_EQ(MarksOf(score_card), "Nb Wd");

  // Clears the overlay for the next over, while the score card keeps its marks.
  effects->SetExtrasFalse();
  EXPECT_EQ(MarksOf(overlay), "");
  EXPECT_EQ(MarksOf(score_card), "Nb Wd");
  for (const Ref<Picture>& disc : effects->links->ExtraBalls) {
    // The words are wiped as well as hidden, so a disc that is shown again cannot bring back an
    // old one.
    EXPECT_EQ(disc->object().children().front()->Get<Text>()->text, "");
  }

  // One extra more than there are marks goes without.
  for (int extra = 0; extra <= BallStrip::kExtraMarkers; ++extra)
    effects->ManageExtraBall(extra, fmt::format("{}", extra));
  EXPECT_EQ(MarksOf(overlay), "0 1 2 3 4");
}

// The card of the over's change follows an over's last ball when overs are left, and only then; the bowler stays, for
// the over card has already named the next one.
TEST(Mirror, TheOverlayFollowsAnOversLastBallWithItsChangeWhileOversAreLeft) {
  ScriptedClient client;
  StartMatch(client, 2, 20);
  client.Tell();
  ScreenEffects& effects = *SceneOf(client).Find<ScreenEffects>();
  GameManagerHTC& manager = ManagerOf(client);
  const std::shared_ptr<PlayerData_> bowler = manager.CurrenBowlerData_;
  TestGame& game = client.game;
  // Both helpers return conditions that StepUntil can call on each step. The name is captured by
  // value, and hidden keeps its own copy of the condition it negates.
  const auto showing = [&game](const char* name) { return [&game, name] { return game.engine().scene().Find(name); }; };
  const auto hidden = [&showing](const char* name) { return [shown = showing(name)] { return !shown(); }; };

  struct Case {
    const char* ball;
    int balls, overs;
    const char* word;
    bool changes_over;
  };
  // Six balls with no over and no balls with one over are the same moment, before and after the
  // count rolls over, and both must bring the card. The match has two overs, so with two bowled
  // none is left. A word that is not a ball's score brings no card even at six balls.
  const Case kCases[] = {
      {"the sixth", 6, 0, "0", true},
      {"after the over has changed", 0, 1, "0", true},
      {"the third", 3, 0, "0", false},
      {"after the last over", 0, 2, "0", false},
      {"the sixth, a wide", 6, 0, "Wide", false},
      {"the sixth, after its over", 6, 0, "Over", false},
  };
  for (const auto& [ball, balls, overs, word, changes_over] : kCases) {
    manager.CountBalls_ = balls;
    manager.CountOvers_ = overs;
    effects.CreateEffect(ScreenEffects::kDotBall, word);
    EXPECT_TRUE(game.StepUntil(showing("DotBallCard"), 1)) << ball;
    EXPECT_EQ(game.TextOf("txtThisOver"), "This Over") << ball;
    EXPECT_TRUE(game.StepUntil(hidden("DotBallCard"), 3)) << ball;
    // Where no card is due, this waits out the full 2.5 seconds to show that none comes.
    EXPECT_EQ(game.StepUntil(showing("OverChangeCard"), 2.5f), changes_over) << ball;
    // The effect must be over before the next case starts, or its cards would be taken for the new
    // ones.
    EXPECT_TRUE(game.StepUntil(hidden("screenEffect"), 4)) << ball;
    EXPECT_EQ(manager.CurrenBowlerData_, bowler) << ball;
  }

  // A card keeps its time though the next ball is readied under it.
  manager.CountBalls_ = 3;
  effects.CreateEffect(ScreenEffects::kDotBall, "0");
  ASSERT_TRUE(game.StepUntil(showing("DotBallCard"), 1));
  manager.ReadyButton(0);
  game.Wait(effects.effectTime / 2);
  EXPECT_TRUE(showing("DotBallCard")());
  EXPECT_TRUE(game.StepUntil(hidden("DotBallCard"), effects.effectTime));
}

TEST(Mirror, ASixThatArrivesWithTheOverChangeIsCountedButStaysOutOfTheNewOver) {
  ScriptedClient client;
  StartMatch(client, 2, 20);
  client.state.runs = 6;
  client.state.sixes = 1;
  // The six and the over's end reach the mirror together, so it has no moment in which to show the
  // six on the old strip.
  client.EndOver();
  client.Tell(0.5f);
  EXPECT_EQ(ManagerOf(client).ScorePlayer1_, 6);
  EXPECT_EQ(StripOf(client), "______");
}

TEST(Mirror, EachWayOfEndingShowsOneResultAndReturnsToThePlayItem) {
  ScriptedClient client;
  StartMatch(client, 1, 5);
  const std::size_t bowlers = BowlersOf(client).size();
  int games = 0;
  // Sees one result through: waits for it, checks that pausing does not disturb it, lets the
  // mirror return to the menu and starts the next game with the given target. It counts the games
  // as it goes, so the calls must follow the order of play.
  const auto expect_result = [&](const char* result, int next_target) {
    client.Tell(4);
    // Another ball readied after the end must not replace the result.
    ++client.state.readied;
    client.Tell(9);
    // Pauses after the result are ignored: the link stays live behind it.
    client.Say("GamePaused");
    const LinkStatus& link = SceneOf(client).Find<MainMenuManager>()->links->status;
    EXPECT_TRUE(SceneOf(client).Find<UdpReceiverServer>()->isPause_);
    EXPECT_TRUE(link.light_is_green());
    EXPECT_EQ(link.OculusConnectionText_->text, "Connected");
    EXPECT_EQ(client.game.TextOf("Ping Text"), "0ms");
    client.Say("GameResume");
    EXPECT_EQ(client.game.TextOf("BelowMessageText_"), result);
    EXPECT_TRUE(SceneOf(client).Find("ResultView"));
    client.Tell(15);
    // The game's number goes up by one each time. It is raised here, so the check after StartGame
    // adds 1 to it: after the first result the menu sends 1 and the new game answers to 2.
    EXPECT_THAT(client.Hear(), testing::Contains(fmt::format("MD/1/5/1/Easy/1/1/{}/1", ++games)));
    client.StartGame(next_target);
    EXPECT_THAT(client.Hear(), testing::Contains(fmt::format("GPD/{0}/{0}", games + 1)));
    // A new game must replace the list of bowlers and not add to it.
    EXPECT_EQ(BowlersOf(client).size(), bowlers);
  };
  client.BowlAndReset("6W....");
  client.EndOver();
  // The target of 5 is passed by the six, and one of ten wickets has fallen, so 9 are left.
  expect_result("Australia Won by 9 Wickets", 7);

  // With nine down the next wicket is the tenth and ends the innings at 0. The margin is the whole
  // target, 7.
  client.state.wickets = 9;
  client.BowlAndReset("W");
  expect_result("India Won by 7 Runs", 0);

  client.EndOver();
  // A target of 0 and no runs leave the sides level.
  expect_result("MATCH TIED!!", 0);

  client.Tap({Key::Escape});
  // Leaving with Escape counts as a game too, the fourth.
  EXPECT_THAT(client.Hear(), testing::Contains("MD/1/5/1/Easy/1/1/4/1"));
}

TEST(Mirror, TheMenuTakesBackTheSettingsMessageThatItSends) {
  ScriptedClient client;
  client.Connect();
  SceneOf(client).Find<MirrorSettings>()->UpdateMainMenuData("MD/5/1/3/Expert/0/2/0/1");
  EXPECT_THAT(client.Hear(), testing::Contains("MD/5/1/3/Expert/0/2/0/1"));
  EXPECT_EQ(client.game.TextOf("ModeTxt"), "PRO");
}

TEST(MirrorMenu, OkWithNoClientHintsWhileTheLinkRunsUnlessTheSceneSaysNotAndBackKeepsTheTrailerGoing) {
  ScriptedClient client;
  TestGame& game = client.game;
  MainMenuManager& menu = *SceneOf(client).Find<MainMenuManager>();
  menu.SelectMenuButton(MainMenuManager::kClientGame);
  menu.StartQuestGamePlay();
  // Until the link is started the failure is told on the panel alone, and the help text stays
  // empty.
  EXPECT_EQ(menu.links->OculusNotConnect->text, "OCULUS NOT CONNECTED");
  EXPECT_TRUE(menu.links->HelpText_->text.empty());

  menu.SelectMenuButton(MainMenuManager::kMyTeam);
  client.StartLink();
  const VideoPlayer& trailer = *SceneOf(client).Find<VideoPlayer>();
  ASSERT_TRUE(trailer.playing());

  client.Tap({Key::Return});
  EXPECT_EQ(game.TextOf("OculusNotConnect"), "OCULUS NOT CONNECTED");
  EXPECT_EQ(game.TextOf("HelpText_"), "OCULUS NOT CONNECTED");
  game.Wait(3.1f);
  // TextOf has no value here, which means that the hint is no longer on show, 3.1 seconds after it
  // came up.
  EXPECT_FALSE(game.TextOf("HelpText_"));
  // On this leaderboard the panel's message still appears but the hint does not.
  menu.IndexOfLeaderBoard_ = MainMenuManager::kHintlessLeaderBoard;
  client.Tap({Key::Return});
  EXPECT_EQ(game.TextOf("OculusNotConnect"), "OCULUS NOT CONNECTED");
  EXPECT_FALSE(game.TextOf("HelpText_"));

  client.Tap({Key::Right, Key::Return});
  EXPECT_EQ(menu.IndexOfMMSelectedButton_, MainMenuManager::kQuickGame);
  EXPECT_TRUE(menu.links->MobileSelectionPanel->shown());
  EXPECT_FALSE(menu.links->QuestPanelSelection->shown());
  // Going back from one panel to another must not stop the trailer.
  EXPECT_TRUE(trailer.playing());
}

// A number beyond the tabs picks no label, and leaves the panes as they were.
TEST(MirrorMenu, TheLeaderboardsTabsSwitchItsPanes) {
  ScriptedClient client;
  TestGame& game = client.game;
  MirrorPanels& panels = *SceneOf(client).Find<MirrorPanels>();
  // The first value is the ordinary panes, the second the settings panel. One is shown at a time,
  // so a right answer has exactly one true.
  const auto panes = [&game] {
    return std::pair(game.engine().scene().Find("Panes") != nullptr,
                     game.engine().scene().Find("setingPanel_") != nullptr);
  };
  const auto bold = [&panels] {
    std::vector<bool> bold;
    for (const Ref<Text>& label : panels.links->LeaderBoardUpperBarTexts_)
      bold.push_back(label->weight == FontWeight::Bold);
    return bold;
  };
  game.Press("ShowLeaderBoard");
  EXPECT_EQ(panes(), std::pair(true, false));
  game.Press("LeaderBoardMenuSelection4");
  EXPECT_EQ(panes(), std::pair(false, true));
  EXPECT_THAT(bold(), ElementsAre(false, false, false, false, true));
  for (const int beyond : {5, -1}) {
    panels.LeaderBoardMenuSelection(beyond);
    EXPECT_EQ(panes(), std::pair(false, true)) << beyond;
    EXPECT_THAT(bold(), testing::Each(false)) << beyond;
  }
  game.Press("LeaderBoardMenuSelection2");
  EXPECT_EQ(panes(), std::pair(true, false));

  // The board opens again on the tab that it was left on; the first tab lights the settings icon.
  game.Press("LeaderBoardMenuSelection4");
  game.Press("HideLeaderBoard");
  game.Press("ShowLeaderBoard");
  EXPECT_EQ(panes(), std::pair(false, true));
  EXPECT_NE(panels.links->SettingIcon_->color, kWhite);
  game.Press("LeaderBoardMenuSelection0");
  EXPECT_EQ(panes(), std::pair(true, false));
  EXPECT_EQ(panels.links->SettingIcon_->color, kWhite);
}

// Each message's count, and what the counter makes of it: '+' taken and grown, '=' taken without growing, 'x' refused.
TEST(GameData, ACounterFollowsItsStreamButNotALoneJump) {
  struct Case {
    const char* stream;
    int step, most;
    std::vector<std::pair<int, char>> messages;
  };
  // A rise of at most the step is taken at once. A larger one, or a fall, is refused but
  // remembered, and the next message settles it by repeating the count or moving on from it by no
  // more than the step. With a step of 7, 9 is refused; 16 then follows it by 7 and is taken,
  // while 17 is 8 away and has to be repeated. A count past the bound is refused however often it
  // comes.
  const Case kCases[] = {
      {"within a step", 1, INT_MAX, {{0, '='}, {1, '+'}, {1, '='}, {2, '+'}}},
      {"within a step of seven", 7, INT_MAX, {{7, '+'}, {14, '+'}}},
      {"past a step", 1, INT_MAX, {{1, '+'}, {3, 'x'}, {2, '+'}}},
      {"past a step of seven", 7, INT_MAX, {{8, 'x'}, {7, '+'}}},
      {"kept after a jump", 1, INT_MAX, {{1, '+'}, {3, 'x'}, {3, '+'}, {3, '='}, {4, '+'}}},
      {"moving on from a jump by a step", 7, INT_MAX, {{9, 'x'}, {16, '+'}, {16, '='}}},
      {"moving on from a jump by more", 7, INT_MAX, {{9, 'x'}, {17, 'x'}, {17, '+'}}},
      {"kept below", 1, INT_MAX, {{1, '+'}, {2, '+'}, {3, '+'}, {1, 'x'}, {1, '='}, {2, '+'}}},
      {"a lone jump up between honest ones", 1, INT_MAX, {{1, '+'}, {90, 'x'}, {1, '='}, {2, '+'}}},
      {"a lone jump down between honest ones", 1, INT_MAX, {{1, '+'}, {2, '+'}, {0, 'x'}, {2, '='}, {3, '+'}}},
      {"at its bound", 1, 10, {{1, '+'}, {10, 'x'}, {10, '+'}}},
      {"past its bound, however kept", 1, 10, {{1, '+'}, {11, 'x'}, {11, 'x'}, {2, '+'}}},
      {"the largest count, kept", 7, INT_MAX, {{INT_MAX, 'x'}, {INT_MAX, '+'}, {0, 'x'}, {0, '='}}},
  };
  for (const auto& [stream, step, most, messages] : kCases) {
    StreamedCounter counter(step);
    int taken = 0;
    for (const auto& [received, outcome] : messages) {
      const bool admitted = counter.Admits(received, most);
      EXPECT_EQ(admitted, outcome != 'x') << stream << ": " << received;
      if (admitted) {
        // Take is called only after Admits has agreed, and returns whether the count grew. That is
        // what lets an event act once: a repeat or a fall is taken but returns false.
        EXPECT_EQ(counter.Take(), outcome == '+') << stream << ": " << received;
        taken = received;
      }
      // A refused count must leave the value at the last one taken.
      EXPECT_EQ(counter.value(), taken) << stream << ": " << received;
    }
  }
}

// The client's wide rules are its own: an over may run on for as long as its wides do.
TEST(Mirror, FollowsAClientThatBowlsMoreWidesThanAnyGuessedBound) {
  ScriptedClient client;
  StartMatch(client, 5, 300);
  // Each wide goes out in a message of its own, so the counts rise by one at a time and none looks
  // like a jump.
  for (int wide = 0; wide < 66; ++wide) {
    ++client.state.runs;
    ++client.state.wides;
    client.Tell();
  }
  EXPECT_EQ(client.game.TextOf("TotalScore_"), "66-0");
  client.BowlAndReset("41");
  // 66 wides and the 4 and 1 make 71, and only the last two balls count toward the over.
  EXPECT_EQ(client.game.TextOf("TotalScore_"), "71-0");
  EXPECT_EQ(client.game.TextOf("TotalOversText"), "0.2 OVERS");
  // The strip has markers for five extras.
  EXPECT_EQ(StripOf(client), "WdWdWdWdWd41____");
}

// Between honest messages, one that no delivery leads to changes nothing, however far it jumps, and the honest
// message after it is taken. So a lone datagram can neither forge an event nor stop the board.
TEST(Mirror, ALoneForgedMessageChangesNothingAndTheBoardFollowsOn) {
  ScriptedClient client;
  StartMatch(client, 2, 300);
  client.BowlAndReset("14");
  const auto shown = [&client] {
    // Everything a forged message could change, taken as one value to compare before and after.
    // The size of the wagon wheel is element 5, which the loop below reads by that index.
    return std::tuple(client.game.TextOf("TotalScore_"), client.game.TextOf("TotalOversText"),
                      client.game.TextOf("BowlerScoreText_"), client.game.TextOf("BowlerName_"), StripOf(client),
                      WagonWheelOf(client).size(), SceneOf(client).Find("Ball Played(Clone)") != nullptr);
  };
  EXPECT_EQ(shown(), std::tuple("5-0", "0.2 OVERS", "0-5", BowlersOf(client).back()->Name_, "14____", 2u, false));
  using Forge = std::function<std::string(ClientState)>;
  const auto changed = [](std::function<void(ClientState&)> change) -> Forge {
    // The state is taken by value, so a forgery alters its own copy and the honest client's
    // counters stay as they are.
    return [change](ClientState state) {
      change(state);
      return state.Message();
    };
  };
  const auto strokes = [&changed](int count) {
    return changed([count](ClientState& state) { state.hit = StrokeNumbered(state.hit, count); });
  };
  // A pointer to the member picks the counter, so one helper serves them all.
  const auto set = [&changed](int ClientState::*counter, int value) {
    return changed([counter, value](ClientState& state) { state.*counter = value; });
  };
  const auto add = [&changed](int ClientState::*counter, int more) {
    return changed([counter, more](ClientState& state) { state.*counter += more; });
  };
  // The dismissals and the over changes, which the scripted client ties to the wickets and the overs.
  const auto score_value = [](ScoreRecord::Value value, int count) -> Forge {
    return [value, count](ClientState state) { return WithScoreValue(state.Message(), value, count); };
  };
  // One delivery raises each of these by 1 at most, so both 90 and two more are out of reach. Runs
  // and wides are left out because they can rise by more.
  const std::pair<const char*, int ClientState::*> kOnceADelivery[] = {
      {"wickets", &ClientState::wickets}, {"fours", &ClientState::fours},    {"sixes", &ClientState::sixes},
      {"overs", &ClientState::overs},     {"dot balls", &ClientState::dots}, {"singles", &ClientState::singles},
      {"twos", &ClientState::twos},       {"threes", &ClientState::threes},  {"balls readied", &ClientState::readied},
      {"resets", &ClientState::resets},
  };
  // A forged count is sent once; one that no honest client reaches is sent twice, as if the stream kept it. Each forged
  // message also hits the six that the next honest one does, which must not count once a counter before or beside it
  // is refused; the dismissals and over changes come after it, so theirs carries none.
  struct Forgery {
    std::string name;
    Forge make;
    int times = 1;
    bool after_the_six = false;
  };
  std::vector<Forgery> forgeries = {
      {"600 runs", set(&ClientState::runs, 600)},
      {"eight runs more", add(&ClientState::runs, 8)},
      {"two billion runs", set(&ClientState::runs, 2'000'000'000)},
      {"fewer runs", set(&ClientState::runs, 0)},
      {"60 wides", set(&ClientState::wides, 60)},
      {"90 strokes", strokes(90)},
      {"fewer strokes", strokes(0)},
      {"fewer singles", set(&ClientState::singles, 0)},
      {"fewer balls readied", set(&ClientState::readied, 0)},
      {"fewer resets", set(&ClientState::resets, 0)},
      {"three bowled", score_value(ScoreRecord::kBowled, 3), 1, true},
      {"two caught by the bowler", score_value(ScoreRecord::kBowlerCatches, 2), 1, true},
      {"90 caught by a fielder", score_value(ScoreRecord::kFielderCatches, 90), 1, true},
      {"two overs changed", score_value(ScoreRecord::kOversChanged, 2), 1, true},
      {"11 bowled, kept", score_value(ScoreRecord::kBowled, 11), 2, true},
      {"a third over changed of two, kept", score_value(ScoreRecord::kOversChanged, 3), 2, true},
      {"11 wickets, kept", set(&ClientState::wickets, 11), 2},
      {"a seventh ball in the over, kept", set(&ClientState::balls, 7), 2},
      {"a third over of two, kept", set(&ClientState::overs, 3), 2},
      {"a ball after the last over, kept", changed([](ClientState& state) {
         state.overs = 2;
         state.balls = 1;
       }),
       2},
  };
  for (const auto& [name, counter] : kOnceADelivery) {
    forgeries.push_back({fmt::format("90 {}", name), set(counter, 90)});
    forgeries.push_back({fmt::format("two {} more", name), add(counter, 2)});
  }

  for (const auto& [forgery, make, times, after_the_six] : forgeries) {
    const auto before = shown();
    ClientState six = client.state;
    six.runs += 6;
    ++six.sixes;
    // Without the six when after_the_six is set, since the refused value would come too late in
    // the message to hold it back.
    for (int time = 0; time < times; ++time) client.Say(make(after_the_six ? client.state : six));
    // Gives anything that acts with a delay time to show itself.
    client.game.Wait(1);
    EXPECT_EQ(shown(), before) << forgery;

    // The client says once that it hit the six.
    client.state = six;
    client.Say(client.state.Message());
    EXPECT_EQ(client.game.TextOf("TotalScore_"), fmt::format("{}-0", client.state.runs)) << forgery;
    // Exactly one more line: none would mean that the honest six was lost, and two that the forged
    // one had counted.
    EXPECT_EQ(WagonWheelOf(client).size(), std::get<5>(before) + 1) << forgery;
    client.game.Wait(1);
  }
}

// The client may have sent the event's first message into a loss: the value it then keeps acts once, as a grown counter
// does. And the client's word stands when it takes a count back: the count goes down, acting on nothing.
TEST(Mirror, AJumpThatTheStreamKeepsActsOnceAndACountKeptBelowIsTakenDown) {
  using Shown = std::tuple<std::string, std::string, int>;  // The score, the bowler's figures and the wagon wheel.
  struct Message {
    int runs, fours;
    Shown heard_once, kept;
  };
  ScriptedClient client;
  StartMatch(client, 2, 300);
  const auto shown = [&client] {
    int lines = 0;
    SceneOf(client).ForEach<LineRenderer>([&lines](const LineRenderer&) { ++lines; });
    return Shown(client.game.TextOf("TotalScore_").value_or(""), client.game.TextOf("BowlerScoreText_").value_or(""),
                 lines);
  };
  for (const Message& message :
       {Message{8, 2, {"0-0", "0-0", 0}, {"8-0", "0-4", 1}}, Message{12, 3, {"12-0", "0-8", 2}, {"12-0", "0-8", 2}},
        Message{4, 1, {"12-0", "0-8", 2}, {"4-0", "0-8", 2}}, Message{8, 2, {"8-0", "0-12", 3}, {"8-0", "0-12", 3}}}) {
    client.state.runs = message.runs;
    client.state.fours = message.fours;
    // Say sends the message once; the Tell below repeats the same counts, which makes them kept.
    client.Say(client.state.Message());
    EXPECT_EQ(shown(), message.heard_once) << message.runs << " runs, heard once";
    client.Tell();
    EXPECT_EQ(shown(), message.kept) << message.runs << " runs, kept";
  }
}

// How the client words a dismissal or a speed is its own affair.
TEST(Mirror, GameDataHoldingTheWordsOfARequestLeavesTheMatchGoing) {
  ScriptedClient client;
  StartMatch(client, 2, 20);
  // Goes empty if its object is destroyed, so it shows whether the match was torn down and begun
  // again.
  const Ref<Object> manager = SceneOf(client).Find("GameManager");
  // Holds both SC and Successfull, which the client sends when it shakes hands.
  client.state.how_out = "SCooped Successfull";
  client.BowlAndReset("W4");
  EXPECT_TRUE(manager);
  EXPECT_EQ(client.game.TextOf("TotalScore_"), "4-1");
  EXPECT_THAT(client.Hear(), testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each("GPD/1/1")));
}

TEST(Mirror, ADamagedStrokeIsLostAndTheNextIsPlayed) {
  ScriptedClient client;
  StartMatch(client, 2, 20);
  ++client.state.readied;
  client.Tell(4.2f);
  client.state.hit = "1_0_1_6.8_0_0_-1_90_x_0_30";
  client.Tell();
  // The damaged field is mended but the number is still 1, and that stroke was used up by the
  // damaged message.
  client.state.hit = "1_0_1_6.8_0_0_-1_90_0_0_30";
  client.Tell();
  EXPECT_FALSE(SceneOf(client).Find("Ball Played(Clone)"));
  // A new number makes the same stroke a new one, which is played.
  client.state.hit.front() = '2';
  client.Tell();
  EXPECT_TRUE(SceneOf(client).Find("Ball Played(Clone)"));
}

TEST(Mirror, SurvivesDamagedMessagesAndAFlood) {
  ScriptedClient client;
  StartMatch(client, 5, 20);
  client.state.hit = "1_0_1_7_0_0_0_90_0_0_20";
  const std::string good = client.state.Message();
  // Cuts the message at each length from empty to one character short.
  for (std::size_t length = 0; length < good.size(); ++length) client.Say(good.substr(0, length));
  for (const char* nonsense : {"NaN", "-Infinity", "1e30", "-3", "99999999999", "\xff<b>"}) {
    for (std::size_t at = 0; at < good.size(); ++at) {
      // Puts the nonsense in place of one '0' at a time, working on a copy so that the other
      // fields stay good.
      if (good[at] == '0') client.Say(std::string(good).replace(at, 1, nonsense));
    }
  }
  EXPECT_EQ(client.game.TextOf("TotalScore_"), "0-0");

  UdpPeer stranger(3, kServerPort);
  // Half of the flood comes from the client's own address, so refusing strangers is not enough to
  // cope with it.
  for (int i = 0; i < 2000; ++i) (i % 2 ? stranger : client.peer).Send(std::string(1000, 'G'));
  // More frames than the queue has places, so even at one message a frame the flood is used up
  // before the honest one is sent.
  client.game.Step(UdpListener::kQueueLength + 10);
  client.state.balls = 3;
  client.state.runs = 4;
  client.Tell();
  EXPECT_EQ(client.game.TextOf("TotalScore_"), "4-0");
  EXPECT_EQ(client.game.TextOf("TotalOversText"), "0.3 OVERS");
}

TEST(Mirror, ShakesHandsAndFollowsEveryScoreWhileAStrangerFloodsIt) {
  ScriptedClient client;
  UdpPeer stranger(3, kServerPort);
  const auto flooded_frames = [&](int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      for (const char* noise : {"Successfull", "Disconnect", "GamePaused", "\xff"}) stranger.Send(noise);
      // A well-formed score from the wrong sender: if it were followed, the board would show 99.
      stranger.Send(ClientState{.started = true, .runs = 99}.Message());
      client.game.Step();
    }
  };
  client.StartLink();
  client.peer.Send("SC");
  // The flood goes on through both halves of the handshake, so neither the request nor its
  // confirmation gets a quiet frame.
  flooded_frames(30);
  EXPECT_THAT(client.Hear(0.4f), testing::Contains("Success"));
  client.peer.Send("Successfull");
  flooded_frames(30);
  EXPECT_EQ(client.game.TextOf("OculusConnectionText_"), "Connected");

  client.StartGame(99);
  for (client.state.runs = 1; client.state.runs <= 40; ++client.state.runs) {
    client.peer.Send(client.state.Message());
    flooded_frames(1);
    // Each score must show after a single frame, so the client's message may not wait behind the
    // stranger's five.
    ASSERT_EQ(client.game.TextOf("TotalScore_"), fmt::format("{}-0", client.state.runs));
  }
}

}  // namespace
}  // namespace wickora
