/*
 * Builds object trees from content, copies them and writes them back. Reading and copying both
 * take two passes: first all objects and components are made, then the fields are filled in,
 * because a field may refer to something made later. NameScope translates between references in
 * content and objects, while Copier maps originals to their twins. All three directions get a
 * component's fields from FieldsOf.
 */
#include "engine/scene/object_tree.h"

#include <algorithm>
#include <cctype>
#include <span>
#include <unordered_map>

namespace gc {
namespace {

/// The object of that name nearest to `top` among it and all below it; null when there is none.
SceneObject* Nearest(SceneObject& top, std::string_view name, const Node& reference) {
  // Searches level by level and finishes a level before returning, so two matches at the same
  // depth are reported as ambiguous. A match further down does not count against a nearer one.
  for (std::vector<SceneObject*> level{&top}; !level.empty();) {
    SceneObject* found = nullptr;
    std::vector<SceneObject*> next;
    for (SceneObject* object : level) {
      if (object->Name() == name) {
        if (found) reference.Fail("'{}' could be '{}' or '{}'", name, found->Path(), object->Path());
        found = object;
      }
      for (int i = 0; i < object->ChildCount(); ++i) next.push_back(&object->Child(i));
    }
    if (found) return found;
    level = std::move(next);
  }
  return nullptr;
}

/// References as seen from one object.
class NameScope final : public FieldContext {
 public:
  // Writing has just a const object to offer, while Resolve hands out mutable ones, so the
  // constness is cast away here.
  explicit NameScope(const SceneObject& holder) : _holder(const_cast<SceneObject&>(holder)) {}

  SceneObject& Resolve(const Node& reference) const override {
    std::string_view path = reference.Scalar();
    SceneObject* object = &_holder;
    // Only a name in first place is searched for widely; later ones are looked up from the object
    // reached so far. In "Door/Handle", Door may lie anywhere around the holder, but Handle must
    // be found from Door. In "./Door" the dot takes first place, so Door is looked up from the
    // holder itself. An empty path means the holder.
    for (bool isFirst = true; object && !path.empty(); isFirst = false) {
      const std::string_view step = path.substr(0, path.find('/'));
      // The last step has no slash after it: for "Handle" this removes 6 characters, not 7.
      path.remove_prefix(std::min(step.size() + 1, path.size()));
      if (step == "..") {
        object = object->Parent().Get();
      } else if (step != ".") {
        object = isFirst ? NearestAround(step, reference) : object->Find(step).Get();
      }
    }
    if (!object) reference.Fail("there is no object '{}'", reference.Scalar());
    return *object;
  }

  /// The way up to the common parent and down again, which cannot be mistaken for another object of that
  /// name.
  std::string NameOf(const SceneObject& object) const override {
    // From "Room/Lamp" to "Room/Door/Handle" one climb reaches Room, which gives
    // "./../Door/Handle". The leading dot keeps Resolve from searching widely. The two objects
    // need a common ancestor, since the loop climbs until it meets one.
    std::string up = ".";
    const SceneObject* common = &_holder;
    for (; !object.IsWithin(*common); common = &*common->Parent()) up += "/..";
    return up + object.Path().substr(common->Path().size());
  }

 private:
  SceneObject* NearestAround(std::string_view name, const Node& reference) const {
    // The search widens from the holder's own subtree to its parent's and so on, so a match in a
    // narrower scope wins even if it lies deeper.
    for (Ref<SceneObject> scope = _holder; scope; scope = scope->Parent()) {
      if (SceneObject* found = Nearest(*scope, name, reference)) return found;
    }
    return nullptr;
  }

  SceneObject& _holder;
};

void SpreadLayer(SceneObject& object, Layer layer) {
  // Children are compared with the object's old layer, so its own must be set last. Spreading 5
  // from an object on 0 with children on 0 and 3 gives 5, 5 and 3; the child on 3 keeps its layer
  // with all below it.
  for (const Ref<SceneObject>& child : object.Children()) {
    if (child->GetLayer() == object.GetLayer()) SpreadLayer(*child, layer);
  }
  object.SetLayer(layer);
}

}  // namespace

/// Builds the whole tree first and reads the fields afterwards, so that a reference may point forwards.
class ObjectTree::Reader {
 public:
  std::unique_ptr<SceneObject> Build(const Node& node, std::string defaultName, Layer parentLayer) {
    auto object = std::make_unique<SceneObject>(std::move(defaultName));
    if (const Node* base = node.Find("template")) {
      const std::string name = object->Name();
      // The object starts as a copy of the template's root, with fields already filled in, and the
      // node is applied on top. The new tree keeps the template asset in `nested`.
      object = Copy(*_tree->nested.emplace_back(ReadBase(*base))->root);
      if (!name.empty()) object->SetName(name);
    }
    // Layer 0 counts as not chosen, so the object takes its parent's. This comes before Apply,
    // where a "layer" key can still change it.
    if (object->GetLayer() == Layer()) SpreadLayer(*object, parentLayer);
    Apply(node, *object);
    return object;
  }

  void AddChildren(const Node& list, SceneObject& parent) {
    for (const Node& child : list.Items()) parent.Adopt(Build(child, "", parent.GetLayer()));
  }

  std::shared_ptr<TemplateTree> Finish(std::unique_ptr<SceneObject> root) {
    // The nodes are held by pointer, so the content passed to Build must live until this loop is
    // done. By now the whole tree is joined up, and references can reach any part of it.
    for (const auto& [component, node, isOverride] : _unread) {
      const NameScope scope(component->Object());
      const Fields fields = FieldsOf(*component);
      ReadAt(*node, [&] { isOverride ? fields.Override(*node, scope) : fields.Read(*node, scope); });
    }
    _tree->root = std::move(root);
    return _tree;
  }

 private:
  struct Unread {
    Component* component;
    const Node* node;
    bool isOverride;
  };

  static Asset<TemplateTree> ReadBase(const Node& node) {
    if (node.IsNull()) node.Fail("needs a value");
    return ReadAs<Asset<TemplateTree>>(node);
  }

  void Apply(const Node& node, SceneObject& object) {
    // Handled ahead of the other keys, wherever it stands in the node, because children built in
    // the loop below take the object's layer.
    if (const Node* layer = node.Find("layer")) SpreadLayer(object, ReadAs<Layer>(*layer));

    for (const Node& entry : node.Entries()) {
      const std::string& key = entry.Key();
      // A capital first letter marks a component class. The cast is needed because `isupper` is
      // undefined for negative values other than EOF.
      if (std::isupper(static_cast<unsigned char>(key[0]))) {
        ApplyComponents(entry, object);
      } else if (key == "name") {
        object.SetName(entry.Scalar());
      } else if (key == "position") {
        object.SetLocalPosition(ReadAs<Vec3>(entry));
      } else if (key == "rotation") {
        object.SetLocalRotation(ReadAs<Quat>(entry));
      } else if (key == "scale") {
        object.SetLocalScale(ReadAs<Vec3>(entry));
      } else if (key == "active") {
        object._isActiveSelf = ReadAs<bool>(entry);
      } else if (key == "tag") {
        object.SetTag(entry.Scalar());
      } else if (key == "overrides") {
        ApplyOverrides(entry, object);
      } else if (key == "children") {
        // These are adopted in addition to the children that came with a template.
        AddChildren(entry, object);
      } else if (key != "template" && key != "layer" && key != "definitions") {
        entry.Fail("an object has no such key");
      }
    }
  }

  void ApplyOverrides(const Node& overrides, SceneObject& object) {
    for (const Node& entry : overrides.Entries()) {
      // The target already exists, as part of the template's copy or from an earlier key. Apply
      // may meet further overrides inside the entry, so they can nest.
      const Ref<SceneObject> target = object.Find(entry.Key());
      if (!target) entry.Fail("'{}' has no such object", object.Name());
      if (entry.Find("template")) entry.Fail("an override cannot name a template; add a child that does");
      Apply(entry, *target);
    }
  }

  void ApplyComponents(const Node& entry, SceneObject& object) {
    const ComponentFactory factory = ComponentTypes::Find(entry.Key());
    if (!factory) entry.Fail("unknown component");

    // Gathered before anything is attached, so that components added below are not taken for ones
    // to override.
    std::vector<Component*> present;
    for (const auto& component : object._components) {
      if (component->_factory == factory) present.push_back(component.get());
    }
    const std::span<const Node> nodes = entry.IsList() ? std::span(entry.Items()) : std::span(&entry, 1);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      // Entries match existing components of the class by position. With two present and three
      // listed, the first two are overridden and the third is attached as new.
      const bool isOverride = i < present.size();
      _unread.push_back({isOverride ? present[i] : &object.Attach(factory), &nodes[i], isOverride});
    }
  }

  std::shared_ptr<TemplateTree> _tree = std::make_shared<TemplateTree>();
  std::vector<Unread> _unread;
};

class ObjectTree::Copier final : public FieldContext {
 public:
  std::unique_ptr<SceneObject> Run(const SceneObject& original) {
    std::unique_ptr<SceneObject> copy = CopyObject(original);
    // Waits until the whole tree is copied, because a field may point to any object or component
    // in it, and CopyOf knows just the twins made so far.
    for (const auto& [from, to] : _components) FieldsOf(*to).CopyFrom(FieldsOf(*from), *this);
    return copy;
  }

  Tracked* CopyOf(Tracked* original) const override {
    const auto found = _copies.find(original);
    // Whatever lies outside the copied tree is kept as it is, so a reference to it is shared by
    // original and copy. Null is not in the map either and stays null.
    return found == _copies.end() ? original : found->second;
  }

 private:
  std::unique_ptr<SceneObject> CopyObject(const SceneObject& original) {
    auto copy = std::make_unique<SceneObject>(original._name);
    _copies[&original] = copy.get();
    copy->_tag = original._tag;
    copy->_layer = original._layer;
    copy->_isActiveSelf = original._isActiveSelf;
    copy->SetLocalPosition(original.LocalPosition());
    copy->SetLocalRotation(original.LocalRotation());
    copy->SetLocalScale(original.LocalScale());

    for (const Ref<Component>& component : original.GetAll<Component>()) {
      // The stored factory makes a component of the same class without a look-up by name.
      Component& twin = copy->Attach(component->_factory);
      _copies[component.Get()] = &twin;
      _components.emplace_back(component.Get(), &twin);
    }
    for (const Ref<SceneObject>& child : original.Children()) copy->Adopt(CopyObject(*child));
    return copy;
  }

  std::unordered_map<const Tracked*, Tracked*> _copies;
  std::vector<std::pair<const Component*, Component*>> _components;
};

std::shared_ptr<TemplateTree> ObjectTree::Read(const Node& object, std::string defaultName) {
  Reader reader;
  return reader.Finish(reader.Build(object, std::move(defaultName), Layer()));
}

std::shared_ptr<TemplateTree> ObjectTree::ReadScene(const Node& scene) {
  for (const Node& entry : scene.Entries()) {
    if (entry.Key() != "objects" && entry.Key() != "definitions") entry.Fail("a scene has only 'objects'");
  }
  Reader reader;
  // A nameless object serves as the single root that TemplateTree needs; the scene's top objects
  // become its children.
  auto holder = std::make_unique<SceneObject>("");
  reader.AddChildren(scene.At("objects"), *holder);
  return reader.Finish(std::move(holder));
}

std::unique_ptr<SceneObject> ObjectTree::Copy(const SceneObject& original) { return Copier().Run(original); }

Node ObjectTree::Write(const SceneObject& object) {
  Node node = Node::Map();
  node.Set("name", Node::Text(object.Name()));
  node.Set("position", WriteValue(object.LocalPosition()));
  node.Set("rotation", WriteValue(object.LocalRotation()));
  node.Set("scale", WriteValue(object.LocalScale()));
  node.Set("active", WriteValue(object.IsActiveSelf()));
  node.Set("tag", Node::Text(object.Tag()));
  node.Set("layer", WriteValue(object.GetLayer()));

  for (const Ref<Component>& component : object.GetAll<Component>()) {
    std::string type(ComponentTypes::NameOf(*component));
    // Components of one class share a list under its name, in the object's order, even when there
    // is just one. ApplyComponents accepts that form. The list is taken out, extended and set
    // again.
    Node all = node.Find(type) ? node.At(type) : Node::List();
    all.Append(FieldsOf(*component).Write(NameScope(object)));
    node.Set(std::move(type), std::move(all));
  }

  Node children = Node::List();
  for (const Ref<SceneObject>& child : object.Children()) children.Append(Write(*child));
  node.Set("children", std::move(children));
  return node;
}

Fields ObjectTree::FieldsOf(const Component& component) {
  Fields fields = Fields::Of(component);
  // Added here so that the switch is read, copied and written along with the described fields.
  // Filling it this way bypasses SetEnabled, so no hook runs. The cast lets one function serve
  // both reading and writing.
  fields.Add("enabled", const_cast<bool&>(component._isEnabled));
  return fields;
}

}  // namespace gc
