#include <gtest/gtest.h>

#include "support/loopback.h"

namespace wickora {
namespace {

constexpr int kPort = 9000;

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
    EXPECT_EQ(listener->Take().value().sender, peer_.address());
    EXPECT_EQ(listener->Take().value().payload, "hello");
    EXPECT_FALSE(listener->Take());
  }
}

TEST_F(NetworkTest, AFloodPushesOutTheOldest) {
  const auto listener = network_.Listen(kPort);
  for (int i = 0; i < 100; ++i) peer_.Send(std::to_string(i));
  EXPECT_EQ(listener->Take().value().payload, std::to_string(100 - UdpListener::kQueueLength));
}

TEST_F(NetworkTest, BadPortsAndAddressesAreReportedAndTheGameGoesOn) {
  EXPECT_FALSE(network_.Listen(70000)->Take());
  EXPECT_EQ(engine_.log().errors(), 1);
  EXPECT_FALSE(network_.Send("not an address", kPort, "x"));
  EXPECT_TRUE(network_.Send(peer_.address(), kPort, "x"));
  EXPECT_EQ(peer_.Received().size(), 1u);
}

}  // namespace
}  // namespace wickora
