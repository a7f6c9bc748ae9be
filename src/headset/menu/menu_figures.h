#pragma once

#include <string>

#include "platform/scene/object.h"

// What moves in the headset menu: the two players on show, and the player himself.
namespace wickora {

class Animator;
class HTCMainMenu;
class OpponentTeamData;

// A figure that walks out from his spot when asked, and back again. Requests made while he moves are ignored.
class CharacterMainMenuScripts final : public Component {
 public:
  // He starts at home.
  explicit CharacterMainMenuScripts(Animator& animator);

  void MoveForward();
  void MoveBackWard();

  // The ends of a walk and of a turn.
  void ReachedDestination();
  void LookAtTarget();

  void OnFrame() override;

 private:
  Link<Animator> anim_;
  Pose Target_;            // His home.
  bool Forward_ = true;    // At home, as against out.
  bool goForw_ = false;    // The last request.
  bool OnlyOnce_ = false;  // A walk or a turn is under way.
};

// Stands in for a headset's tracking: the pointer carries the hand while it is held down, and the up and down keys
// walk.
class PointerTracking final : public Component {
 public:
  struct Links {
    Link<Object> head;  // With the camera.
    Link<Object> hand;  // Rests where it starts.
    float longest_walk = 0;
  };
  Wiring<Links> links{this};

  void OnStart() override;
  void OnFrame() override;

 private:
  Vec3 HandUnder(Vec2 pointer) const;

  Vec3 start_{0};
  Vec3 hand_at_rest_{0};
  float walked_ = 0;
};

// Starts the match when this part of the bat touches the object tagged "StartBtn".
class MainMenuBat final : public Component {
 public:
  explicit MainMenuBat(HTCMainMenu& menu);
  void OnTrigger(const Contact& contact) override;

 private:
  Link<HTCMainMenu> mainMenu_;
};

// Loads a match scene when the batsman walks in.
class GoToGamePlay final : public Component {
 public:
  GoToGamePlay(OpponentTeamData& opponents, std::string scene_name);
  void OnTrigger(const Contact& contact) override;

 private:
  Link<OpponentTeamData> opponents_;
  std::string loadingSceneName;
};

}  // namespace wickora
