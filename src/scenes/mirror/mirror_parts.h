#pragma once

#include <array>

#include "headset/match_displays.h"
#include "scenes/menu/menu_cast.h"
#include "scenes/mirror/mirror_cast.h"

// The parts of the mirror scene round its actors: the views, the screens and the menu.
namespace wickora {

class BallStrip;
class ClientMirror;
class MainMenuManager;
class ScreenEffects;
class TextMesh;
class UdpReceiverServer;

// The headset player: a rig at the crease that carries his head and his bat hand.
struct PlayerRig {
  Object& CameraParent_;
  Object& PlayerCamera_;
  Object& CameraEye_;
  Object& RightController_;
  Object& bat;
};
PlayerRig AddPlayerRig(Object& parent, MenuTeams& teams);

// The numbered cameras, all switched off, and what only they show.
struct MirrorViews {
  std::array<Ref<Object>, SetDataOnUI::kViewCount> cameras;
  Ref<Object> SignalTextPoint;
  Ref<Animator> replay_camera;
  Ref<Object> ReplayStumps_;
  std::vector<Ref<Animator>> clappers;
  Ref<Object> wagon_wheel;
  Ref<TextMesh> runs_text;
  Ref<Object> OverChangedScene;
  Ref<Object> EndingScene_;
};
MirrorViews AddMirrorViews(MirrorCast& cast, const PlayerRig& rig);

// The match's screens, wired to the manager.
struct MirrorScreens {
  SetDataOnUI& displays;
  BallStrip& strip;
  StatsScript& board;
  ScreenEffects& effects;
  Object& play_panel;
  Object& play_game;
  Text& DebuggerTxt;
};
MirrorScreens AddMirrorScreens(MirrorCast& cast, MenuTeams& teams, const MirrorViews& views);

// What the menu is built on.
struct MirrorMenuStage {
  MainMenuManager& menu;
  Object& mainMenuThings_;
  MenuTeams& teams;
  ClientMirror& mirror;
  UdpReceiverServer& receiver;
  AudioSource& crowd;
};
// Builds and wires the menu with its panels, the toss and the anthems. Answers the menu's screen.
Object& BuildMirrorMenu(MirrorCast& cast, const MirrorMenuStage& stage);

}  // namespace wickora
