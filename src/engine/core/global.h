#pragma once

namespace gc {

/// State that the game treats as process-wide belongs to the running `Application`, which discards it when it
/// ends. A test can therefore quit the game and launch it again in one process.
namespace ProcessState {

/// Has `discard(holder)` called when the application ends, the latest first.
void Register(void* holder, void (*discard)(void* holder));
void DiscardAll();

}  // namespace ProcessState

/// A static variable that is made on first use and lasts until the application ends. Main thread only.
///
///     Global<Registry> registry;                              // registry->Find(key)
///     static inline Global<Vec2> FingerOffset{[] { return Vec2(0, 200); }};
template <class T>
class Global {
 public:
  constexpr Global() : _make([] { return T(); }) {}
  constexpr explicit Global(T (*make)()) : _make(make) {}
  Global(const Global&) = delete;
  Global& operator=(const Global&) = delete;

  T* operator->() {
    if (!_value) Make();
    return _value;
  }
  T& operator*() { return *operator->(); }

  bool Exists() const { return _value != nullptr; }

 private:
  void Make() {
    _value = new T(_make());
    ProcessState::Register(this, [](void* holder) {
      T*& value = static_cast<Global*>(holder)->_value;
      T* discarded = value;
      value = nullptr;
      delete discarded;
    });
  }

  T (*_make)();
  T* _value = nullptr;
};

}  // namespace gc
