/*
 * Lets keyed requests hold a component off through a `KeyLock`, and reports each pass through
 * `SetEnabled`, which ignores those keys.
 */
#include "ui/toolkit/component_base.h"

namespace gc::JXToolbox::Behaviours {

GC_COMPONENT(ComponentBase);

void ComponentBase::SetEnabled(bool enabled) {
  Component::SetEnabled(enabled);
  EnableStateChanged.Raise(IsEnabled());
}

void ComponentBase::SetEnable(bool enable, const std::string& lockKey) {
  EnsureInitialized();
  if (_enableLock.Set(lockKey, !enable)) {
    OnEnableLockerStatusChanged(!enable);
  } else if (!_enableLock.IsLocked()) {
    // No key was held before this call either, so a direct `SetEnabled(false)` may have turned it
    // off.
    InternalEnable(true);
  }
}

void ComponentBase::ClearEnableLocks() {
  EnsureInitialized();
  if (_enableLock.Clear()) OnEnableLockerStatusChanged(false);
}

void ComponentBase::EnsureInitialized() {
  if (!_initialized) Initialize();
}

}  // namespace gc::JXToolbox::Behaviours
