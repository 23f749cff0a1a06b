#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "platform/network.h"

namespace gc {

/// One ICMP echo over a non-blocking socket: the kernel's unprivileged ping socket, else a raw one. Where the
/// process may open neither, or the address is not numeric, the ping completes at once with a negative time.
class IcmpPing : public Ping {
 public:
  explicit IcmpPing(const std::string& address);
  ~IcmpPing() override;
  IcmpPing(const IcmpPing&) = delete;
  IcmpPing& operator=(const IcmpPing&) = delete;

  /// Measured to the reply's arrival, however much later this is called.
  std::optional<int> Time() override;

  /// Whether this process is allowed to ping at all.
  static bool IsPermitted();

 private:
  bool Send(const std::string& address);
  /// Reads one waiting packet; false when there is none.
  bool Receive();

  int _socket = -1;
  uint8_t _replyType = 0;
  uint64_t _nonce = 0;  ///< Tells our reply from the others that a raw socket sees.
  std::chrono::system_clock::time_point _sentAt;
  std::optional<int> _time;
};

}  // namespace gc
