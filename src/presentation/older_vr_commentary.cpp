#include "presentation/older_vr_commentary.h"

#include <array>

#include "platform/random.h"
#include "platform/scene/scene.h"
#include "presentation/commentator.h"

namespace wickora {
namespace {

// A bank of assets/commentary/older_vr.txt.
struct Bank {
  std::string Line(int number) const { return CommentaryLine(std::string("OlderVr/") + name, number); }
  std::string AnyLine(Random& random, int from = 0) const { return Line(random.Int(from, lines)); }

  const char* name;
  int lines;
};

constexpr Bank kToss{"Toss", 4}, kGeneralRemarks{"General", 4}, kRunUp{"BowlerStartRunning", 3};
constexpr Bank kFour{"Four", 2}, kSix{"Six", 2}, kWicket{"Wicket", 2};
// In the order of Remark.
constexpr std::array<Bank, 6> kRemarks{{{"GoodBall", 3},
                                        {"LoftedShot", 2},
                                        {"RollingShot", 2},
                                        {"ShotPlayedForSingle", 2},
                                        {"Catch", 3},
                                        {"MatchOver", 2}}};

}  // namespace

void CommentryManager::OnStart() { object().KeepAcrossScenes(); }

void CommentryManager::OnFrame() {
  if (TossShows()) {
    JudgeSounds(Chatter::Toss);
  } else if (scene().Find("DiffrentScenes")) {
    JudgeSounds(Chatter::General);
  }
}

// The toss and the object that it stands in both show. A toss is staged inside one of the older scenes; one at a
// scene's root is another edition's, which holds its anthems too.
bool CommentryManager::TossShows() const { return tossScene_ && tossScene_->parent() && tossScene_->showing(); }

void CommentryManager::JudgeSounds(Chatter chatter) {
  if (PrevIndex_ != chatter) index_ = 0;
  PrevIndex_ = chatter;
  const Bank& bank = chatter == Chatter::Toss ? kToss : kGeneralRemarks;
  const int spoken = bank.lines - 1;
  if (!source_->IsPlaying() && index_ < spoken) {
    source_->Play(bank.Line(index_++));
  } else if (chatter == Chatter::Toss && index_ >= spoken) {
    index_ = 0;
  }
}

void CommentryManager::BowlerRunningSoundFunc(bool start) {
  source_->Play(start ? kRunUp.Line(0) : kRunUp.AnyLine(random(), 1));
}

void CommentryManager::UmpireDecisionFunc(UmpireDecision decision) {
  if (decision == UmpireDecision::Four) source_->Play(kFour.AnyLine(random()));
  if (decision == UmpireDecision::Six) source_->Play(kSix.AnyLine(random()));
  if (decision == UmpireDecision::Out) source_->Play(kWicket.AnyLine(random()));
}

void CommentryManager::HowWasBall(Remark remark) {
  source_->Play(kRemarks.at(static_cast<std::size_t>(remark)).AnyLine(random()));
}

}  // namespace wickora
