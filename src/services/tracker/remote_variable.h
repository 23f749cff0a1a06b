#pragma once

#include <string>

#include "engine/core/event.h"

namespace gc {

/// A named setting with a default in code, whose value follows the server. It may be made at any time, and
/// keeps its last value when a delivery lacks its key.
///
///     RemoteInt _cooldown{"interstitialCooldown", 30};
///     if (waited >= _cooldown) ...
class RemoteVariable : public Tracked {
 public:
  /// Raised at each delivery that holds the key, whether or not the value changed.
  Event<> ValueUpdated;

  const std::string& RemoteKey() const { return _remoteKey; }
  bool IsUpdated() const { return _isUpdated; }

  virtual std::string ConvertToString() const = 0;
  std::string ToString() const { return ConvertToString(); }

  /// Reads the settings, when some were received.
  void TryUpdateValue();

 protected:
  explicit RemoteVariable(std::string remoteKey) : _remoteKey(std::move(remoteKey)) {}

  /// The last step of construction. A variable without a key keeps its default for good.
  void FollowSettings();
  virtual void UpdateValue() = 0;

 private:
  std::string _remoteKey;
  bool _isUpdated = false;
};

template <class T>
class RemoteValue final : public RemoteVariable {
 public:
  RemoteValue(std::string remoteKey, T defaultValue);

  const T& Value() const { return _value; }
  operator const T&() const { return _value; }
  const T& Default() const { return _defaultValue; }

  std::string ConvertToString() const override;

 private:
  void UpdateValue() override;

  T _defaultValue;
  T _value;
};

using RemoteBool = RemoteValue<bool>;
using RemoteInt = RemoteValue<int>;
using RemoteFloat = RemoteValue<float>;
using RemoteString = RemoteValue<std::string>;

extern template class RemoteValue<bool>;
extern template class RemoteValue<int>;
extern template class RemoteValue<float>;
extern template class RemoteValue<std::string>;

}  // namespace gc
