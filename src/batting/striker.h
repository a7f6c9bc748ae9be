#pragma once

#include "batting/batsman.h"

namespace wickora {

class InningsManager;
class MatchBowler;

// The batsman on strike in a match, played by the user or by the computer. He judges wides and prompts the commentary.
class Striker : public Batsman {
 public:
  struct Match {
    Link<InningsManager> manager_;
    Link<MatchBowler> bowler;
    Link<Object> Stumps_;
  };
  Wiring<Match> match{this};

  void CallResetFunction() override;

  bool wideBall_ = false;

 protected:
  InningsManager& manager() const { return *match->manager_; }
  bool WicketIsDown() const;
  bool SameHandsAsBowler() const;

  void CheckWideBall(const BallScript& ball);
  // Strikes the ball and tells the commentary, the cameras and the runners.
  void HitBall(int direction_index, bool lofted);
  void AnnounceHit();
  void FollowBallWithCamera();

  void RemarkOnLeave();
  void RemarkOnMiss(const BallScript& ball);
  void RemarkOnBodyBlow();

 private:
  bool PlayHittedBodyComentryOnce_ = false;
  // Only the innings' first dot ball is not "another".
  bool dotBallPlayedAlready_ = false;
};

}  // namespace wickora
