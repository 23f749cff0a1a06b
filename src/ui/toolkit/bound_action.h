#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace gc::JXToolbox::Views::Elements {

/// A component with operations that content can bind by name.
class IBindable {
 public:
  virtual ~IBindable() = default;

  /// False when it has no such operation.
  virtual bool Perform(std::string_view operation) = 0;
};

/// A call that content wires up: `{target: Dialog, call: Hide}`. Every object knows "Activate" and
/// "Deactivate"; any other name goes to its `IBindable` components.
struct BoundAction {
  Ref<SceneObject> target;
  std::string call;

  void Describe(Fields& fields);
  /// Nothing once the target is gone. Fails when it has no such operation.
  void Invoke() const;
};

}  // namespace gc::JXToolbox::Views::Elements
