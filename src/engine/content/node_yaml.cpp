/*
 * Turns YAML text into a tree of nodes and back. Reading follows the parser's events: a scalar,
 * null or alias goes straight to Finish, while a list or map waits on the stack _open from Begin
 * until End, and goes to Finish from there. Finish hands each complete value to the innermost open
 * container, or makes it the document when none is open. Writing walks the tree recursively into a
 * YAML::Emitter.
 */
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

#include <map>
#include <optional>
#include <sstream>

#include "engine/content/node.h"

namespace gc {

/// Builds nodes straight from the parser's events.
class YamlReader final : public YAML::EventHandler {
 public:
  explicit YamlReader(std::string fileName)
      : _file(std::make_shared<const std::string>(std::move(fileName))) {
    // Text that holds no document raises no events; Read then returns this null node, and its
    // errors can still name the file.
    _document._file = _file;
    _document._line = 1;
  }

  Node Read(std::string_view text) {
    std::istringstream stream{std::string(text)};
    try {
      YAML::Parser(stream).HandleNextDocument(*this);
    } catch (const YAML::Exception& error) {
      // Only the parser's own errors get their place here; a ContentError thrown by one of the
      // handlers passes through unchanged.
      Placed(Node(), error.mark).Fail("{}", error.msg);
    }
    return std::move(_document);
  }

 private:
  /// A list or map that has not ended yet.
  struct Open {
    Node node;
    YAML::anchor_t anchor;
    std::optional<Node> key;  ///< In a map, between a key and its value.
  };

  void OnDocumentStart(const YAML::Mark&) override {}
  void OnDocumentEnd() override {}
  void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    Finish(Placed(Node(), mark), anchor);
  }
  void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                const std::string& value) override {
    Finish(Placed(Node::Text(value), mark), anchor);
  }
  void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    // Finish records an anchor only once its value is complete, so in "&a [*a]" the alias finds
    // nothing yet.
    if (!_anchored.contains(anchor)) Placed(Node(), mark).Fail("an anchor is used within itself");
    Finish(_anchored[anchor], YAML::NullAnchor);
  }
  void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                       YAML::EmitterStyle::value) override {
    Begin(Placed(Node::List(), mark), anchor);
  }
  void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                  YAML::EmitterStyle::value) override {
    Begin(Placed(Node::Map(), mark), anchor);
  }
  void OnSequenceEnd() override { End(); }
  void OnMapEnd() override { End(); }

  Node Placed(Node node, const YAML::Mark& mark) const {
    node._file = _file;
    // Marks count lines from 0.
    node._line = mark.line + 1;
    if (!_open.empty()) {
      const std::optional<Node>& key = _open.back().key;
      // A value in a map gets the pending key, anything else the key of its container: in "sizes:
      // [1, 2]" the list and both items have the key "sizes".
      node._key = key ? key->_scalar : _open.back().node._key;
    }
    return node;
  }

  void Begin(Node node, YAML::anchor_t anchor) { _open.push_back({std::move(node), anchor}); }

  void End() {
    Open ended = std::move(_open.back());
    // The container must be off the stack before Finish, which takes the top of the stack for the
    // parent. Merging comes first, so that an anchor on this map records the merged entries.
    _open.pop_back();
    Merge(ended.node);
    Finish(std::move(ended.node), ended.anchor);
  }

  /// Puts the entries under "<<" in its place, but for those that the map has itself.
  static void Merge(Node& map) {
    const Node* merged = map.Find("<<");
    if (!merged) return;

    // A copy, because the erase below destroys the node that holds the originals. Entries throws
    // when "<<" holds a scalar or a list, and gives nothing for null.
    std::vector<Node> entries = merged->Entries();
    std::erase_if(entries, [&](const Node& entry) { return map.Find(entry._key) != nullptr; });
    // With "a: 1, <<: {a: 2, b: 3}, c: 4" the filter leaves only b, which takes the place of "<<":
    // a is 1, b is 3, c is 4.
    const auto place = map._children.erase(map._children.begin() + (merged - map._children.data()));
    map._children.insert(place, entries.begin(), entries.end());
  }

  void Finish(Node node, YAML::anchor_t anchor) {
    if (anchor != YAML::NullAnchor) _anchored[anchor] = node;
    if (_open.empty()) {
      _document = std::move(node);
      return;
    }

    Open& parent = _open.back();
    if (parent.node.IsList()) {
      parent.node._children.push_back(std::move(node));
    } else if (!parent.key) {
      // Scalar throws for a key that is null, a list or a map.
      if (parent.node.Find(node.Scalar())) node.Fail("'{}' is given twice", node._scalar);
      parent.key = std::move(node);
    } else {
      node._key = std::move(parent.key->_scalar);
      // The value takes its key's line, so a block that begins further down is reported where its
      // key stands.
      node._line = parent.key->_line;
      parent.key.reset();
      parent.node._children.push_back(std::move(node));
    }
  }

  std::shared_ptr<const std::string> _file;
  Node _document;
  std::vector<Open> _open;
  std::map<YAML::anchor_t, Node> _anchored;
};

namespace {

void Emit(const Node& node, YAML::Emitter& out) {
  if (node.IsNull()) {
    out << YAML::Null;
  } else if (node.IsScalar()) {
    out << node.Scalar();
  } else if (node.IsList()) {
    // The first item alone decides the style: a list that is empty or starts with a scalar is
    // written in brackets.
    if (node.Items().empty() || node.Items().front().IsScalar()) out << YAML::Flow;
    out << YAML::BeginSeq;
    for (const Node& item : node.Items()) Emit(item, out);
    out << YAML::EndSeq;
  } else {
    out << YAML::BeginMap;
    for (const Node& entry : node.Entries()) Emit(entry, out << YAML::Key << entry.Key() << YAML::Value);
    out << YAML::EndMap;
  }
}

}  // namespace

Node Node::ParseYaml(std::string_view text, std::string fileName) {
  return YamlReader(std::move(fileName)).Read(text);
}

std::string Node::ToYaml() const {
  YAML::Emitter out;
  Emit(*this, out);
  return out.c_str();
}

}  // namespace gc
