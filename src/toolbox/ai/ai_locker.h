#pragma once

#include <string>

#include "foundations/serializable_dictionary.h"

namespace gc::JXToolbox::Packages::AI {

/// Keeps other behaviours from taking over for a while.
class AILocker {
 public:
  /// A behaviour type.
  struct StateKey {
    StateKey(std::string key = {}) : Key(std::move(key)) {}
    operator const std::string&() const { return Key; }
    bool operator==(const StateKey&) const = default;
    std::size_t GetHashCode() const { return Key.empty() ? 0 : std::hash<std::string>()(Key); }

    std::string Key;
  };
  /// For each behaviour type listed, the seconds of the lock after which it may take over. While any is
  /// listed, the lock holds back only those: the others take over by priority at once.
  using LockExceptionDictionary = SerializableDictionary<StateKey, float>;

  void Describe(Fields& fields);

  bool UseTimeLock() const { return _useTimeLock; }
  float LockDuration() const { return _lockDuration; }
  void SetLockDuration(float seconds) { _lockDuration = seconds; }
  bool IgnorePriorityOnLockTimeEnd() const { return _ignorePriorityOnLockTimeEnd; }
  const LockExceptionDictionary& LockExceptionLogics() const { return _lockExceptionLogics; }

 private:
  bool _useTimeLock = false;
  float _lockDuration = 0;
  bool _ignorePriorityOnLockTimeEnd = false;
  LockExceptionDictionary _lockExceptionLogics;
};

}  // namespace gc::JXToolbox::Packages::AI

namespace gc {
GC_DECLARE_FIELD_CODEC(JXToolbox::Packages::AI::AILocker::StateKey);
}
