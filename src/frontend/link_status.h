/*
 * Sets the picture, colour and words of a menu's two connection indicators. The client light also
 * serves as the record of the link, since its colour can be asked for afterwards.
 */
#pragma once

#include "platform/ui/widget.h"

namespace wickora {

inline constexpr Color kPureRed{1, 0, 0, 1};
inline constexpr Color kPureGreen{0, 1, 0, 1};

// A menu's indicators of the network and of the link to a headset client.
struct LinkStatus {
  void ShowClient(bool linked) const {
    ConnectivityStatusImage_->color = linked ? kPureGreen : kPureRed;
    OculusConnectionText_->text = linked ? "Connected" : "Not Connected";
  }
  void ShowNetwork(bool reachable, const char* words) const {
    WifiConectivityImage_->texture = reachable ? network_picture : no_network_picture;
    WifiConnectionText_->text = words;
  }
  // Exact comparison works because ShowClient assigns this very constant; a slightly different
  // green would count as not linked.
  bool light_is_green() const { return ConnectivityStatusImage_->color == kPureGreen; }

  Ref<Picture> ConnectivityStatusImage_;
  Ref<Text> OculusConnectionText_;
  Ref<Picture> WifiConectivityImage_;
  Ref<Text> WifiConnectionText_;
  TextureRef no_network_picture;
  TextureRef network_picture;
};

}  // namespace wickora
