#pragma once

#include <set>
#include <string>

namespace gc::JXToolbox::Behaviours {

/// Holds something off for as long as any key does.
class KeyLock {
 public:
  bool IsLocked() const { return !_keys.empty(); }

  /// Adds or removes one key. True when that changed `IsLocked`.
  bool Set(const std::string& key, bool holds) {
    const bool wasLocked = IsLocked();
    if (holds) {
      _keys.insert(key);
    } else {
      _keys.erase(key);
    }
    return IsLocked() != wasLocked;
  }

  /// True when it was locked.
  bool Clear() { return !std::exchange(_keys, {}).empty(); }

 private:
  std::set<std::string> _keys;
};

}  // namespace gc::JXToolbox::Behaviours
