/*
 * Exchanges short texts over UDP with the bat device and the companion application. Each frame a
 * receiver offers waiting datagrams to its Handle, which pairs with a sender whose text holds the
 * expected word. Pairing writes that address into ip_ of the matching sending component, so later
 * messages go there and not to everyone. The companion's texts are then carried out as commands on
 * whichever menu or match the scene holds.
 */
#include "headset/devices/device_links.h"

#include "core/settings_keys.h"
#include "headset/headset_match.h"
#include "headset/menu/headset_menu.h"
#include "platform/net/addresses.h"
#include "platform/scene/engine.h"
#include "platform/storage/stored_settings.h"

namespace wickora {
namespace {

constexpr float kVibrationSeconds = 2;

bool Mentions(std::string_view text, std::string_view keyword) { return text.find(keyword) != text.npos; }

}  // namespace

void SendToDevice(Engine& engine, const std::string& address, int port, std::string_view message) {
  engine.Shared<Network>().Send(address == kEveryDevice ? engine.setup().broadcast_address : address, port, message);
}

void DeviceReceiver::OnCreate() { listener_ = engine().Shared<Network>().Listen(listenPort()); }

void DeviceReceiver::OnFrame() {
  // Asked anew each frame, because Handle may have paired since the last one.
  listener_->SetPeer(PairedAddress());
  listener_->Serve([this](const Datagram& datagram) {
    // Strangers may send thousands a frame.
    if (engine().log().verbose()) engine().log().Debug("{} MSg={}", datagram.sender, EscapedForLog(datagram.payload));
    return Handle(datagram);
  });
}

void CommunicationManagerAPP::Tell(std::string_view message) {
  if (Connected_) SendMessage(message);
}

void CommunicationManager_::OnCreate() {
  const auto& stored = engine().Shared<StoredSettings>();
  // Unless both stored parts are valid, the sender keeps its broadcast address and the port it was
  // built with.
  if (const auto address = BatAddress::Of(stored.GetText(keys::kIp), stored.GetText(keys::kPort))) SetIpPort(*address);
}

void CommunicationManager_::SetIpPort(const BatAddress& address) {
  ip_ = address.ip;
  udpPort = address.port;
  auto& stored = engine().Shared<StoredSettings>();
  stored.SetText(keys::kIp, ip_);
  stored.SetText(keys::kPort, std::to_string(udpPort));
  engine().log().Debug("the bat is at {}:{}", ip_, udpPort);
}

void CommunicationManager_::SendMessageToBat(const std::string& batpos, int state_, float intensity_) {
  // For example, "Middle", 1 and 1 give "Middle,1,1.0".
  SendMessage(fmt::format("{},{},{:.1f}", batpos, state_, intensity_));
}

void CommunicationManager_::TurnOffViberation(std::string namePoint_) {
  Run(TurnOffAfterSomeTime(std::move(namePoint_)));
}

// The name is taken by value because the routine outlives its caller: a reference could dangle by
// the time the wait is over.
Routine CommunicationManager_::TurnOffAfterSomeTime(std::string part) {
  co_await Seconds{kVibrationSeconds};
  SendMessageToBat(part, 0, 1);
}

bool UdpReceiver_::Handle(const Datagram& datagram) {
  if (Connected_ || !Mentions(datagram.payload, "Wickora")) return false;
  Connected_ = true;
  // Set before anything is sent, so that the acknowledgement goes to the bat alone.
  communicationManager->ip_ = datagram.sender;
  if (HTCMainMenu* menu = scene().Find<HTCMainMenu>()) {
    menu->links->bat_panel->ShowNewBat();
    companion_->Tell("BatConnected");
  }
  communicationManager->SendMessage("Acknowledge");
  return true;
}

bool UdpReceiverAPP::Handle(const Datagram& datagram) {
  // The text that pairs is not used up by it: it passes the next check and is obeyed as well.
  if (!Connected_ && Mentions(datagram.payload, "Bailmate")) Pair(datagram.sender);
  if (!Connected_ || datagram.sender != communicationManager->ip_) return false;
  Obey(datagram.payload);
  return true;
}

void UdpReceiverAPP::Pair(const std::string& address) {
  Connected_ = communicationManager->Connected_ = true;
  communicationManager->ip_ = address;
  communicationManager->SendMessage("ConnectIT");
  // If the bat paired first, Tell was still silent, so the companion hears of it here.
  if (bat_->Connected_) communicationManager->SendMessage("BatConnected");
}

// One text may hold several commands.
void UdpReceiverAPP::Obey(const std::string& text) {
  // Looked up for each text, because menus and matches come and go with scenes. A command whose
  // target is absent is dropped.
  HTCMainMenu* menu = scene().Find<HTCMainMenu>();
  GameManagerHTC* match = scene().Find<GameManagerHTC>();
  if (menu && Mentions(text, "Data")) menu->UpdateData(text);
  if (menu && Mentions(text, "Play")) menu->PlayGameBtn();
  if (match && Mentions(text, "ResetView")) match->ResetHeadSetView();
  if (menu && Mentions(text, "BatConnection")) menu->links->bat_panel->SaveIPFromAPP(text);
}

}  // namespace wickora
