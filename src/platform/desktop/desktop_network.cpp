#include "platform/desktop/desktop_network.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <algorithm>
#include <string_view>

#include "platform/desktop/icmp_ping.h"

namespace gc {
namespace {

/// An interface gives itself a link-local address even when it is connected to nothing.
bool IsRoutable(const sockaddr& address) {
  if (address.sa_family == AF_INET) {
    constexpr uint32_t kLinkLocalPrefix = 0xA9FE;  // 169.254
    return ntohl(reinterpret_cast<const sockaddr_in&>(address).sin_addr.s_addr) >> 16 != kLinkLocalPrefix;
  }
  return address.sa_family == AF_INET6 &&
         !IN6_IS_ADDR_LINKLOCAL(&reinterpret_cast<const sockaddr_in6&>(address).sin6_addr);
}

Reachability ReachabilityThrough(const ifaddrs& interface, bool loopbackCounts) {
  const bool usable = (interface.ifa_flags & IFF_RUNNING) && interface.ifa_addr &&
                      IsRoutable(*interface.ifa_addr) &&
                      (loopbackCounts || !(interface.ifa_flags & IFF_LOOPBACK));
  if (!usable) return Reachability::NotReachable;

  const bool isModem = std::string_view(interface.ifa_name).starts_with("ww");
  return isModem ? Reachability::ViaCarrierDataNetwork : Reachability::ViaLocalAreaNetwork;
}

}  // namespace

Reachability DesktopNetwork::CurrentReachability() const {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return Reachability::NotReachable;

  const bool loopbackCounts = _pingAddress.starts_with("127.") || _pingAddress == "::1";
  Reachability best = Reachability::NotReachable;
  for (const ifaddrs* interface = interfaces; interface; interface = interface->ifa_next) {
    best = std::max(best, ReachabilityThrough(*interface, loopbackCounts));
  }
  freeifaddrs(interfaces);
  return best;
}

std::unique_ptr<Ping> DesktopNetwork::StartPing() { return std::make_unique<IcmpPing>(_pingAddress); }

}  // namespace gc
