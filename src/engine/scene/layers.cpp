/*
 * Turns layer names into indices and bit masks and back. Names are looked up in the project
 * settings at each call, so a layer's index is its place in that list.
 */
#include "engine/scene/layers.h"

#include <algorithm>

#include "engine/content/asset.h"
#include "engine/content/project_settings.h"

namespace gc {

Layer Layer::Named(std::string_view name) {
  const std::vector<std::string>& layers = ProjectSettings::Get().layers;
  const auto found = std::ranges::find(layers, name);
  if (found == layers.end()) Fail("the project settings list no layer '{}'", name);
  // A mask has 32 bits, so index 31 is the last that fits; shifting by 32 would be undefined.
  if (found - layers.begin() >= kLimit) Fail("the layer '{}' is one more than {}", name, kLimit);
  return {static_cast<int>(found - layers.begin())};
}

const std::string& Layer::Name() const { return ProjectSettings::Get().layers.at(index); }

LayerMask LayerMask::CollidingWith(Layer layer) {
  LayerMask ignored;
  // A pair counts both ways round. If layer 2 is paired with layer 5, asking for 2 gives a mask
  // with bit 5 clear, and asking for 5 clears bit 2.
  for (const auto& [first, second] : ProjectSettings::Get().ignoredCollisions) {
    if (Layer::Named(first) == layer) ignored = ignored | Of(second);
    if (Layer::Named(second) == layer) ignored = ignored | Of(first);
  }
  return ~ignored;
}

void FieldCodec<Layer>::Read(const Node& node, Layer& value, const FieldContext&) {
  ReadAt(node, [&] { value = Layer::Named(node.Scalar()); });
}

Node FieldCodec<Layer>::Write(const Layer& value, const FieldContext&) { return Node::Text(value.Name()); }

void FieldCodec<LayerMask>::Read(const Node& node, LayerMask& value, const FieldContext&) {
  if (node.IsScalar()) {
    value = node.Scalar() == "Everything" ? LayerMask::Everything() : LayerMask::Of(ReadAs<Layer>(node));
    return;
  }
  value = {};
  // Items are read as masks themselves, so a list may also hold `Everything`. An empty list gives
  // the empty mask.
  for (const Node& item : node.Items()) value = value | ReadAs<LayerMask>(item);
}

Node FieldCodec<LayerMask>::Write(const LayerMask& value, const FieldContext&) {
  if (value == LayerMask::Everything()) return Node::Text("Everything");

  Node names = Node::List();
  for (const std::string& name : ProjectSettings::Get().layers) {
    if (value.Contains(Layer::Named(name))) names.Append(Node::Text(name));
  }
  return names;
}

}  // namespace gc
