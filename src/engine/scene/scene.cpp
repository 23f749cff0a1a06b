/*
 * Replaces the contents of the live scene with those of a file, and answers questions about the
 * whole of it. Loading builds the new objects outside the scene first, and only then unloads the
 * old roots and moves the new ones in.
 */
#include "engine/scene/scene.h"

#include "engine/scene/object_tree.h"
#include "engine/scene/scene_graph.h"

namespace gc {
namespace {

struct SceneFile {
  static constexpr std::string_view kSuffix = ".scene.yaml";
  static std::shared_ptr<SceneFile> FromNode(const Node& node) {
    return std::make_shared<SceneFile>(SceneFile{ObjectTree::ReadScene(node)});
  }

  std::shared_ptr<TemplateTree> tree;
};

GC_ASSET(SceneFile);

/// Held so that the templates within it stay loaded while it is the scene.
Global<Asset<SceneFile>> currentFile;

template <class Visit>
void Walk(const SceneObject& parent, Visit visit) {
  for (const Ref<SceneObject>& child : parent.Children()) {
    visit(*child);
    Walk(*child, visit);
  }
}

}  // namespace

SceneObject& Scene::Create(std::string name, Ref<SceneObject> parent) {
  SceneObject& object = SceneGraph::Instance().Insert(std::make_unique<SceneObject>(std::move(name)), parent);
  SceneGraph::Wake(object);
  return object;
}

void Scene::Load(std::string_view path) {
  const std::string name(path);  // `path` may belong to something in the old scene.
  const auto file = Asset<SceneFile>::Load(name);
  const std::unique_ptr<SceneObject> holder = ObjectTree::Copy(*file->tree->root);

  *currentFile = file;
  SceneGraph::Instance().Unload();
  // The holder itself stays outside: its children move under the hidden top, and the empty shell
  // is freed on return.
  SceneGraph::Instance().InsertChildrenOf(*holder);
  Loaded.Raise(name);
}

const SceneObject& Scene::Top() { return SceneGraph::Instance().Top(); }

int Scene::ObjectCount() {
  int count = 0;
  // Switched-off objects count, but doomed ones and all below them do not, since `Children` leaves
  // them out.
  Walk(Top(), [&](const SceneObject&) { ++count; });
  return count;
}

}  // namespace gc
