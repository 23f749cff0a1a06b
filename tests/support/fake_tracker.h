#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/http_transport.h"
#include "support/recording_platform.h"

namespace gc {

/// A tracker server without a network, which answers in the next frame of the simulated clock.
struct FakeTracker {
  struct Request {
    /// Empty when the form has no such field.
    std::string Field(std::string_view name) const;
    /// The fields after the three that every request has, as "name=value name=value".
    std::string OwnFields() const;

    std::string path;
    Form form;
    double time;  ///< The clock's real time.
  };

  /// The reply that accepts the game as player 42. `gameSettings` and `settings` are JSON objects, and `more`
  /// is further members, each after a comma.
  static HttpReply Welcome(const std::string& gameSettings = R"({"trackProgress": true})",
                           const std::string& settings = "{}", const std::string& more = "");

  /// Makes this the running application's tracker. It must outlive the application's frames.
  void Install();
  std::vector<Request> RequestsTo(std::string_view path) const;

  /// By path; any other gets a plain success. While an entry is empty, its requests wait.
  std::map<std::string, std::optional<HttpReply>> replies{{"/initialize", Welcome()}};
  std::vector<Request> requests;
};

/// A `PlatformTest` with a fake tracker.
class TrackerTest : public PlatformTest {
 public:
  /// Creates the tracker's host, as the first scene does. It starts with the next frame.
  void CreateHost();
  /// The same, and then runs until the start-up gate is open.
  void OpenGate();

  FakeTracker tracker;
};

}  // namespace gc
