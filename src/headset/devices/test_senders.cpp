/*
 * Sends test texts to a device, at most one in each frame, and looks up this machine's own
 * addresses.
 */
#include "headset/devices/test_senders.h"

#include "platform/input/input.h"
#include "platform/scene/engine.h"

namespace wickora {

void UdpSender::SendNetworkMessage(const std::string& msg, const std::string& ip_address) {
  if (sending_in_frame_ == engine().frame_count()) return;
  const std::optional<std::string> address = ResolveIpv4(ip_address);
  if (!address) return engine().log().Warning("no host is called {}", EscapedForLog(ip_address));
  // Marked only once the name has been resolved, so a failed lookup leaves the frame free for
  // another try.
  sending_in_frame_ = engine().frame_count();
  SendToDevice(engine(), *address, listenPort, msg);
}

void UdpSender_::OnFrame() {
  if (!input().Pressed(Key::Space)) return;
  SendNetworkMessage(kTestMessage, IPAddress);
  engine().log().Debug("{}", IPAddress);
}

std::optional<std::string> GetDeviceIp::GetIP(AddressFamily Addfam) {
  const std::vector<std::string> addresses = InterfaceAddresses(Addfam);
  if (!addresses.empty()) return addresses.back();
  if (Addfam == AddressFamily::IPv6) return std::nullopt;
  return "";
}

}  // namespace wickora
