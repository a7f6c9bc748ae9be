#include <enet/enet.h>
#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <utility>

#include "platform/net/peer_link.h"
#include "support/loopback.h"
#include "support/udp_flood.h"

namespace wickora {
namespace {

using WallClock = std::chrono::steady_clock;

constexpr int kLobbyPort = 7777;
constexpr int kHostDevice = 1, kGuestDevice = 2, kFirstStranger = 10;
constexpr double kFrameSeconds = 1.0 / 60;

// Frames in step with the wall clock, as a flood is.
class PacedFrames {
 public:
  template <class Frame>
  void Run(double seconds, double step, Frame&& frame) {
    for (const WallClock::time_point end = next_ + Seconds(seconds); next_ < end;) {
      frame();
      next_ += Seconds(step);
      std::this_thread::sleep_until(next_);
    }
  }

 private:
  static WallClock::duration Seconds(double seconds) {
    return std::chrono::duration_cast<WallClock::duration>(std::chrono::duration<double>(seconds));
  }
  WallClock::time_point next_ = WallClock::now();
};

// A host and a guest, each on a link of its own.
struct TwoLinks {
  // Answers whether they are paired within the time that a caller waits.
  bool Pair() {
    host_link.emplace(host, kLobbyPort);
    return Call();
  }

  // The guest calls the host that is there already. Answers whether they are paired within so many seconds.
  bool Call(double seconds = PeerLink::kSecondsToAnswer) {
    guest_link.emplace(guest, LoopbackAddress(kHostDevice), kLobbyPort);
    for (int frame = 0; frame < seconds * 60 && !paired(); ++frame) Run(kFrameSeconds);
    return paired();
  }

  bool paired() const {
    return host_link && guest_link && host_link->state() == PeerLink::State::Paired &&
           guest_link->state() == PeerLink::State::Paired;
  }

  // The two devices' frames take turns, half a frame apart, as on two machines; a device without a link only waits.
  void Run(double seconds) {
    bool hosts_turn = true;
    frames.Run(seconds, kFrameSeconds / 2, [&] {
      Engine& engine = hosts_turn ? host : guest;
      std::optional<PeerLink>& link = hosts_turn ? host_link : guest_link;
      std::vector<std::string>& heard = hosts_turn ? heard_by_host : heard_by_guest;
      engine.Advance(static_cast<float>(kFrameSeconds));
      if (link) {
        for (std::string& message : link->Poll()) heard.push_back(std::move(message));
      }
      hosts_turn = !hosts_turn;
    });
  }

  Engine host{{.address = LoopbackAddress(kHostDevice)}};
  Engine guest{{.address = LoopbackAddress(kGuestDevice)}};
  std::optional<PeerLink> host_link, guest_link;
  std::vector<std::string> heard_by_host, heard_by_guest;
  PacedFrames frames;
};

// From twenty strangers, the first of them at `first`.
FloodOptions FastestFlood(const std::string& to, int port, int first, std::size_t size, double seconds) {
  return {.to = to,
          .port = port,
          .from = FloodSources(LoopbackAddress(first), 20),
          .size = size,
          .count = 100'000'000,
          .seconds = seconds};
}

// Each device says the frame it is in, every so many frames, and the other hears it within the delay given.
void ExpectEachHearsTheOther(TwoLinks& devices, double seconds, int frames_between_messages,
                             int longest_delay_in_frames) {
  std::vector<std::string> said;
  for (int frame = 0; frame < seconds * 60; frame += frames_between_messages) {
    said.push_back(std::to_string(frame));
    devices.host_link->Send(said.back());
    devices.guest_link->Send(said.back());
    devices.Run(kFrameSeconds * longest_delay_in_frames);
    ASSERT_EQ(devices.heard_by_guest, said) << "at frame " << frame;
    ASSERT_EQ(devices.heard_by_host, said) << "at frame " << frame;
    devices.Run(kFrameSeconds * (frames_between_messages - longest_delay_in_frames));
  }
  EXPECT_TRUE(devices.paired());
}

// A device's call to a port of ours, as a stranger who has once seen one may send it again and again.
std::string RecordedCall() {
  constexpr int kRecorderPort = 7790;
  UdpPeer recorder(kFirstStranger + 60, kRecorderPort);
  Engine caller{{.address = LoopbackAddress(kFirstStranger + 61)}};
  PeerLink link(caller, recorder.address(), kRecorderPort);
  for (int frame = 0; frame < 60; ++frame) {
    caller.Advance(static_cast<float>(kFrameSeconds));
    link.Poll();
    if (const std::vector<std::string> heard = recorder.Received(); !heard.empty()) return heard.front();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return {};
}

// Past the silence that would end the link, both devices still hear each other at once while strangers flood both,
// small datagrams at the host and the largest at the guest: twice a second, each within a quarter of a second.
TEST(PeerLink, TwoDevicesHearEachOtherAtOnceThroughStrangersFastestFloods) {
  constexpr double kSeconds = PeerLink::kSecondsOfSilence + 2;
  TwoLinks devices;
  ASSERT_TRUE(devices.Pair());
  UdpFlood at_host(FastestFlood(LoopbackAddress(kHostDevice), kLobbyPort, kFirstStranger, 16, kSeconds));
  UdpFlood at_guest(
      FastestFlood(LoopbackAddress(kGuestDevice), devices.guest_link->port(), kFirstStranger + 20, 65'507, kSeconds));
  ExpectEachHearsTheOther(devices, kSeconds, 30, 15);
  for (UdpFlood* flood : {&at_host, &at_guest}) {
    flood->Stop();
    EXPECT_GT(flood->sent(), 20'000u);
  }
}

// Calls get past the kernel by their shape, so a flood of a real call, at the host and at the guest, would crowd the
// partner out as junk did. Until the host has shut its door to calls, and each time that it opens it again, the flood
// takes the partner's datagrams of a moment, and they come again: each message is heard within a second.
TEST(PeerLink, TwoDevicesHearEachOtherThroughAFloodOfCalls) {
  constexpr double kSeconds = PeerLink::kSecondsOfSilence + 2;
  const std::string call = RecordedCall();
  ASSERT_FALSE(call.empty());
  TwoLinks devices;
  ASSERT_TRUE(devices.Pair());
  FloodOptions at_host = FastestFlood(LoopbackAddress(kHostDevice), kLobbyPort, kFirstStranger, 0, kSeconds);
  FloodOptions at_guest =
      FastestFlood(LoopbackAddress(kGuestDevice), devices.guest_link->port(), kFirstStranger + 20, 0, kSeconds);
  at_host.payload = at_guest.payload = call;
  UdpFlood host_flood(at_host), guest_flood(at_guest);
  ExpectEachHearsTheOther(devices, kSeconds, 60, 59);
}

// The host turns calls away while they flood in, and answers them again once the flood has gone.
TEST(PeerLink, AThirdIsRefusedOnceAFloodOfCallsHasGone) {
  const std::string call = RecordedCall();
  TwoLinks devices;
  ASSERT_TRUE(devices.Pair());
  FloodOptions options = FastestFlood(LoopbackAddress(kHostDevice), kLobbyPort, kFirstStranger, 0, 0.5);
  options.payload = call;
  UdpFlood flood(options);
  devices.Run(0.5);
  flood.Wait();

  Engine third{{.address = LoopbackAddress(kFirstStranger + 62)}};
  PeerLink caller(third, LoopbackAddress(kHostDevice), kLobbyPort);
  while (caller.state() == PeerLink::State::Waiting) {
    third.Advance(static_cast<float>(kFrameSeconds));
    caller.Poll();
    devices.Run(kFrameSeconds);
  }
  EXPECT_EQ(caller.state(), PeerLink::State::Refused);
  EXPECT_TRUE(devices.paired());
}

TEST(PeerLink, ACallerIsAnsweredWhileStrangersFloodTheHost) {
  TwoLinks devices;
  UdpFlood strangers(
      FastestFlood(LoopbackAddress(kHostDevice), kLobbyPort, kFirstStranger, 16, PeerLink::kSecondsToAnswer + 1));
  devices.frames.Run(0.2, kFrameSeconds, [] {});
  EXPECT_TRUE(devices.Pair());
}

// Strangers who send a copy of a real call again and again, from each of more ports than the host has places every
// two seconds as a caller would: none of them answers the host's answer, and none keeps a real caller out.
TEST(PeerLink, CopiedCallsAtACallersPaceKeepNoCallerOut) {
  constexpr int kPorts = 100;
  const std::string call = RecordedCall();
  ASSERT_FALSE(call.empty());
  TwoLinks devices;
  devices.host_link.emplace(devices.host, kLobbyPort);
  UdpFlood strangers({.to = LoopbackAddress(kHostDevice),
                      .port = kLobbyPort,
                      .from = std::vector<std::string>(kPorts, LoopbackAddress(kFirstStranger)),
                      .rate = kPorts / 2.0,
                      .payload = call,
                      .seconds = 30});
  devices.Run(3);
  EXPECT_TRUE(devices.Call());
}

// While the host is shut to a flood of calls, a sample of them still reaches it, so that it opens soon after the flood
// has gone: a caller who calls as the flood ends is answered at the first or second resend of its call.
TEST(PeerLink, ACallerIsAnsweredSoonAfterAFloodOfCallsHasGone) {
  constexpr double kSecondsOfFlood = 3, kLongestWait = 2.5;
  const std::string call = RecordedCall();
  ASSERT_FALSE(call.empty());
  TwoLinks devices;
  devices.host_link.emplace(devices.host, kLobbyPort);
  FloodOptions options = FastestFlood(LoopbackAddress(kHostDevice), kLobbyPort, kFirstStranger, 0, kSecondsOfFlood);
  options.payload = call;
  UdpFlood flood(options);
  devices.Run(kSecondsOfFlood);
  flood.Wait();
  EXPECT_TRUE(devices.Call(kLongestWait));
}

// A device on ENet alone, which either hosts, welcoming its caller as the link's host does, or calls the host. It can
// go without a word, as a device does that is switched off.
class BareDevice {
 public:
  explicit BareDevice(bool hosts) {
    ENetAddress local{.port = static_cast<enet_uint16>(hosts ? kLobbyPort : 0)};
    enet_address_set_host_ip(&local, LoopbackAddress(hosts ? kHostDevice : kGuestDevice).c_str());
    host_ = enet_host_create(&local, 1, 1, 0, 0);
    if (hosts) return;
    ENetAddress host{.port = kLobbyPort};
    enet_address_set_host_ip(&host, LoopbackAddress(kHostDevice).c_str());
    partner_ = enet_host_connect(host_, &host, 1, kLinkProtocol);
  }
  ~BareDevice() { enet_host_destroy(host_); }

  int port() const { return host_->address.port; }

  // Answers what the last call to ENet found.
  ENetEventType Serve() {
    ENetEvent event;
    if (enet_host_service(host_, &event, 0) <= 0) return ENET_EVENT_TYPE_NONE;
    if (event.type == ENET_EVENT_TYPE_CONNECT && !std::exchange(partner_, event.peer)) Send(std::string());
    if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
    return event.type;
  }

  void Send(const std::string& message) {
    enet_peer_send(partner_, 0, enet_packet_create(message.data(), message.size(), ENET_PACKET_FLAG_RELIABLE));
    enet_host_flush(host_);
  }

 private:
  static constexpr enet_uint32 kLinkProtocol = 0x57434b31;
  ENetHost* host_;
  ENetPeer* partner_ = nullptr;
};

// A caller that answers the host's answer the moment it lands, as one on another machine may, is let through by the
// host's kernel even while the host's poll goes on, and so is paired long before ENet would answer its call again, half
// a second later. The caller runs on a thread of its own: on the host's thread it would answer only once the poll is
// over. Its answer comes before the poll ends most times, so a hundred calls show whether the host ever turns it away.
// The host's frames are a millisecond apart at least, as the link's clock counts whole milliseconds, and it waits for
// the next without sleeping, so that the caller does not come to share its core and answer after the poll.
TEST(PeerLink, ACallerThatAnswersAtOnceIsPairedAtOnce) {
  constexpr int kCalls = 100;
  constexpr auto kLongestHandshake = std::chrono::milliseconds(400), kFrame = std::chrono::milliseconds(1);
  Engine host{{.address = LoopbackAddress(kHostDevice)}};
  for (int call = 0; call < kCalls; ++call) {
    PeerLink link(host, kLobbyPort);
    std::atomic<bool> paired = false;
    std::thread caller([&] {
      BareDevice guest(/*hosts=*/false);
      while (!paired) guest.Serve();
    });
    const WallClock::time_point called = WallClock::now();
    for (WallClock::time_point polled = called, now = called;
         link.state() == PeerLink::State::Waiting && now - called < kLongestHandshake; polled = now) {
      while (now < polled + kFrame) now = WallClock::now();
      host.Advance(std::chrono::duration<float>(now - polled).count());
      link.Poll();
    }
    paired = true;
    caller.join();
    ASSERT_EQ(link.state(), PeerLink::State::Paired) << "call " << call;
  }
}

// A device gone without a word, whose address and port a stranger then sends junk from: the other device shows the
// loss once the link's patience is over, as it does when it hears nothing.
TEST(PeerLink, JunkFromTheAddressOfALostDeviceHidesNoLoss) {
  for (const bool lost_device_hosted : {true, false}) {
    SCOPED_TRACE(lost_device_hosted ? "the host was lost" : "the guest was lost");
    std::optional<BareDevice> other(std::in_place, lost_device_hosted);
    Engine engine{{.address = LoopbackAddress(lost_device_hosted ? kGuestDevice : kHostDevice)}};
    std::optional<PeerLink> link;
    if (lost_device_hosted) {
      link.emplace(engine, LoopbackAddress(kHostDevice), kLobbyPort);
    } else {
      link.emplace(engine, kLobbyPort);
    }
    PacedFrames frames;
    const auto run = [&](double seconds) {
      frames.Run(seconds, kFrameSeconds, [&] {
        engine.Advance(static_cast<float>(kFrameSeconds));
        link->Poll();
        if (other) other->Serve();
      });
    };
    run(1);
    ASSERT_EQ(link->state(), PeerLink::State::Paired);

    const int lost_port = other->port();
    other.reset();
    UdpFlood junk({.to = engine.setup().address,
                   .port = lost_device_hosted ? link->port() : kLobbyPort,
                   .from = {LoopbackAddress(lost_device_hosted ? kHostDevice : kGuestDevice)},
                   .from_port = lost_port,
                   .rate = 2000,
                   .seconds = PeerLink::kSecondsOfSilence + 3});
    run(PeerLink::kSecondsOfSilence + 1);
    EXPECT_EQ(link->state(), PeerLink::State::Lost);
  }
}

// What ENet sends of its own accord, with no message to carry, keeps the link alive past its patience.
TEST(PeerLink, TwoDevicesThatSayNothingStayPaired) {
  TwoLinks devices;
  ASSERT_TRUE(devices.Pair());
  devices.Run(PeerLink::kSecondsOfSilence + 2);
  EXPECT_TRUE(devices.paired());
}

TEST(PeerLink, AMessageLongerThanTheLinkTakesEndsItAndTheLogSaysWhy) {
  // It keeps to no limit.
  BareDevice other(/*hosts=*/true);
  Engine guest{{.address = LoopbackAddress(kGuestDevice)}};
  PeerLink link(guest, LoopbackAddress(kHostDevice), kLobbyPort);
  bool told = false;
  const auto run = [&](double seconds) {
    for (int frame = 0; frame < seconds * 60; ++frame) {
      guest.Advance(static_cast<float>(kFrameSeconds));
      EXPECT_THAT(link.Poll(), testing::IsEmpty());
      while (const ENetEventType event = other.Serve()) told |= event == ENET_EVENT_TYPE_DISCONNECT;
    }
  };
  run(1);
  ASSERT_EQ(link.state(), PeerLink::State::Paired);

  testing::internal::CaptureStderr();
  other.Send(std::string(100'000, 'x'));
  other.Send("after it");
  run(2);
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("a message of 100000 bytes"));
  EXPECT_EQ(link.state(), PeerLink::State::Lost);
  EXPECT_TRUE(told);
}

}  // namespace
}  // namespace wickora
