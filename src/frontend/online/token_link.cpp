/*
 * Carries results from the token peer to the database. UdpReceiver puts a datagram into
 * recievedString and calls GetUserData, which keeps a summary in GameData and hands timed results
 * to PostDataIntoFirebase. That queues them in posts_, and KeepPosting moves the queue on each
 * frame. SendCredentials supplies the start and end stamps that are written into those results.
 */
#include "frontend/online/token_link.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/edition.h"
#include "frontend/online/json_record.h"
#include "platform/net/addresses.h"
#include "platform/net/https.h"
#include "platform/scene/engine.h"
#include "platform/ui/widget.h"

namespace wickora {
namespace {

// Half-way cases go to the even neighbour. Adding zero turns -0 into 0.
float ToHundredths(float value) { return static_cast<float>(std::nearbyint(double{value} * 100) / 100) + 0.0f; }

std::string AsAscii(std::string text) {
  std::ranges::replace_if(
      text, [](unsigned char byte) { return byte > 127; }, '?');
  return text;
}

}  // namespace

const GameConfig& CommunicationManager::config() const { return engine().Shared<GameConfig>(); }

std::string CommunicationManager::Stamp() const {
  return fmt::format("{:%d/%m/%Y %H:%M:%S}",
                     fmt::localtime(std::chrono::system_clock::to_time_t(engine().setup().calendar())));
}

void CommunicationManager::SendCredentials(const std::string& dataType_) {
  if (dataType_ == "Play") StartTime_ = Stamp();
  if (dataType_ == "Stop") EndTime_ = Stamp();
  if (engine().Shared<Network>().Broadcast(config().token_peer_port,
                                           SerializeJson(TokenData{.GameStatus = dataType_}))) {
    TokenInfo.GameStatus = dataType_;
  }
}

void CommunicationManager::StartComunication() {
  engine().Shared<Network>().Send(config().token_peer, config().token_peer_port,
                                  SerializeJson(UserData{.TokenID = TokenInfo.TokenID}));
}

void CommunicationManager::GetUserData() {
  std::optional<UserData> result = DeserializeJson<UserData>(recievedString);
  if (!result) {
    engine().log().Debug("the token peer sent no result: {}", EscapedForLog(recievedString));
    return;
  }
  // Rounding comes before the test for 0 below, so a time of 0.004 becomes 0 and is not posted.
  result->GameTime = ToHundredths(result->GameTime);
  GameData = {.TokenID = result->TokenID,
              .GameTime = result->GameTime,
              .Score = result->Score,
              .Wickets = result->Wickets,
              .PlayerName = result->PlayerName};
  if (result->GameTime != 0) {
    // Stamps that came with the datagram are overwritten by those taken here, which are empty
    // until "Play" and "Stop" have been sent.
    result->StartTime = StartTime_;
    result->EndTime = EndTime_;
    PostDataIntoFirebase(*result);
  }
  if (!outPutText_) return;
  outPutText_->text =
      fmt::format("GameData={},GameTime={},GameScore={}", GameData.TokenID, GameData.GameTime, GameData.Score);
}

void CommunicationManager::GetTokenData() {
  const std::optional<TokenData> token = DeserializeJson<TokenData>(recievedString);
  // An unreadable text leaves the current token and status as they were.
  if (!token) return;
  GameData.TokenID = TokenInfo.TokenID = token->TokenID;
  TokenInfo.GameStatus = token->GameStatus;
}

void CommunicationManager::PostDataIntoFirebase(const UserData& user_) {
  if (config().database_url.empty() || config().token_peer.empty()) return;
  // The check precedes the push, so posts_ can grow to kMostWaiting + 1 entries, counting those
  // already sent but still unanswered.
  if (posts_.size() > Https::kMostWaiting) {
    engine().log().Warning("the result of {} was not posted: {} results wait for the database already",
                           EscapedForLog(user_.TokenID), posts_.size());
    return;
  }
  posts_.push_back({.token = user_.TokenID, .body = SerializeJson(user_)});
  KeepPosting();
}

// Each post starts once the one before it has gone out whole, so that the results reach the database in the order they
// came, while the database may still be answering several. The game does nothing about a failed post, but the log
// names its result.
void CommunicationManager::KeepPosting() {
  // Ended posts go first, because one that ended without its sent flag set would otherwise stop
  // the loop below and hold up those behind it.
  std::erase_if(posts_, [this](const Post& post) { return LoggedIfEnded(post); });
  for (Post& post : posts_) {
    if (!post.reply) {
      post.reply = engine().Shared<Https>().Start({.url = JoinUrl(config().database_url, "/CricketData/.json"),
                                                   .json_body = post.body,
                                                   .ca_file = config().ca_file});
    }
    // With A sent and B and C not yet started, B is started now; C follows in the same pass only
    // if B is already marked as sent, and otherwise waits for a later call.
    if (!post.reply->sent) break;
  }
  // Clears posts that ended while the loop ran, so that they don't count towards the limit until
  // the next frame.
  std::erase_if(posts_, [this](const Post& post) { return LoggedIfEnded(post); });
}

// Serves as the test for erase_if: answering true removes the post, which is why a failure is
// logged just once.
bool CommunicationManager::LoggedIfEnded(const Post& post) {
  if (!post.reply || !post.reply->done) return false;
  if (!post.reply->error.empty()) {
    engine().log().Warning("the result of {} was not posted: {}", EscapedForLog(post.token), post.reply->error);
  }
  return true;
}

void CommunicationManager::OnFrame() {
  if (input().Pressed(Key::R) && config().developer) PostTestResult();
  KeepPosting();
}

// Whatever is still waiting or under way is abandoned with the game.
void CommunicationManager::OnQuit() {
  // Posts that have ended since the last frame are settled by their real outcome, so that the loop
  // below names only those still undecided.
  std::erase_if(posts_, [this](const Post& post) { return LoggedIfEnded(post); });
  for (const Post& post : std::exchange(posts_, {})) {
    engine().log().Warning("the result of {} may not have been posted: the game ended first",
                           EscapedForLog(post.token));
  }
}

// Goes straight to the queue, past GetUserData, so GameData and the text on the screen don't
// change.
void CommunicationManager::PostTestResult() {
  PostDataIntoFirebase({.TokenID = "tester@example.com",
                        .GameTime = 12,
                        .Score = engine().decoration_random().Int(0, 100),
                        .Wickets = 4,
                        .PlayerName = "torvin",
                        .Country = "India",
                        .City = "Delhi",
                        .Location = "dsda",
                        .StartTime = StartTime_,
                        .EndTime = EndTime_});
}

void UdpReceiver::OnStart() {
  // Without a peer there is nobody to hear.
  const GameConfig& config = engine().Shared<GameConfig>();
  if (config.token_peer.empty()) return;
  // A burst of results waits here as long as the posts it leads to may wait.
  listener_ = engine().Shared<Network>().Listen(config.token_listen_port, Https::kMostWaiting);
  listener_->SetPeer(config.token_peer);
}

// One result a frame, and only the token peer's.
void UdpReceiver::OnFrame() {
  // The listener stays null when OnStart found no peer configured.
  if (!listener_) return;
  listener_->Serve([this](const Datagram& datagram) {
    if (datagram.sender != engine().Shared<GameConfig>().token_peer) return false;
    // GetUserData takes its input from recievedString, so the text must be stored before the call.
    communicationManager->recievedString = AsAscii(datagram.payload);
    communicationManager->GetUserData();
    return true;
  });
  if (const std::size_t lost = listener_->PeerDatagramsDropped(); lost > 0) {
    engine().log().Warning("{} results of the token peer were lost unread: more came than could wait", lost);
  }
}

}  // namespace wickora
