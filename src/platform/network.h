#pragma once

#include <memory>
#include <optional>

namespace gc {

enum class Reachability { NotReachable = 0, ViaCarrierDataNetwork = 1, ViaLocalAreaNetwork = 2 };

/// One echo request under way. Destroying it abandons the request.
class Ping {
 public:
  virtual ~Ping() = default;

  /// Never blocks. Empty until the ping has completed, which it may never do; then the round trip in
  /// milliseconds, negative when the request could not be sent.
  virtual std::optional<int> Time() = 0;
};

class Network {
 public:
  virtual ~Network() = default;

  /// Whether there is a route, not whether anything answers on it.
  virtual Reachability CurrentReachability() const = 0;

  /// Pings the address that the platform is set up with.
  virtual std::unique_ptr<Ping> StartPing() = 0;
};

}  // namespace gc
