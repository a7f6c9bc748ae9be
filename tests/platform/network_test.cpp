#include <gmock/gmock.h>

#include <map>

#include "support/loopback.h"
#include "support/udp_flood.h"

namespace wickora {
namespace {

constexpr int kPort = 9000;

std::vector<std::string> Payloads(const std::vector<Datagram>& datagrams) {
  std::vector<std::string> payloads;
  for (const Datagram& datagram : datagrams) payloads.push_back(datagram.payload);
  return payloads;
}

class NetworkTest : public testing::Test {
 protected:
  Engine engine_{{.address = LoopbackAddress(1)}};
  Network& network_ = engine_.Shared<Network>();
  UdpPeer peer_{2, kPort};
};

TEST_F(NetworkTest, ListenersOnOnePortEachHearOthersButNeverThisDevice) {
  const auto first = network_.Listen(kPort), second = network_.Listen(kPort);
  network_.Send(LoopbackAddress(1), kPort, "own");
  peer_.Send("");
  peer_.Send("hello");
  for (UdpListener* listener : {first.get(), second.get()}) {
    const std::vector<Datagram> heard = listener->TakeWaiting();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].sender, peer_.address());
    EXPECT_EQ(heard[1].payload, "hello");
  }
}

TEST_F(NetworkTest, AFloodPushesOutTheOldest) {
  const auto listener = network_.Listen(kPort);
  for (int i = 0; i < 100; ++i) peer_.Send(std::to_string(i));
  EXPECT_EQ(listener->TakeWaiting().at(0).payload, std::to_string(100 - UdpListener::kQueueLength));
}

TEST_F(NetworkTest, APeerGivenALongerBacklogPushesOutOnlyItsOldestBeyondItAndTheLossIsCounted) {
  constexpr std::size_t kBacklog = 2 * UdpListener::kQueueLength;
  const auto listener = network_.Listen(kPort, kBacklog);
  listener->SetPeer(peer_.address());
  for (std::size_t i = 0; i < kBacklog + 50; ++i) peer_.Send(std::to_string(i));
  EXPECT_EQ(listener->TakeWaiting().at(0).payload, "50");
  EXPECT_EQ(listener->PeerDatagramsDropped(), 50u);
  EXPECT_EQ(listener->PeerDatagramsDropped(), 0u);
}

TEST_F(NetworkTest, DatagramsLongerThanAnyMessageAreNotHeard) {
  const auto listener = network_.Listen(kPort);
  for (const std::size_t size : {UdpListener::kLongestDatagram + 1, std::size_t{65'507}, UdpListener::kLongestDatagram})
    peer_.Send(std::string(size, 'x'));
  const std::vector<Datagram> heard = listener->TakeWaiting();
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].payload.size(), UdpListener::kLongestDatagram);
}

TEST_F(NetworkTest, OnceItsPeerIsKnownAListenerHearsOnlyThePeer) {
  const auto listener = network_.Listen(kPort);
  UdpPeer stranger(3, kPort);
  stranger.Send("before");
  peer_.Send("first");
  listener->SetPeer(peer_.address());
  for (int i = 0; i < 100; ++i) {
    stranger.Send("noise");
    if (i % 10 == 0) peer_.Send(std::to_string(i));
  }
  std::vector<std::string> expected{"first"};
  for (int i = 0; i < 100; i += 10) expected.push_back(std::to_string(i));
  EXPECT_EQ(Payloads(listener->TakeWaiting()), expected);
  listener->SetPeer("");
  stranger.Send("after");
  EXPECT_EQ(Payloads(listener->TakeWaiting()), std::vector<std::string>{"after"});
}

// A listener that knows its peer ignores strangers; once all on a port do, the system keeps strangers out, counting
// what they send as dropped before any listener could hear it.
TEST_F(NetworkTest, TheSystemKeepsOutStrangersWhileEveryListenerOnThePortKnowsItsPeer) {
  UdpPeer stranger(3, kPort), other_peer(4, kPort);
  constexpr int kSent = 20;
  // What a stranger's datagrams sent now come to: those that the system dropped, and those that `listener` hears.
  const auto kept_out = [&](UdpListener* listener) {
    const long drops_before = KernelDrops(LoopbackAddress(1), kPort);
    for (int i = 0; i < kSent; ++i) stranger.Send("noise");
    const long dropped = KernelDrops(LoopbackAddress(1), kPort) - drops_before;
    if (listener) {
      EXPECT_EQ(std::ranges::count(Payloads(listener->TakeWaiting()), "noise"), kSent - dropped);
    }
    return dropped;
  };
  const auto first = network_.Listen(kPort), second = network_.Listen(kPort);
  first->SetPeer(peer_.address());
  EXPECT_EQ(kept_out(second.get()), 0);
  second->SetPeer(other_peer.address());
  EXPECT_EQ(kept_out(nullptr), kSent);
  peer_.Send("peer");
  other_peer.Send("other");
  EXPECT_EQ(Payloads(first->TakeWaiting()), std::vector<std::string>{"peer"});
  EXPECT_EQ(Payloads(second->TakeWaiting()), std::vector<std::string>{"other"});

  auto third = network_.Listen(kPort);
  EXPECT_EQ(kept_out(third.get()), 0);
  third.reset();
  EXPECT_EQ(kept_out(nullptr), kSent);
  first->SetPeer("");
  EXPECT_EQ(kept_out(first.get()), 0);
}

// Senders "a", "b" and "c", in the order of a text: "a" sends "a0", then "a1" and so on.
std::vector<std::string> Heard(const std::string& senders, const std::string& peer = "") {
  DatagramQueue queue;
  queue.SetPeer(peer);
  std::map<char, int> sent;
  for (const char sender : senders) queue.Push({{sender}, fmt::format("{}{}", sender, sent[sender]++)});
  std::vector<std::string> heard;
  while (const auto datagram = queue.Pop()) heard.push_back(datagram->payload);
  return heard;
}

TEST(DatagramQueue, ALoudSenderPushesOutOnlyItsOwn) {
  const std::string flood(300, 's');
  std::vector<std::string> heard = Heard(flood + "a" + flood + "a" + flood);
  ASSERT_EQ(heard.size(), DatagramQueue::kLength + 2);
  EXPECT_EQ(heard.at(0), "a0");
  EXPECT_EQ(heard.at(1), "a1");
  EXPECT_EQ(heard.at(2), "s836");

  heard = Heard(std::string(100, 'p') + flood, "p");
  ASSERT_EQ(heard.size(), DatagramQueue::kLength);
  EXPECT_EQ(heard.front(), "p36");
}

// The peer sends `before` datagrams before it is known, and `after` once it is.
struct Burst {
  std::size_t backlog, before, after;
  std::string oldest_heard;
  std::size_t dropped;
};

TEST(DatagramQueue, ThePeersBacklogHoldsABurstAndCountsWhatItPushesOut) {
  for (const Burst& burst : {Burst{DatagramQueue::kLength, 0, 100, "36", 36}, Burst{1024, 0, 1000, "0", 0},
                             Burst{1024, 10, 1100, "86", 86}, Burst{20, 50, 0, "30", 30}}) {
    DatagramQueue queue(burst.backlog);
    std::size_t sent = 0;
    for (std::size_t i = 0; i < burst.before; ++i) queue.Push({"p", std::to_string(sent++)});
    queue.SetPeer("p");
    for (std::size_t i = 0; i < burst.after; ++i) queue.Push({"p", std::to_string(sent++)});
    const std::string context = fmt::format("backlog {}, {} then {}", burst.backlog, burst.before, burst.after);
    EXPECT_EQ(queue.PeerDatagramsDropped(), burst.dropped) << context;
    EXPECT_EQ(queue.PeerDatagramsDropped(), 0u) << context;
    std::vector<std::string> heard;
    while (const auto datagram = queue.Pop()) heard.push_back(datagram->payload);
    ASSERT_EQ(heard.size(), sent - burst.dropped) << context;
    EXPECT_EQ(heard.front(), burst.oldest_heard) << context;
    EXPECT_EQ(heard.back(), std::to_string(sent - 1)) << context;
  }
}

// Strangers number `senders`, and each sends `rounds` datagrams of `bytes`; the call comes after `before` of them. Into
// a queue already full of one-datagram senders a call is the newest of equals and gives way, so every crowd here
// leaves it room.
struct Crowd {
  int senders, rounds;
  std::size_t bytes;
  int before;
  std::string call = "SC";
};

TEST(DatagramQueue, AQuietCallKeepsItsPlaceHoweverManyStrangersSend) {
  for (const Crowd& crowd :
       {Crowd{2000, 1, 5, 0}, Crowd{200, 20, 5, 4000}, Crowd{200, 20, 5, 0}, Crowd{200, 2, 65'507, 400},
        Crowd{2000, 1, 0, 0}, Crowd{2000, 1, 0, 1000, "Successfull"}}) {
    DatagramQueue queue;
    int sent = 0;
    for (int round = 0; round < crowd.rounds; ++round) {
      for (int sender = 0; sender < crowd.senders; ++sender) {
        if (sent++ == crowd.before) queue.Push({"1.0.0.1", crowd.call});  // Before every stranger by address.
        queue.Push({fmt::format("10.0.{}.{}", sender / 250, 1 + sender % 250), std::string(crowd.bytes, 'x')});
      }
    }
    if (sent == crowd.before) queue.Push({"1.0.0.1", crowd.call});
    int calls = 0;
    while (const auto datagram = queue.Pop()) calls += datagram->payload == crowd.call;
    EXPECT_EQ(calls, 1) << crowd.senders << " strangers, " << crowd.rounds << " rounds of " << crowd.bytes
                        << " bytes, \"" << crowd.call << "\" after " << crowd.before;
  }
}

// 20,000 empty datagrams a second from 2,000 addresses, a frame's worth at a time, and after each frame as many passed
// over as a listener's Serve may: the queue never fills, so a call that comes amid the crowd is found.
TEST(DatagramQueue, AListenerServedEachFrameFindsACallAmongACrowdOfAddresses) {
  constexpr int kAddresses = 2000, kPerFrame = 20'000 / 60, kCallFrame = 30;
  DatagramQueue queue;
  int sent = 0, found_in_frame = -1;
  for (int frame = 0; frame < 2 * kCallFrame && found_in_frame < 0; ++frame) {
    for (int i = 0; i < kPerFrame; ++i) {
      if (frame == kCallFrame && i == kPerFrame / 2) queue.Push({"1.0.0.1", "SC"});
      const int stranger = sent++ % kAddresses;
      queue.Push({fmt::format("10.0.{}.{}", stranger / 250, 1 + stranger % 250), ""});
    }
    for (std::size_t passed = 0; passed < UdpListener::kPassedOverAtMost; ++passed) {
      const auto datagram = queue.Pop();
      if (!datagram) break;
      if (datagram->payload == "SC") found_in_frame = frame;
    }
  }
  EXPECT_EQ(found_in_frame, kCallFrame);
}

TEST(DatagramQueue, AForgottenPeerLeavesNoMoreWaitingThanAnyoneMay) {
  DatagramQueue queue;
  queue.SetPeer("p");
  for (int i = 0; i < 100; ++i) queue.Push({"p", "peer"});
  queue.SetPeer("");
  queue.Push({"a", "call"});
  for (int i = 0; i < 100; ++i) {
    for (int stranger = 0; stranger < 20; ++stranger) queue.Push({fmt::format("s{}", stranger), "noise"});
  }
  std::size_t waiting = 0, calls = 0;
  std::map<std::string, std::size_t> by_sender;
  while (const auto datagram = queue.Pop()) {
    ++waiting;
    ++by_sender[datagram->sender];
    calls += datagram->payload == "call";
  }
  EXPECT_EQ(waiting, DatagramQueue::kSharedLength);
  EXPECT_LT(by_sender["p"], DatagramQueue::kLength);
  EXPECT_EQ(calls, 1u);
}

TEST_F(NetworkTest, AFloodComesFromEachOfItsSourcesAndEndsByCountOrByTime) {
  const auto listener = network_.Listen(kPort);
  UdpFlood paced({.to = LoopbackAddress(1),
                  .port = kPort,
                  .from = FloodSources(LoopbackAddress(10), 3),
                  .rate = 1000,
                  .count = 30});
  paced.Wait();
  EXPECT_EQ(paced.sent(), 30u);
  std::map<std::string, int> heard;
  for (const Datagram& datagram : listener->TakeWaiting()) ++heard[datagram.sender];
  EXPECT_THAT(heard,
              testing::ElementsAre(testing::Pair(LoopbackAddress(10), 10), testing::Pair(LoopbackAddress(11), 10),
                                   testing::Pair(LoopbackAddress(12), 10)));

  UdpFlood fast({.to = LoopbackAddress(1),
                 .port = kPort,
                 .from = {LoopbackAddress(10)},
                 .size = 65'507,
                 .count = 1'000'000'000,
                 .seconds = 0.05});
  fast.Wait();
  EXPECT_LT(fast.sent(), 1'000'000'000u);
  EXPECT_GT(fast.sent(), 0u);
}

TEST_F(NetworkTest, BadPortsAndAddressesAreReportedAndTheGameGoesOn) {
  EXPECT_TRUE(network_.Listen(70000)->TakeWaiting().empty());
  EXPECT_EQ(engine_.log().errors(), 1);
  EXPECT_FALSE(network_.Send("not an address", kPort, "x"));
  EXPECT_TRUE(network_.Send(peer_.address(), kPort, "x"));
  EXPECT_EQ(peer_.Received().size(), 1u);
}

}  // namespace
}  // namespace wickora
