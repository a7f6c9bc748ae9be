/*
 * Opens and closes what lies beside the mirror's menu by showing and hiding linked widgets. No
 * open or closed state is kept here: each frame the keys go by which widget is shown, and the
 * music goes by the one stored setting that both switches share. Opening the leaderboard reaches
 * through the menu into the match to silence it.
 */
#include "headset/mirror_panels.h"

#include "core/settings_keys.h"
#include "frontend/menu_sound.h"
#include "headset/headset_match.h"
#include "headset/mirror_menu.h"
#include "headset/server_link.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/engine.h"
#include "platform/storage/stored_settings.h"
#include "presentation/camera_rigs.h"
#include "presentation/headset_commentary.h"

namespace wickora {

void MirrorPanels::StartMusic(bool phone) {
  links->phone_switch.soundParent->Show(phone);
  links->LeagueObj->Show(phone);
  links->tv_switch.soundParent->Show(!phone);
  const int stored = engine().Shared<StoredSettings>().GetInt(keys::kCricMusic);
  // Any other stored number leaves the music and both icons as they stand.
  if (stored == 0 || stored == 1) ApplyMusicSwitch(phone ? links->phone_switch : links->tv_switch);
}

void MirrorPanels::FlipSwitch(const MusicSwitch& music) {
  // ApplyMusicSwitch reads the setting back from the store, so the turn has to come first. If the
  // turn reports false, nothing is redrawn.
  if (TurnMusicSwitch(engine().Shared<StoredSettings>())) ApplyMusicSwitch(music);
}

void MirrorPanels::ApplyMusicSwitch(const MusicSwitch& music) {
  const bool plays = MusicSwitchPlays(engine().Shared<StoredSettings>());
  music.soundOn->Show(plays);
  music.soundOff->Show(!plays);
  plays ? music.cricMusic->Play() : music.cricMusic->Pause();
}

void MirrorPanels::ShowLeaderBoard() {
  links->QrCode_->Hide();
  links->LeaderBoard_->Show();
  links->menu->links->TeamSelectionPanel_->Hide();
  links->menu->PlayTrailer(true);

  // Nothing of a match is heard or seen behind it.
  const GameManagerHTC::Links& match = *links->menu->links->gameManager_->links;
  match.commentary_->AudioSource_->SetEnabled(false);
  match.GamePlayPanels_[GameManagerHTC::kCardPanel]->SetActive(false);
  links->menu->links->stadiumNoice_->SetEnabled(false);
}

LeaderBoardSilence::LeaderBoardSilence(AudioSource& voice) : voice_(voice) {}

void LeaderBoardSilence::OnDisable() {
  if (voice_) voice_->SetEnabled(true);
}

void MirrorPanels::HideLeaderBoard() {
  const MainMenuManager::Links& menu = *links->menu->links;
  links->LeaderBoard_->Hide();
  menu.TeamSelectionPanel_->Show();
  // ShowLeaderBoard started the trailer, so closing the board over the mobile panel has to stop it
  // again.
  links->menu->PlayTrailer(menu.QuestPanelSelection->shown());
}

void MirrorPanels::LeaderBoardMenuSelection(int tab) {
  for (int i = 0; const Ref<Text>& label : links->LeaderBoardUpperBarTexts_) {
    const bool selected = i++ == tab;
    // The bool serves as the index: for tab 2, label 2 takes colour 1 and the others take colour
    // 0.
    label->color = links->LeaderBoardSelctionColors_[selected];
    label->weight = selected ? FontWeight::Bold : FontWeight::Regular;
    label->size = kTabLabelSize;
  }
  if (tab < 0 || tab > kSettingsTab) return;  // No tab of that number: its label alone, if it has one, is picked.
  if (tab == 0) links->SettingIcon_->color = kWhite;
  links->setingPanel_->Show(tab == kSettingsTab);
  links->leaderboard_panes->Show(tab != kSettingsTab);
  if (tab == kSettingsTab) links->menu->PlayTrailer(false);
}

// 0 and 1 wake the link as well and bring back the other part: 0 hides thing 0 and shows thing 1.
// 2 leaves the scenery as it was.
void MirrorPanels::ActiveEnvironmtThings(int choice) {
  links->menu->links->reciever_->object().SetActive(choice != 2 && choice != 3);
  if (choice != 0 && choice != 1 && choice != 3) return;
  for (int i = 0; const Ref<Object>& thing : links->EnvironmentThings_) thing->SetActive(choice != 3 && i++ != choice);
}

void MirrorPanels::ShowQRCode() {
  links->QrCode_->Show();
  links->TeamSelectionBg_->Hide();
  links->cameraRotation_->SetEnabled(false);
}

void MirrorPanels::HideQRCode() {
  links->QrCode_->Hide();
  links->TeamSelectionBg_->Show();
  links->cameraRotation_->SetEnabled(true);
}

void MirrorPanels::DisableQRCode() {
  HideQRCode();
  links->menu->ActiveGamePlay();
}

void MirrorPanels::OnFrame() {
  if (links->QrCode_->shown()) {
    // Asked each frame, so the offer comes and goes with the client while the panel is open.
    links->qr_play_offer->Show(links->menu->udpConnection());
    // The leaderboard's branch is not reached while this panel is open, so one Escape closes one
    // of them.
    if (input().Take(Key::Escape)) HideQRCode();
  } else if (links->LeaderBoard_->shown() && input().Take(Key::Escape)) {
    HideLeaderBoard();
  }
}

}  // namespace wickora
