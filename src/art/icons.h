#pragma once

#include "platform/render/texture.h"

namespace wickora {

class Engine;

// clang-format off
enum class Icon {
  Play, Pause, Skip, Restart, Home, Close, Tick, Plus, Power,
  Left, Right, Up, Down, ArrowLeft, ArrowRight, ArrowUp, ArrowDown, Swap,
  Settings, Statistics, List, Trophy, Shirt, Coin, Gift, People, Person, Globe, Lock, Info,
  Sound, Music, Muted, Wifi, NoWifi, Headset, Gamepad, Camera, Finger,
  Bat, Ball, AllRounder, Gloves, Stumps, Target,
  Spinner,
};
// clang-format on

// White on clear and square, so that a widget's colour tints it.
TextureRef IconTexture(Engine& engine, Icon icon);

// A team's flag, 4 wide to 3 high.
TextureRef FlagTexture(Engine& engine, int team);

// The game's emblem: a ball breaking the wicket. Square.
TextureRef EmblemTexture(Engine& engine);

}  // namespace wickora
