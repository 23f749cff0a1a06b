#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace gc {

struct SocialEvent {
  using Parameters = std::map<std::string, std::string>;

  std::string name;
  std::optional<float> valueToSum;
  Parameters parameters;
};

/// A social network's app events. Callbacks arrive on the main thread.
class SocialEvents {
 public:
  virtual ~SocialEvents() = default;

  virtual bool IsInitialized() const = 0;

  /// `completed` comes whether or not it succeeded; `gameShown` whenever the network covers or uncovers the
  /// game.
  virtual void Initialize(std::function<void()> completed, std::function<void(bool)> gameShown) = 0;

  virtual void ActivateApp() = 0;
  virtual void LogEvent(const SocialEvent& event) = 0;
};

}  // namespace gc
