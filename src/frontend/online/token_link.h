#pragma once

#include <deque>
#include <memory>
#include <string>

#include "platform/net/network.h"
#include "platform/scene/component.h"

namespace wickora {

class Text;
struct GameConfig;
struct HttpsReply;

// The result of one game, as the token peer reports it and the database stores it.
struct UserData {
  std::string TokenID;
  float GameTime = 0;  // 0 when the game has no timed result.
  int Score = 0;
  int Wickets = 0;
  std::string PlayerName;
  std::string Country;
  std::string City;
  std::string Location;
  std::string StartTime;
  std::string EndTime;
  bool IsAdmin = false;

  void Members(auto&& visit) {
    visit("TokenID", TokenID);
    visit("GameTime", GameTime);
    visit("Score", Score);
    visit("Wickets", Wickets);
    visit("PlayerName", PlayerName);
    visit("Country", Country);
    visit("City", City);
    visit("Location", Location);
    visit("StartTime", StartTime);
    visit("EndTime", EndTime);
    visit("IsAdmin", IsAdmin);
  }
};

// Tells the token peer that play starts or stops.
struct TokenData {
  std::string TokenID;
  std::string GameStatus;
  std::string PlayerName;

  void Members(auto&& visit) {
    visit("TokenID", TokenID);
    visit("GameStatus", GameStatus);
    visit("PlayerName", PlayerName);
  }
};

// The token link: announces play, and posts the timed results that the token peer sends back. It lasts the whole run.
class CommunicationManager : public Component {
 public:
  // Broadcasts a status word. "Play" and "Stop" also stamp the start and the end of the next result.
  void SendCredentials(const std::string& dataType_);
  // Sends the current token to the peer.
  void StartComunication();
  // Reads the last datagram as a result.
  void GetUserData();
  // Reads the last datagram as a token, which becomes the current one.
  void GetTokenData();

  void OnFrame() override;
  void OnQuit() override;

  std::string recievedString;
  UserData GameData;
  TokenData TokenInfo;
  Ref<Text> outPutText_;  // Each menu scene gives its own.

 private:
  // A result on its way to the database, which waits for the one before it to have gone out.
  struct Post {
    std::string token;
    std::string body;
    std::shared_ptr<const HttpsReply> reply;  // Null until it is sent.
  };

  const GameConfig& config() const;
  std::string Stamp() const;
  void PostDataIntoFirebase(const UserData& user_);
  void PostTestResult();
  void KeepPosting();
  // Answers whether the post has ended, and if it failed, says so.
  bool LoggedIfEnded(const Post& post);

  std::string StartTime_;
  std::string EndTime_;
  std::deque<Post> posts_;  // Oldest first.
};

// Hears the token peer, and nobody else, for the token link.
class UdpReceiver : public Component {
 public:
  explicit UdpReceiver(CommunicationManager& manager) : communicationManager(manager) {}

  void OnStart() override;
  void OnFrame() override;

 private:
  Link<CommunicationManager> communicationManager;
  std::unique_ptr<UdpListener> listener_;
};

}  // namespace wickora
