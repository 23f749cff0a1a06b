/*
 * Makes template trees from files or nodes, and live objects from existing ones.
 */
#include "engine/scene/template.h"

#include "engine/scene/object_tree.h"
#include "engine/scene/scene_graph.h"

namespace gc {

GC_ASSET(TemplateTree);

std::shared_ptr<TemplateTree> TemplateTree::FromFile(const std::filesystem::path& file) {
  return ObjectTree::Read(Content::ReadYaml(file), file.stem());
}

// A node has no file name to fall back on, so an object without a name stays nameless.
std::shared_ptr<TemplateTree> TemplateTree::FromNode(const Node& node) { return ObjectTree::Read(node, ""); }

Ref<SceneObject> Instantiate(const SceneObject& original, const Placement& placement) {
  const Ref<SceneObject> copy = SceneGraph::Instance().Insert(ObjectTree::Copy(original), placement.parent);
  // World placement needs the parent linked already, and must precede `Wake` so that hooks see the
  // final place.
  if (placement.position) copy->SetPosition(*placement.position);
  if (placement.rotation) copy->SetRotation(*placement.rotation);
  SceneGraph::Wake(*copy);
  return copy;
}

Node SaveTree(const SceneObject& root) { return ObjectTree::Write(root); }

}  // namespace gc
