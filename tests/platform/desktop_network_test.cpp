/*
 * Checks reachability and pings against the local machine, and the immediate failure of a host
 * name.
 */
#include "platform/desktop/desktop_network.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/desktop/icmp_ping.h"

namespace gc {
namespace {

TEST(DesktopNetwork, LoopbackIsReachableAndAnswersAPing) {
  DesktopNetwork network("127.0.0.1");
  EXPECT_EQ(network.CurrentReachability(), Reachability::ViaLocalAreaNetwork);
  if (!IcmpPing::IsPermitted()) GTEST_SKIP() << "this process may not open an ICMP socket";

  const std::unique_ptr<Ping> ping = network.StartPing();
  // Polls for at most 500 times 10 ms, or 5 s. A failure, -1, ends the wait too and is caught by
  // the check below.
  for (int tries = 0; tries < 500 && !ping->Time(); ++tries)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_GE(ping->Time(), 0);
}

TEST(DesktopNetwork, AnAddressThatIsNotNumericFailsAtOnce) {
  EXPECT_EQ(DesktopNetwork("localhost").StartPing()->Time(), -1);
}

}  // namespace
}  // namespace gc
