#pragma once

#include "platform/math.h"
#include "platform/scene/component.h"

// The camera operators who cover a ball in the field. Each works the rig and the lens of the camera on its object.
namespace wickora {

// Gives the camera's rig a subject that glides after the ball, and stays where the ball was last seen: on the catch, or
// on the stumps at which it was thrown.
class BallCoverage : public Component {
 public:
  // The object that the camera's rig is to look at.
  explicit BallCoverage(Object& subject) : subject_(subject) {}

  void OnEnable() override { seconds_on_air_ = seconds_unseen_ = 0; }
  void OnLateFrame() override;

 protected:
  virtual const Object* FindBall() const = 0;
  virtual Vec3 SubjectFor(Vec3 ball) const = 0;
  // The camera has just been cut to; and every frame.
  virtual void OpenOn(Vec3 ball) = 0;
  virtual void Frame(Vec3 subject) = 0;

  void SetFieldOfView(float degrees);
  float seconds_on_air() const { return seconds_on_air_; }
  Object& subject() const { return *subject_; }

 private:
  // From 0 to 1 as the camera closes in on whoever has the ball, once it is in his hands.
  float closeness() const;

  Link<Object> subject_;
  Vec3 last_seen_{0};
  float seconds_on_air_ = 0;
  float seconds_unseen_ = 0;
};

// Starts from the picture in which the stroke was played, then widens and swings in behind the ball, so that the
// fielders and the rope lie ahead.
class ShotCoverage final : public BallCoverage {
 public:
  // `opening_subject` is what the play camera looks at. The follow rig must be added after this component.
  ShotCoverage(Object& subject, Vec3 opening_subject) : BallCoverage(subject), opening_subject_(opening_subject) {}

 private:
  Vec3 SubjectFor(Vec3 ball) const override;
  const Object* FindBall() const override;
  void OpenOn(Vec3 ball) override;
  void Frame(Vec3 subject) override;

  Vec3 opening_subject_;
  Vec3 opening_offset_{0};
  float opening_field_of_view_ = 0;
  float yaw_ = 0;
};

// Stands behind the thrower's shoulder, and zooms in on the stumps as the ball goes there.
class ThrowCoverage final : public BallCoverage {
 public:
  using BallCoverage::BallCoverage;

 private:
  Vec3 SubjectFor(Vec3 ball) const override;
  const Object* FindBall() const override;
  void OpenOn(Vec3 ball) override;
  void Frame(Vec3 subject) override;
};

}  // namespace wickora
