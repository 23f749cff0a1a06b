#pragma once

#include <cstdint>
#include <string>

namespace gc {

class Tracked;

/// Tells whether a `Tracked` object is still there. Trivially copyable. Main thread only.
class Lifetime {
 public:
  /// The lifetime of nothing: not set, and not alive.
  constexpr Lifetime() = default;

  bool IsSet() const { return _slot != nullptr; }
  bool IsAlive() const { return _slot && _slot->generation == _generation; }
  /// True when there was an object and it is gone. What belongs to nothing never ends.
  bool HasEnded() const { return _slot && _slot->generation != _generation; }
  Tracked* Target() const { return IsAlive() ? _slot->target : nullptr; }

  bool operator==(const Lifetime&) const = default;

 private:
  friend class Tracked;

  /// Slots are recycled but never freed, so a stale lifetime can always look at its own.
  struct Slot {
    Tracked* target = nullptr;
    Slot* nextFree = nullptr;
    std::uint64_t generation = 0;
  };

  Slot* _slot = nullptr;
  std::uint64_t _generation = 0;
};

/// Base of all that a `Ref` can point at, and of all that can own a subscription, routine or callback.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked();

  Lifetime Life() const { return _life; }

  /// How error messages name this object.
  virtual std::string DebugName() const;

 protected:
  /// Empties every handle now, ahead of the destructor.
  void EndLife();

 private:
  static inline Lifetime::Slot* _freeSlots = nullptr;

  Lifetime _life;
};

}  // namespace gc
