#pragma once

#include "platform/scene/component.h"

namespace wickora {

class BallScript;
class Button;
class InningsManager;
class NonStrikerBatsman;
class Striker;
class WicketKeeperScript;

enum class RunCall { Run, GoBack };

// The player's calls between the wickets. Each button shows while its call can be made.
class RunControls final : public Component {
 public:
  struct Links {
    Link<InningsManager> manager_;
    Link<Striker> striker;
    Link<NonStrikerBatsman> striker_runner;
    Link<NonStrikerBatsman> non_striker;
    Link<WicketKeeperScript> keeper;
    Link<Button> RunBtn_;
    Link<Button> DontRunBtn_;
    Link<Button> DiveBtn_;
  };
  Wiring<Links> links{this};

  // Hears of each call to run or to go back.
  std::function<void(RunCall)> on_call = [](RunCall) {};

  void RunBtnFunc();
  void RunCancelBtn();
  void DiveNow();

  void OnFrame() override;

 private:
  bool OffersARun(const BallScript& ball) const;
  bool CanRun() const;
  bool CanCancel() const;
  bool OnOneDevice() const;
  void ShowButtons();

  // The ball has gone far enough for a run; it stays so while the ball is thrown back.
  bool run_offered_ = false;
};

}  // namespace wickora
