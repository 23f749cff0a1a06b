/*
 * Builds and reads the tree of values that content files are parsed into. Lists and maps keep
 * their values in the same vector of children; in a map each child carries its own key, so a
 * lookup is a linear search and the order of entries is kept. Readers that meet the wrong kind
 * throw through Fail, which gets the place and key from Error.
 */
#include "engine/content/node.h"

#include <algorithm>

namespace gc {

Node Node::Text(std::string text) {
  Node node;
  node._kind = Kind::Scalar;
  node._scalar = std::move(text);
  return node;
}

Node Node::Literal(std::string text) {
  Node node = Text(std::move(text));
  node._isLiteral = true;
  return node;
}

Node Node::List() {
  Node node;
  node._kind = Kind::List;
  return node;
}

Node Node::Map() {
  Node node;
  node._kind = Kind::Map;
  return node;
}

const std::string& Node::Scalar() const {
  if (IsNull()) Fail("expected a value (one that starts with # needs quotes)");
  if (!IsScalar()) Fail("expected a single value");
  return _scalar;
}

const std::vector<Node>& Node::Items() const {
  if (!IsList() && !IsNull()) Fail("expected a list");
  return _children;
}

const std::vector<Node>& Node::Entries() const {
  if (!IsMap() && !IsNull()) Fail("expected a map");
  return _children;
}

const Node* Node::Find(std::string_view key) const {
  if (!IsMap()) return nullptr;
  // The pointer leads into _children, so a later Append or Set on this node can leave it dangling.
  const auto found = std::ranges::find(_children, key, &Node::_key);
  return found == _children.end() ? nullptr : &*found;
}

const Node& Node::At(std::string_view key) const {
  const Node* value = Find(key);
  if (!value) Fail("'{}' is missing", key);
  return *value;
}

void Node::Append(Node item) {
  _kind = Kind::List;
  _children.push_back(std::move(item));
}

// A known key has its value replaced where it stands, so the order of entries does not change; a
// new key goes to the end.
void Node::Set(std::string key, Node value) {
  _kind = Kind::Map;
  value._key = std::move(key);
  const auto found = std::ranges::find(_children, value._key, &Node::_key);
  (found == _children.end() ? _children.emplace_back() : *found) = std::move(value);
}

Node Node::KeyAsScalar() const {
  Node node = Text(_key);
  node._key = _key;
  node._line = _line;
  node._file = _file;
  return node;
}

ContentError Node::Error(const std::string& message) const {
  // A node built in code has no file, so its message starts with the key, or has no prefix at all.
  const std::string place = _file ? fmt::format("{}:{}: ", *_file, _line) : "";
  return ContentError(_key.empty() ? place + message : fmt::format("{}{}: {}", place, _key, message));
}

}  // namespace gc
