#pragma once

#include <string>
#include <vector>

#include "frontend/link_status.h"
#include "frontend/menu_sound.h"
#include "match/loading_bar.h"
#include "match/match_settings.h"
#include "platform/render/material.h"

namespace wickora {

struct SavedMatch;

// Knows whether the device is a television, which is what the TV edition stands for.
class DetectAndroidTV final : public Component {
 public:
  bool TV_ = false;
  void OnCreate() override;
};

// The main menu of the phone and TV editions: prepares the match settings, and offers an unfinished match again.
class MainMenuScript final : public Component {
 public:
  struct Links {
    Link<TeamSelectionMainMEnu> teamSelection_;
    Link<MenuSound> sound;
    Link<LoadingBarScript> canvasLoading_;
    Link<Widget> mainMenu_;  // The front page.
    Link<Text> MainTextHeader_;
    Link<Widget> OnlineStatusImage_;
    Link<Widget> saved_match_panel;
    Link<Text> saved_match_teams;
    Link<Text> saved_match_score;
    Link<Text> SkipbtnText;
    Link<Text> tossSkipText_;
    MaterialRef BallMaterial_;
    TextureRef limited_overs_ball;
  };
  Wiring<Links> links{this};

  // The TV edition's status of the link to a headset client, written by that link.
  LinkStatus link_status;

  std::vector<std::string> DifCricModeNames_{"QUICK PLAY"};

  void QuickPlayFunc(int heading);
  void PracticeMode();
  void VRModeButton();
  // Opens the lobby of a two-device match; false when there is no network.
  bool MultiplayerButtonFunc();
  // "NonVR" opens the practice with the stroke drill; any other word, the one without.
  void ModeSelectionBtnPractice(std::string_view ModeType);
  // Yes resumes the saved match; no abandons it as a match without result.
  void YesAndNoBtnOnSavedGamePanel(bool yes);
  // Opens an http or https address in the browser, and refuses anything else.
  void OpenWebLink(const std::string& link);

  void OnStart() override;
  void OnFrame() override;

 private:
  void ShowEditionTexts();
  void StoreFirstRunDefaults();
  void RecallTeams();
  void CheckMultiplayerConnectivity();
  // Opens the saved-match panel, if there is a match to resume.
  void SetDataOfSavedGame();
  void LoadSavedGame(const SavedMatch& match);
  // Counts it as a match without result for both teams.
  void StoreTheTeamsNRStats(const SavedMatch& match);
};

}  // namespace wickora
