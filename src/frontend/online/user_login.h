#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace wickora {

class InputField;
class Widget;

// The login panels and the world ranking. There is no service to check a login against, so logging in only moves from
// panel to panel; the password is never read, and is wiped when the panel is left.
class CricUserLogin : public Component {
 public:
  static constexpr int kMostRows = 20;

  struct GlobalLeaderBoard {
    std::string rank, name, score, wickets;

    void Members(auto&& visit) {
      visit("rank", rank);
      visit("name", name);
      visit("score", score);
      visit("wickets", wickets);
    }
  };
  struct User {
    std::string user_id, user_name;

    void Members(auto&& visit) {
      visit("user_id", user_id);
      visit("user_name", user_name);
    }
  };

  struct Links {
    Link<InputField> emailLogin;
    Link<InputField> passwordLogin;
    Link<Widget> loginScr;
    Link<Widget> qrcanUi;
    Link<Widget> bgimg;
    Link<Widget> leaderBoardUI_score;
    Link<Widget> g_leaderboard_holder_vertical;
    // Adds a row to the holder, given its place from 0 and the texts to show.
    std::function<void(int, const GlobalLeaderBoard&)> g_leaderboard_btn_vertical;
  };
  Wiring<Links> links{this};

  void UserLogin();
  void CallUserLogin() { UserLogin(); }
  void callLogoutScreen();
  void CallAfterUserQrScanner();

  // Fetches the ranking and draws it. A failure leaves the list as it was.
  void CallleaderBoard();
  void DrawUIGlobalRanking();
  // Fetches the rows of the user named in the login panel into `user_`.
  void RequestUserData();
  // What becomes of the two replies.
  void ReadRanking(const std::string& reply);
  void ReadUsers(const std::string& reply);

  std::optional<std::vector<GlobalLeaderBoard>> g_leaderboard_;
  std::vector<User> user_;

 private:
  Routine Fetch(std::string path, void (CricUserLogin::*read)(const std::string&));
};

}  // namespace wickora
