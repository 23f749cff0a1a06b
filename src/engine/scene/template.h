#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace gc {

/// The tree of objects in a template file. It is not in the scene, and none of its hooks ever runs.
struct TemplateTree {
  static constexpr std::string_view kSuffix = ".yaml";
  static std::shared_ptr<TemplateTree> FromFile(const std::filesystem::path& file);
  static std::shared_ptr<TemplateTree> FromNode(const Node& node);

  std::unique_ptr<SceneObject> root;
  std::vector<Asset<TemplateTree>> nested;  ///< Kept loaded for as long as this one is.
};

/// Where a new object goes. What is left out stays as in the original, local to the new parent.
struct Placement {
  Ref<SceneObject> parent;
  std::optional<Vec3> position;  ///< In the world.
  std::optional<Quat> rotation;  ///< In the world.
};

/// Copies an object and all below it into the scene, with every described field; references within the tree
/// point into the copy. The creation and enable hooks run within the call, once the copy is in place.
Ref<SceneObject> Instantiate(const SceneObject& original, const Placement& placement = {});

/// A tree of objects from content, ready to be copied into the scene. `T` is the component on its root that
/// the holder cares about; `->` reads that from the template itself.
///
///     Template<WeedJarBehaviour> _jarPrefab;
///     Ref<WeedJarBehaviour> jar = _jarPrefab.Instantiate({.parent = shelf});
template <class T = SceneObject>
class Template {
 public:
  Template() = default;
  Template(std::nullptr_t) {}
  /// Fails when the root has no `T`.
  explicit Template(Asset<TemplateTree> tree) : _tree(std::move(tree)) {
    if (_tree && !Pick(Root())) Fail("the root of '{}' has no {}", Name(), TypeName(typeid(T)));
  }

  static Template Load(std::string_view path) { return Template(Asset<TemplateTree>::Load(path)); }
  static bool Exists(std::string_view path) { return Asset<TemplateTree>::Exists(path); }

  Ref<T> Instantiate(const Placement& placement = {}) const {
    const Ref<SceneObject> copy = gc::Instantiate(Root(), placement);
    return copy ? Pick(*copy) : nullptr;
  }

  explicit operator bool() const { return static_cast<bool>(_tree); }
  const T* operator->() const { return Pick(Root()).Get(); }
  SceneObject& Root() const { return *_tree->root; }
  const std::string& Name() const { return Root().Name(); }
  const Asset<TemplateTree>& Tree() const { return _tree; }

  auto operator<=>(const Template&) const = default;

 private:
  static Ref<T> Pick(SceneObject& root) {
    if constexpr (std::same_as<T, SceneObject>) {
      return root;
    } else {
      return root.Get<T>();
    }
  }

  Asset<TemplateTree> _tree;
};

template <class T>
struct FieldCodec<Template<T>> {
  static void Read(const Node& node, Template<T>& value, const FieldContext&) {
    ReadAt(node, [&] { value = Template<T>(ReadAs<Asset<TemplateTree>>(node)); });
  }
  static Node Write(const Template<T>& value, const FieldContext&) { return value.Tree().ToNode(); }
};

/// An object and all below it, as a template file would hold them.
Node SaveTree(const SceneObject& root);

}  // namespace gc
