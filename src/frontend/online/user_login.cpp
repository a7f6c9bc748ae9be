/*
 * Switches between the login panels and fetches the ranking and user rows from the leaderboard
 * service. Both requests run through Fetch, which waits for the reply and passes its body to
 * ReadRanking or ReadUsers; a ranking that can be read is stored and drawn at once.
 */
#include "frontend/online/user_login.h"

#include "core/edition.h"
#include "frontend/online/json_help.h"
#include "platform/net/addresses.h"
#include "platform/net/https.h"
#include "platform/scene/engine.h"
#include "platform/ui/controls.h"

namespace wickora {

void CricUserLogin::UserLogin() {
  links->passwordLogin->text.clear();
  links->loginScr->Hide();
  links->qrcanUi->Show();
  links->bgimg->Hide();
}

void CricUserLogin::callLogoutScreen() {
  links->loginScr->Show();
  links->qrcanUi->Hide();
  links->bgimg->Hide();
  links->leaderBoardUI_score->Hide();
}

void CricUserLogin::CallAfterUserQrScanner() {
  engine().log().Debug("(UserQrScanner");
  links->leaderBoardUI_score->Show();
  links->qrcanUi->Hide();
  engine().log().Debug("Scanner Calling Function");
}

void CricUserLogin::CallleaderBoard() { Run(Fetch("/wickora/leader_board_all.php", &CricUserLogin::ReadRanking)); }

void CricUserLogin::RequestUserData() {
  // The name is encoded so that a space or an & in it stays part of the one query value.
  Run(Fetch("/wickora/User_Data.php?user_name=" + PercentEncoded(links->emailLogin->text), &CricUserLogin::ReadUsers));
}

// The path is taken by value so that the routine owns it, whatever becomes of the caller's string.
// Without a service address it ends with no request and no log entry.
Routine CricUserLogin::Fetch(std::string path, void (CricUserLogin::*read)(const std::string&)) {
  const GameConfig& config = engine().Shared<GameConfig>();
  if (config.leaderboard_url.empty()) co_return;
  const auto reply =
      engine().Shared<Https>().Start({.url = JoinUrl(config.leaderboard_url, path), .ca_file = config.ca_file});
  co_await Until([&reply] { return reply->done.load(); });
  if (reply->error.empty()) {
    (this->*read)(reply->body);
  } else {
    engine().log().Warning("the leaderboard service failed: {}", reply->error);
  }
}

void CricUserLogin::ReadRanking(const std::string& reply) {
  engine().log().Debug("leaderboard: {}", EscapedForLog(reply));
  auto ranking = JsonHelp::getJsonArray<GlobalLeaderBoard>(reply);
  // An empty array still counts as a ranking and clears the list; only a reply that can't be read
  // keeps the old one.
  if (!ranking) {
    engine().log().Warning("the leaderboard service sent no ranking");
    return;
  }
  g_leaderboard_ = std::move(ranking);
  DrawUIGlobalRanking();
}

void CricUserLogin::ReadUsers(const std::string& reply) {
  if (auto users = JsonHelp::getJsonArray<User>(reply)) user_ = std::move(*users);
}

void CricUserLogin::DrawUIGlobalRanking() {
  if (!g_leaderboard_) return;
  for (Object* row : links->g_leaderboard_holder_vertical->object().children()) row->Destroy();
  for (int place = 0; place < kMostRows && place < std::ssize(*g_leaderboard_); ++place) {
    // Works on a copy, so that drawing again doesn't add the place and the dash twice. With rank
    // "#" and wickets "4", the first row shows "#1" and " - 4".
    GlobalLeaderBoard shown = (*g_leaderboard_)[place];
    shown.rank += std::to_string(place + 1);
    shown.wickets.insert(0, " - ");
    links->g_leaderboard_btn_vertical(place, shown);
  }
}

}  // namespace wickora
