#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/template.h"

namespace gc {

/// Reads, copies and writes trees of objects outside the scene, where no hook runs. docs/content.md has the
/// format.
class ObjectTree {
 public:
  /// A template: one object, named `defaultName` unless it says otherwise.
  static std::shared_ptr<TemplateTree> Read(const Node& object, std::string defaultName);
  /// A scene: its roots become the children of one nameless object.
  static std::shared_ptr<TemplateTree> ReadScene(const Node& scene);
  static std::unique_ptr<SceneObject> Copy(const SceneObject& original);
  static Node Write(const SceneObject& object);

 private:
  class Reader;
  class Copier;

  /// A component's own fields, and "enabled".
  static Fields FieldsOf(const Component& component);
};

}  // namespace gc
