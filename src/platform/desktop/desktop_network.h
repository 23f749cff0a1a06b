#pragma once

#include <string>

#include "platform/network.h"

namespace gc {

/// Reachability from the machine's network interfaces, and ICMP echo.
class DesktopNetwork : public Network {
 public:
  /// A public DNS server.
  static constexpr const char* kDefaultPingAddress = "8.8.8.8";

  /// `pingAddress` is a numeric IPv4 or IPv6 address; a name is never looked up, since that would block. A
  /// loopback address says that the game's services run on this machine, and makes the loopback interface
  /// count as a network.
  explicit DesktopNetwork(std::string pingAddress) : _pingAddress(std::move(pingAddress)) {}

  Reachability CurrentReachability() const override;
  std::unique_ptr<Ping> StartPing() override;

 private:
  std::string _pingAddress;
};

}  // namespace gc
