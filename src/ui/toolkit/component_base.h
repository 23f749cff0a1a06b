#pragma once

#include "engine/scene/component.h"
#include "ui/toolkit/key_lock.h"

namespace gc::JXToolbox::Behaviours {

/// A component that tells of its enabled state, and that several parties can hold off, each with a key.
class ComponentBase : public Component {
 public:
  Event<bool> EnableStateChanged;

  /// Runs when it is created, or earlier when it is used first.
  virtual void Initialize() { _initialized = true; }
  bool Initialized() const { return _initialized; }

  bool Enabled() const { return IsEnabled(); }
  /// Passes over the locks, and raises `EnableStateChanged` even when nothing changes.
  void SetEnabled(bool enabled);

  /// Off, it stays off until the same key, and every other, has turned it on again.
  void SetEnable(bool enable, const std::string& lockKey = {});
  void ClearEnableLocks();

 protected:
  void OnCreate() override { EnsureInitialized(); }
  virtual void OnEnableLockerStatusChanged(bool locked) { InternalEnable(!locked); }
  virtual void InternalEnable(bool enable) { SetEnabled(enable); }

  void EnsureInitialized();

 private:
  bool _initialized = false;
  KeyLock _enableLock;
};

}  // namespace gc::JXToolbox::Behaviours
