/*
 * Turns nodes into JSON text and reads JSON members back into described records. Reading tries
 * each member on the trial record, gathers those that fit into one map node, and only then reads
 * that node into the real record, so one bad member does not spoil the others.
 */
#include "engine/storage/json_mapping.h"

#include <nlohmann/json.hpp>

namespace gc {
namespace {

constexpr int kMaxDepth = 32;

class LenientContext : public FieldContext {
  bool SkipsUnknownFields() const override { return true; }
};

Node ToNode(const nlohmann::json& json, int depth) {
  if (depth > kMaxDepth) Fail("the JSON text is nested too deeply");
  if (json.is_null()) return {};
  if (json.is_string()) return Node::Text(json.get<std::string>());
  // Numbers and booleans stay as their JSON text, which FromNode parses again.
  if (json.is_primitive()) return Node::Literal(json.dump());

  Node node = json.is_array() ? Node::List() : Node::Map();
  for (const auto& [key, value] : json.items()) {
    // A null keeps its place in a list, so later items do not shift, but is dropped from a map.
    if (json.is_array()) {
      node.Append(ToNode(value, depth + 1));
    } else if (!value.is_null()) {
      node.Set(key, ToNode(value, depth + 1));
    }
  }
  return node;
}

nlohmann::ordered_json FromNode(const Node& node) {
  using Json = nlohmann::ordered_json;
  if (node.IsNull()) return nullptr;
  if (node.IsScalar()) {
    if (!node.IsLiteral()) return node.Scalar();
    // JSON has no way to write infinities.
    return Json::accept(node.Scalar()) ? Json::parse(node.Scalar()) : Json();
  }

  Json json = node.IsList() ? Json::array() : Json::object();
  if (node.IsList()) {
    for (const Node& item : node.Items()) json.push_back(FromNode(item));
  } else {
    for (const Node& entry : node.Entries()) json[entry.Key()] = FromNode(entry);
  }
  return json;
}

template <class Body>
bool Succeeds(Body body) {
  try {
    body();
    return true;
  } catch (const EngineError&) {
    return false;
  }
}

}  // namespace

std::string JsonMapping::ToText(const Node& node) {
  // Invalid UTF-8 is replaced, where the default handler would throw.
  return FromNode(node).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool JsonMapping::ReadFitting(std::string_view text, const Fields& fields, const Fields& trial) {
  const auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) return false;

  const LenientContext context;
  Node fitting = Node::Map();
  for (const Fields::Field& field : trial.All()) {
    const auto member = json.find(field.name);
    if (member == json.end() || member->is_null()) continue;
    Node node;
    const bool fits = Succeeds([&] {
      // The conversion belongs inside the attempt, because nesting that is too deep must cost only
      // this member.
      node = ToNode(*member, 0);
      field.codec->read(node, field.value, context);
    });
    if (fits) fitting.Set(std::string(field.name), std::move(node));
  }
  // Members that fit one by one may still be refused together.
  return Succeeds([&] { fields.Read(fitting, context); });
}

}  // namespace gc
