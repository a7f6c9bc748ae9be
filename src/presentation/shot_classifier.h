#pragma once

#include "platform/scene/object.h"
#include "presentation/commentator.h"

namespace wickora {

class CommentryForHTC;
class CommentryForHTC_;

enum class ShotFlight { None, GroundShot, UppishShot };

// Watches the first tenth of a second of a struck ball, labels the stroke and starts the commentary on it.
class ShotClassifier : public Component {
 public:
  // None until then, and for a ball that was not struck.
  ShotFlight ShotStatus = ShotFlight::None;

  void OnStart() override;
  void OnTrigger(const Contact& contact) override;

 protected:
  // What sets one edition apart. Speeds are in units a second.
  struct Bands {
    float slow_up_to;
    float fast_from;
    bool praises_medium_pace;  // along the ground
  };

  ShotClassifier(Commentator& commentary, Bands bands) : commentry_(commentary), bands_(bands) {}

  // Reads the ball's own state, whose type differs between editions.
  virtual bool WasStruck() const = 0;

 private:
  void GetInitialPos() { initialPos_ = object().position(); }
  // The second look, which labels the stroke.
  void SomeTime();

  Link<Commentator> commentry_;
  Bands bands_;
  Vec3 initialPos_{0};
  bool IntoTheGapOnce_ = false;
};

// On the balls of the batting and bowling scenes, beside their BallScript. It also remarks on a lofted ball's landing.
class BallScriptForCommentry final : public ShotClassifier {
 public:
  explicit BallScriptForCommentry(CommentryForHTC& commentary);

  void OnCreate() override;

 private:
  bool WasStruck() const override;

  Link<CommentryForHTC> commentary_;
};

// On the balls of the headset edition's match.
class BallScriptForCommentry_ final : public ShotClassifier {
 public:
  // `struck` is the `HittedWithBat_` of the same ball's state.
  BallScriptForCommentry_(CommentryForHTC_& commentary, const bool& struck);

 private:
  bool WasStruck() const override { return struck_; }

  const bool& struck_;
};

}  // namespace wickora
