/*
 * Runs the online panel and the HTTPS client against a local server, with UDP peers on loopback
 * addresses. Results come from the token peer by UDP, are shown in the panel and go on to the
 * server, whose list of requests is what most checks read. The game moves when it is stepped while
 * the sockets run in real time, so the waits poll a condition and step the game between looks.
 * Fixed pauses stand where the point is that nothing more arrives, as there is then no event to
 * wait for.
 */
#include <gmock/gmock.h>

#include <map>
#include <regex>

#include "frontend/online/json_help.h"
#include "frontend/online/user_login.h"
#include "platform/net/https.h"
#include "platform/ui/widget.h"
#include "support/https_server.h"
#include "support/loopback.h"
#include "support/test_game.h"

namespace wickora {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::MatchesRegex;

// The network runs on the real clock, however fast the game does.
bool Eventually(const std::function<bool()>& holds) {
  // Waits for up to about 20 seconds, 4000 sleeps of 5 ms. The condition is asked once more after
  // it first holds, so it has to stay true and may not use up what it looks at.
  for (int i = 0; i < 4000 && !holds(); ++i) std::this_thread::sleep_for(5ms);
  return holds();
}

std::string Ranking(int rows) {
  std::vector<std::string> entries;
  for (int i = 0; i < rows; ++i) {
    // The score falls by one per row. The rank is a bare "#", so the number in the "#1" that the
    // panel shows comes from the row's place.
    entries.push_back(fmt::format(R"({{"rank":"#","name":"Player {}","score":"{}","wickets":"3"}})", i, 200 - i));
  }
  return fmt::format("[{}]", fmt::join(entries, ","));
}

class OnlineTest : public testing::Test {
 protected:
  Options OptionsForServer() const {
    // The game sits at loopback address 1 and its token peer at 2, which also hears the
    // broadcasts. The ca_file lets the client accept the certificate of the local server.
    return {.scene = "GamePlay",
            .config = {.address = LoopbackAddress(1),
                       .broadcast = LoopbackAddress(2),
                       .leaderboard_url = server_.url(),
                       .database_url = server_.url(),
                       .token_peer = LoopbackAddress(2),
                       .ca_file = server_.certificate_file()}};
  }
  void OpenPanel() {
    game_.Step(5);
    game_.Press("Online");
  }
  bool GameSees(const std::function<bool()>& holds) {
    // Each look comes after a step, so that what the network has brought can reach the game first.
    return Eventually([&] { return game_.Step(), holds(); });
  }
  // How many times the database was sent each result.
  std::map<std::string, int> Posted() const {
    std::map<std::string, int> posted;
    for (const std::string& request : server_.requests()) {
      // The token is the text between its opening quote and the next one. Requests without it,
      // such as the ranking's GET, are passed over.
      if (const std::size_t token = request.find(R"("TokenID":")");
          request.starts_with("POST") && token != std::string::npos) {
        const std::size_t start = token + std::strlen(R"("TokenID":")");
        ++posted[request.substr(start, request.find('"', start) - start)];
      }
    }
    return posted;
  }
  long RowsDrawn() {
    const auto& rows = game_.engine().scene().Find<CricUserLogin>()->links->g_leaderboard_holder_vertical;
    return std::ranges::count(rows->object().children(), "RankingRow", &Object::name);
  }

  // Has to stand before game_, whose options take the server's address and certificate, and so it
  // also outlives the game.
  HttpsServer server_;
  TestGame game_{OptionsForServer()};
};

TEST_F(OnlineTest, ARankingDrawsTwentyRowsWhichNoBadReplyDisturbs) {
  server_.Answer(Ranking(25));
  OpenPanel();
  ASSERT_TRUE(GameSees([&] { return RowsDrawn() == 20; }));
  EXPECT_EQ(game_.TextOf("RankingRowRANK"), "#1");
  EXPECT_EQ(game_.TextOf("RankingRowWICKETS"), " - 3");

  // A page that is no JSON, a list with text after its end, and a row that lacks its fields: each
  // must leave the twenty rows as they are.
  for (const std::string& bad :
       {std::string("<html>"), Ranking(2) + R"(, "array": [])", std::string(R"([{"rank":1}])")}) {
    // A refused reply changes nothing on the screen, so the test waits until the server has been
    // asked again, then gives the reply time to arrive and the game two steps to read it.
    const std::size_t asked = server_.requests().size();
    server_.Answer(bad);
    game_.Press("CallleaderBoard");
    ASSERT_TRUE(GameSees([&] { return server_.requests().size() > asked; }));
    std::this_thread::sleep_for(50ms);
    game_.Step(2);
    EXPECT_EQ(RowsDrawn(), 20) << bad;
  }

  server_.Answer(Ranking(3));
  game_.Press("CallleaderBoard");
  // A good reply still gets through after the bad ones, and the old rows go when fewer come.
  EXPECT_TRUE(GameSees([&] { return RowsDrawn() == 3; }));
}

TEST_F(OnlineTest, OnlyTheTokenPeersTimedResultIsPostedWithItsStamps) {
  // The stranger uses the same port as the peer, so the two can be told apart by address alone.
  UdpPeer ears(2, 9000), peer(2, 2222), stranger(3, 2222);
  OpenPanel();
  game_.Press("SendCredentialsPlay");
  game_.Press("SendCredentialsStop");
  EXPECT_EQ(ears.Received().at(0), R"({"TokenID":"","GameStatus":"Play","PlayerName":""})");

  stranger.Send(R"({"TokenID":"stranger","GameTime":9})");
  peer.Send(R"({"TokenID":"endless","GameTime":1e99})");
  // 0.004 rounds to a time of 0: the result is shown but, as the list of requests below proves,
  // not posted.
  peer.Send(R"({"TokenID":"untimed","GameTime":0.004,"Score":7})");
  game_.TapKey(Key::R);
  game_.Step(5);
  EXPECT_EQ(game_.TextOf("outPutText_"), "GameData=untimed,GameTime=0,GameScore=7");

  peer.Send(R"({"TokenID":"t1","GameTime":12.347,"Score":42,"City":"Pune","Smuggled":true})");
  // The first request is the ranking, asked for when the panel opened, and the second is the post.
  ASSERT_TRUE(GameSees([&] { return server_.requests().size() >= 2; }));
  const std::string stamp = "[0-3][0-9]/[01][0-9]/[0-9]{4} [0-9:]{8}";
  // The time is rounded to 12.35, fields that were not sent are filled with empty text, 0 or
  // false, and the unknown "Smuggled" is left out.
  EXPECT_THAT(server_.requests(),
              testing::UnorderedElementsAre(
                  "GET /wickora/leader_board_all.php",
                  MatchesRegex(R"(POST /CricketData/\.json \{"TokenID":"t1","GameTime":12\.35,"Score":42,"Wickets":0,)"
                               R"("PlayerName":"","Country":"","City":"Pune","Location":"","StartTime":")" +
                               stamp + R"(","EndTime":")" + stamp + R"(","IsAdmin":false\})")));
}

TEST_F(OnlineTest, EveryResultOfThePeerIsPostedOnceThroughAStrangersFlood) {
  UdpPeer peer(2, 2222), stranger(3, 2222);
  OpenPanel();
  const auto posts = [&] {
    return std::ranges::count_if(server_.requests(),
                                 [](const std::string& request) { return request.starts_with("POST"); });
  };
  constexpr int kResults = 40, kResultsInFlight = 10;
  for (int result = 0; result < kResults; ++result) {
    for (int noise = 0; noise < 4; ++noise) stranger.Send(R"({"TokenID":"stranger","GameTime":9})");
    stranger.Send("{\xff");
    peer.Send(fmt::format(R"({{"TokenID":"t{}","GameTime":1}})", result));
    game_.Step();
    // Now and then the database catches up, as the game goes on.
    if (result % kResultsInFlight == kResultsInFlight - 1) {
      // Waiting after every tenth result keeps at most ten on their way. At result 9 the loop goes
      // on once ten posts have arrived.
      ASSERT_TRUE(GameSees([&] { return posts() > result; }));
    }
  }
  for (int result = 0; result < kResults; ++result) {
    const auto is_that_result = [&](const std::string& request) {
      // The closing quote and comma are part of the search, so t1 does not also match t10.
      return request.find(fmt::format(R"("TokenID":"t{}",)", result)) != std::string::npos;
    };
    EXPECT_EQ(std::ranges::count_if(server_.requests(), is_that_result), 1) << result;
  }
  // The total shows that nothing of the stranger's was posted.
  EXPECT_EQ(posts(), kResults);
}

// Each post starts once the one before it has reached the database, so that the results land in the order they came:
// while the database holds those under way, they have arrived in order, and the rest wait to follow them.
TEST_F(OnlineTest, ResultsWaitForASlowDatabaseAndLandInTheOrderTheyCame) {
  UdpPeer peer(2, 2222);
  OpenPanel();
  // The panel's ranking is answered at once.
  ASSERT_TRUE(GameSees([&] { return server_.requests().size() == 1; }));
  // Comes after the ranking has its answer; otherwise that request would hold one of the places
  // meant for posts.
  server_.FallSilent();
  constexpr int kResults = 40;
  std::vector<std::string> sent;
  for (int result = 1; result <= kResults; ++result) {
    sent.push_back(fmt::format("t{}", result));
    peer.Send(fmt::format(R"({{"TokenID":"{}","GameTime":1}})", sent.back()));
    const std::string shown = fmt::format("GameData={},GameTime=1,GameScore=0", sent.back());
    // UDP does not promise to keep order, so each result has to be shown before the next is sent.
    ASSERT_TRUE(GameSees([&] { return game_.TextOf("outPutText_") == shown; }));
  }
  const auto posted = [&] {
    std::vector<std::string> tokens;
    for (const std::string& request : server_.requests()) {
      if (const std::size_t token = request.find(R"("TokenID":")");
          request.starts_with("POST") && token != std::string::npos) {
        const std::size_t start = token + std::strlen(R"("TokenID":")");
        tokens.push_back(request.substr(start, request.find('"', start) - start));
      }
    }
    return tokens;
  };
  const std::vector held(sent.begin(), sent.begin() + Https::kMostUnderWay);
  ASSERT_TRUE(GameSees([&] { return posted().size() >= Https::kMostUnderWay; }));
  // Time for a post beyond the limit to show itself, if one were started.
  std::this_thread::sleep_for(200ms);
  game_.Step(5);
  EXPECT_EQ(posted(), held);

  // The server answers again, which frees the places and lets the waiting results follow.
  server_.Answer("");
  ASSERT_TRUE(GameSees([&] { return std::ssize(posted()) >= kResults; }));
  std::this_thread::sleep_for(100ms);
  game_.Step(5);
  EXPECT_EQ(posted(), sent);
}

// The peer sends two results a frame, which is faster than the link takes them.
void SendTwoAFrame(TestGame& game, UdpPeer& peer, int results) {
  for (int result = 0; result < results; ++result) {
    peer.Send(fmt::format(R"({{"TokenID":"t{}","GameTime":1}})", result));
    // The step falls after every odd result, so an even number of results ends with a step.
    if (result % 2 == 1) game.Step();
  }
}

TEST_F(OnlineTest, ABurstOfResultsWaitsUntilEachIsPostedOnce) {
  UdpPeer peer(2, 2222);
  OpenPanel();
  constexpr int kResults = 300;
  SendTwoAFrame(game_, peer, kResults);
  // Posted has one entry per token, so its size counts different results, and a repeat shows in
  // the counts checked after the pause.
  ASSERT_TRUE(GameSees([&] { return std::ssize(Posted()) == kResults; })) << std::ssize(Posted()) << " posted";
  std::this_thread::sleep_for(100ms);
  for (const auto& [token, times] : Posted()) EXPECT_EQ(times, 1) << token;
}

TEST(OnlineLogTest, EveryResultThatIsNeitherPostedNorKeptIsNamedOrCountedInTheLog) {
  UdpPeer peer(2, 2222);
  // Nothing listens at the database's address, so every post fails.
  TestGame game({.scene = "GamePlay",
                 .config = {.address = LoopbackAddress(1),
                            .broadcast = LoopbackAddress(2),
                            .database_url = fmt::format("https://{}:9", LoopbackAddress(4)),
                            .token_peer = LoopbackAddress(2)}});
  game.Step(5);
  // Enough that more of them wait than may.
  constexpr int kResults = 2 * (Https::kMostWaiting + 80);
  testing::internal::CaptureStderr();
  SendTwoAFrame(game, peer, kResults);
  std::map<std::string, int> named;
  int counted = 0;
  // Lines are written whole, so each stretch of the log holds whole lines.
  const auto tally = [&] {
    const std::string log = testing::internal::GetCapturedStderr();
    // Taking the captured text ends the capture, so a new one starts at once. The tallies live
    // outside the lambda and add up from one look to the next.
    testing::internal::CaptureStderr();
    // A result is either named by its token, the first group, or part of a number of lost ones,
    // the second.
    static const std::regex kLine(R"(the result of (t\d+) was not posted: |(\d+) results of the token peer were lost)");
    for (auto line = std::sregex_iterator(log.begin(), log.end(), kLine); line != std::sregex_iterator(); ++line) {
      if ((*line)[1].matched) ++named[(*line)[1]];
      if ((*line)[2].matched) counted += std::stoi((*line)[2]);
    }
    return std::ssize(named) + counted >= kResults;
  };
  const bool all_told = Eventually([&] { return game.Step(20), tally(); });
  // Ends the capture that the last tally left open.
  testing::internal::GetCapturedStderr();
  ASSERT_TRUE(all_told) << named.size() << " named and " << counted << " counted";
  // Shows that the queue did overflow, so that both ways of telling were tried.
  EXPECT_GT(counted, 0);
  for (const auto& [token, times] : named) EXPECT_EQ(times, 1) << token;
}

TEST_F(OnlineTest, ThePasswordIsMaskedAndTheUserNameCannotChangeTheQuery) {
  OpenPanel();
  game_.Press("emailLogin");
  // These characters have a meaning in a query. They must arrive as %26, %3D, %20 and %2F, inside
  // the value of user_name.
  game_.Type("a&b=c /");
  game_.Step();
  game_.Press("passwordLogin");
  game_.Type("secret");
  game_.Step();
  EXPECT_FALSE(game_.Shows("secret"));
  game_.Press("UserLogin");
  game_.Press("CallAfterUserQrScanner");
  game_.Press("callLogoutScreen");

  server_.Answer(R"([{"user_id":"7","user_name":"a"}])");
  CricUserLogin& login = *game_.engine().scene().Find<CricUserLogin>();
  login.RequestUserData();
  ASSERT_TRUE(GameSees([&] { return login.user_.size() == 1; }));
  EXPECT_THAT(server_.requests(), testing::Contains("GET /wickora/User_Data.php?user_name=a%26b%3Dc%20%2F"));
}

TEST(HttpsTest, AWrongCertificateAHugeReplyAndSilenceAllFail) {
  HttpsServer server, other;
  Https https;
  const auto error_of = [&](HttpsRequest request) {
    const auto reply = https.Start(std::move(request));
    // A request that does not finish in time also gives "", so each check below demands an error
    // that was really reported.
    return Eventually([&] { return reply->done.load(); }) ? reply->error : "";
  };
  EXPECT_NE(error_of({.url = server.url(), .ca_file = other.certificate_file()}), "");
  // The certificate is refused before anything is sent, so the server has seen no request.
  EXPECT_TRUE(server.requests().empty());
  // Two mebibytes of spaces, more than the client accepts in a reply.
  server.Answer(std::string(2 << 20, ' '));
  EXPECT_NE(error_of({.url = server.url(), .ca_file = server.certificate_file()}), "");
  server.FallSilent();
  EXPECT_NE(error_of({.url = server.url(), .ca_file = server.certificate_file(), .time_limit = 100ms}), "");
}

TEST(HttpsTest, RequestsBeyondThoseUnderWayWaitTheirTurnInOrder) {
  HttpsServer server;
  server.FallSilent();
  Https https;
  const auto ask = [&](std::string path, std::chrono::milliseconds time_limit) {
    return https.Start({.url = server.url() + path, .ca_file = server.certificate_file(), .time_limit = time_limit});
  };
  std::vector<std::shared_ptr<const HttpsReply>> replies;
  // The silent service lets three of them run out of time, one after another and only once the next three wait, and
  // holds the rest.
  for (int i = 0; i < static_cast<int>(Https::kMostUnderWay); ++i) {
    // The limits of 3, 3.5 and 4 seconds free the places half a second apart. If they came free
    // together, the three waiting requests could reach the server in any order.
    replies.push_back(ask("/held", i < 3 ? 3000ms + i * 500ms : 20s));
  }
  ASSERT_TRUE(Eventually([&] { return server.requests().size() == Https::kMostUnderWay; }));
  for (const char* path : {"/first", "/second", "/third"}) replies.push_back(ask(path, 20s));
  // On a slow machine the first limit could run out before the queue is filled, and the order
  // would then prove nothing.
  ASSERT_FALSE(replies[0]->done) << "a slot came free before all three were waiting";
  EXPECT_FALSE(replies.back()->done);

  ASSERT_TRUE(Eventually([&] { return server.requests().size() == Https::kMostUnderWay + 3; }));
  const std::vector<std::string> requests = server.requests();
  EXPECT_THAT(std::vector(requests.end() - 3, requests.end()), ElementsAre("GET /first", "GET /second", "GET /third"));
  EXPECT_FALSE(replies[0]->error.empty());
}

TEST(HttpsTest, TheEndOfTheGameStartsNoneOfThoseWaitingAndTellsEachSo) {
  HttpsServer server;
  server.FallSilent();
  constexpr std::size_t kWaiting = 8;
  std::vector<std::shared_ptr<const HttpsReply>> replies;
  {
    // The inner scope ends the client while the server still holds every request under way and
    // eight more wait. The replies are shared and can be read afterwards.
    Https https;
    for (std::size_t i = 0; i < Https::kMostUnderWay + kWaiting; ++i)
      replies.push_back(https.Start({.url = server.url(), .ca_file = server.certificate_file()}));
    ASSERT_TRUE(Eventually([&] { return server.requests().size() == Https::kMostUnderWay; }));
  }
  // Long enough for the server to take any connection begun as the requests were abandoned.
  std::this_thread::sleep_for(200ms);
  // Counting connections, not requests, would also catch a waiting request that was begun and then
  // dropped.
  EXPECT_EQ(server.connections(), static_cast<int>(Https::kMostUnderWay));
  for (std::size_t i = Https::kMostUnderWay; i < replies.size(); ++i) {
    EXPECT_TRUE(replies[i]->done);
    EXPECT_EQ(replies[i]->error, "the game ended first") << i;
  }
}

TEST(JsonHelpTest, ExtractorsMatchKeysLiterallyAndRefuseUnfinishedText) {
  // Read as a pattern, "a.b" would also match "aXb". The key occurs twice, one inside the other,
  // so the outer object comes first and the inner {} second.
  constexpr char kText[] = R"({"a.b" : {"a.b":{}}, "aXb": {"no":1}, "list": [ {"x":[1]}, {"y":{}} ]})";
  EXPECT_THAT(JsonHelp::GetJsonObjects(kText, "a.b").value(), ElementsAre(R"({"a.b":{}})", "{}"));
  EXPECT_THAT(JsonHelp::GetJsonObjectArray(kText, "list").value(), ElementsAre(R"({"x":[1]})", R"({"y":{}})"));
  // Both texts lack a closing bracket, and the result is then no value instead of the part that
  // was read.
  EXPECT_FALSE(JsonHelp::GetJsonObject(R"({"a": {"b": {})", "a"));
  EXPECT_FALSE(JsonHelp::GetJsonObjectArray(R"({"a": [{}, {})", "a"));
}

}  // namespace
}  // namespace wickora
