#include "headset/mirror_menu.h"

#include "core/edition.h"
#include "core/settings_keys.h"
#include "core/version.h"
#include "headset/client_mirror.h"
#include "headset/headset_match.h"
#include "headset/match_displays.h"
#include "headset/mirror_panels.h"
#include "headset/mirror_settings.h"
#include "headset/server_link.h"
#include "match/opponent_bowlers.h"
#include "platform/scene/engine.h"
#include "platform/storage/stored_settings.h"
#include "platform/ui/video_player.h"
#include "presentation/headset_commentary.h"

namespace wickora {
namespace {

constexpr float kSecondsOfHelp = 3;
constexpr int kItemsOnPanel = 6;
constexpr float kSelectedTileScale = 1.05f;
constexpr char kNoClientWords[] = "OCULUS NOT CONNECTED";

}  // namespace

bool MainMenuManager::serverEnable() const { return links->reciever_ && links->reciever_->listening(); }

bool MainMenuManager::game_under_way() const { return links->reciever_->sender_->GoToGamePlay_; }

void MainMenuManager::OnStart() {
  engine().SetTimeScale(1);
  SelectMenuButton(IndexOfMMSelectedButton_);
  links->VersionText_->text = fmt::format("Ver {}", ApplicationVersion());
  if (serverEnable()) links->VRConnectionText_->text = "CONNECTED";
  links->settings->Recall();

  // A touch edition shows the phone's switch, and elsewhere the prompts keep the remote's words. Either switch starts
  // its music as stored, so that it shows what is heard and its first press changes both.
  if (IsVrLiveEdition(engine()) && !IsTvEdition(engine())) {
    links->panels->Start_AudioManage_();
    links->SkipbtnText->text = links->tossSkipText_->text = "TAP TO CONTINUE";
  } else {
    links->panels->Start_AudioManage_Tv();
  }

  links->loadingObj->Show();
  // With the link running, a new scene opens where the client's game is prepared.
  After(kSecondsOfSceneOverlay, [this] {
    if (serverEnable() && links->startbtn_->shown() && !isServerBack) {
      isServerBack = true;
      links->QuestPanelSelection->Show();
      links->MobileSelectionPanel->Hide();
      SelectMenuButton(kClientGame);
    }
    links->loadingObj->Hide();
  });
}

void MainMenuManager::OnFrame() {
  if (!links->reciever_) return;
  if (input().OkPressed() || input().Pressed(Key::Escape) || input().Pressed(Key::Left) ||
      input().Pressed(Key::Right)) {
    links->ButtonClickSound_->Play();
  }
  if (links->reciever_->sender_->ConnectedWithClient_) links->mirror->CopyPisitions();
  ShowNetwork();
  HandleEscape();
  HandleArrows();
  if (TakeOkKey()) StartQuestGamePlay();
}

void MainMenuManager::ShowNetwork() {
  const bool reachable = engine().Shared<Network>().Reachable();
  links->status.ShowNetwork(reachable, "WIFI");
  if (reachable) return;
  links->status.ShowClient(false);
  links->status.OculusConnectionText_->text = "WIFI";
}

void MainMenuManager::SetClientLinked(bool linked) {
  udpConnection_ = linked;
  links->ConnectivityStatusImage_obj->Show(linked);
  if (linked) links->OculusNotConnect->text.clear();
}

// A press that the menu has no use for is left to the panel in front of it.
void MainMenuManager::HandleEscape() {
  if (!input().Pressed(Key::Escape)) return;
  if (game_under_way()) {
    if (!links->gameManager_->gameStarted_) return;
    input().Take(Key::Escape);
    links->gameManager_->LoadSceneAfterTime(0);
  } else if (links->TeamSelectionPanel_->shown()) {
    input().Take(Key::Escape);
    links->BtnSounds->Play();
    QuitApplication();
  }
}

bool MainMenuManager::TakeOkKey() {
  return input().TakeOk() || input().Take(Key::Pad1) || input().typed().find('(') != std::string::npos;
}

// Up and Down change the selected item's value; Left and Right move along the menu while it shows. Once the client's
// game is prepared its settings are the client's, and OK must still find the play item, so the arrows rest.
void MainMenuManager::HandleArrows() {
  if (game_under_way()) return;
  const bool left = input().Pressed(Key::Left);
  if (input().Pressed(Key::Up) || input().Pressed(Key::Down)) {
    DetectMenuButton(input().Pressed(Key::Up));
  } else if (left || input().Pressed(Key::Right)) {
    if (links->mainMenuThings_->showing()) MoveSelection(left ? -1 : 1);
  } else {
    return;
  }
  links->BtnSounds->Play();
}

// Round the panel that the selection is on; from the headset panel's first item Left goes round only while the link
// runs, and otherwise back to the mobile panel.
void MainMenuManager::MoveSelection(int step) {
  const int item = IndexOfMMSelectedButton_;
  if (step < 0 && item == kBack && !serverEnable()) return SelectMenuButton(kQuit);
  const int first = item < kBack ? kMyTeam : kBack;
  SelectMenuButton(first + (item - first + step + kItemsOnPanel) % kItemsOnPanel);
}

void MainMenuManager::SelectMenuButton(int item) {
  IndexOfMMSelectedButton_ = item;
  for (int i = 0; const Ref<Button>& tile : links->SelectionImages_) {
    tile->focused = i++ == item;
    tile->scale = tile->focused ? kSelectedTileScale : 1;
  }
}

void MainMenuManager::DetectMenuButton(bool up) {
  MirrorSettings& settings = *links->settings;
  switch (IndexOfMMSelectedButton_) {
    case kMyTeam:
      return settings.StepTeam(WhichTeam::My, up);
    case kOpponent:
      return settings.StepTeam(WhichTeam::Versus, up);
    case kOvers:
      return settings.StepOvers(up);
    case kHand:
      return settings.BatPosition();
    case kDifficulty:
      return settings.ModeSelection(up);
    case kController:
      return settings.ControllerSelection(up);
    case kVibration:
      return settings.vibrtion();
  }
}

void MainMenuManager::StartQuestGamePlay() {
  if (IndexOfMMSelectedButton_ == kClientGame) return PlayForClient();
  if (IndexOfMMSelectedButton_ == kBack) {
    if (serverEnable()) ShowMobilePanel();
    return;
  }
  if (!links->TeamSelectionPanel_->shown()) return;
  switch (IndexOfMMSelectedButton_) {
    case kConnect:
      return ConnectHeadset();
    case kQuickGame:
      return QuickPlayFunc();
    case kQuit:
      return QuitApplication();
  }
}

void MainMenuManager::QuitApplication() { engine().RequestQuit(); }

void MainMenuManager::PlayTrailer(bool play) {
  links->videoTrailer_->object().parent()->SetActive(play);
  links->videoTrailer_->Stop();
  if (play) links->videoTrailer_->Play();
}

void MainMenuManager::forwardBtn(int item) {
  links->QuestPanelSelection->Show();
  links->MobileSelectionPanel->Hide();
  PlayTrailer(true);
  SelectMenuButton(item);
}

void MainMenuManager::ShowMobilePanel() {
  links->QuestPanelSelection->Hide();
  links->MobileSelectionPanel->Show();
  SelectMenuButton(kQuickGame);
}

void MainMenuManager::backBtn() {
  ShowMobilePanel();
  PlayTrailer(false);
}

void MainMenuManager::ConnectHeadset() {
  if (!serverEnable()) links->reciever_->StartThreat();
  links->VRConnectionText_->text = "CONNECTED";
  forwardBtn(kBack);
}

void MainMenuManager::PlayForClient() {
  UdpReceiverServer& receiver = *links->reciever_;
  GameManagerHTC& manager = *links->gameManager_;
  offlineMode_ = false;
  if (!receiver.sender_->ConnectedWithClient_) {
    links->OculusNotConnect->text = kNoClientWords;
    if (!game_under_way() && IndexOfLeaderBoard_ != kHintlessLeaderBoard) ActiveAndDeactivate();
  } else if (!udpConnection_ || !receiver.isPause_) {
    return;
  } else if (!game_under_way()) {
    ActiveGamePlay();
  } else if (!manager.gameStarted_ && manager.links->play_game->showing()) {
    ++receiver.gameStartedCount_;
    manager.StartGame();
  }
}

// The hint that there is no client, while the link runs: without it there is nothing to connect to.
void MainMenuManager::ActiveAndDeactivate() {
  if (!serverEnable()) return;
  const auto show_help = [this](const char* words) {
    links->HelpText_->text = words;
    links->HelpText_->object().parent()->SetActive(!links->HelpText_->text.empty());
  };
  show_help(kNoClientWords);
  Cancel(help_timer_);
  help_timer_ = After(kSecondsOfHelp, [show_help] { show_help(""); });
}

void MainMenuManager::ActiveGamePlay() {
  links->stadiumNoice_->SetEnabled(true);
  if (!links->mainMenuThings_->showing()) return;
  ++links->reciever_->gamePlayedCount_;
  links->reciever_->sender_->GoToGamePlay_ = true;

  // A restart, a disconnect or a resume reloads the scene without emptying the list, which outlives it; the bowlers
  // of a game that was left so would otherwise come first.
  GameManagerHTC& manager = *links->gameManager_;
  manager.ClearOpponentTeamData();
  manager.links->opponentTeamData_->GetIndex(engine().Shared<StoredSettings>().GetInt(keys::kOpponentTeam));

  // However it was prepared, by OK or by the QR panel's button, the next OK starts it.
  SelectMenuButton(kClientGame);
  links->TeamSelectionPanel_->Hide();
  links->QuestPanelSelection->Hide();
  links->LoadingScreen_->Show();
  After(kSecondsOfLoadingScreen, [this] { TurnOnGamePlayThings(); });
}

void MainMenuManager::TurnOnGamePlayThings() {
  links->mainMenuThings_->SetActive(false);
  links->GamePlayThings_->SetActive(true);
  const GameManagerHTC::Links& match = *links->gameManager_->links;
  if (offlineMode_) match.CameraParent_->SetActive(false);
  match.setDataUI_->TurnOnDesiredCamera(offlineMode_ ? SetDataOnUI::kOrbitView : SetDataOnUI::kPlayView);
}

// The link goes with its socket, and the next menu can start a new one.
void MainMenuManager::QuickPlayFunc() {
  TeamSelectionMainMEnu& match = *links->teams->links->teamSelection_;
  match.SetEnabled(true);
  match.GameModeName_ = "QuickPlay";
  links->gameManager_->links->commentary_->SetEnabled(false);
  links->reciever_->object().Destroy();
  links->BallMaterial_->texture = links->limited_overs_ball;
  links->teams->NextBtnTeamCardBorad();
}

}  // namespace wickora
