#pragma once

#include <fmt/format.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/error.h"

namespace gc {

/// An error whose message already names the file and line.
class ContentError : public EngineError {
 public:
  using EngineError::EngineError;
};

/// One value of a content file, and where it stands: nothing, a scalar, a list or a map.
class Node {
 public:
  enum class Kind { Null, Scalar, List, Map };

  Node() = default;
  static Node Text(std::string text);
  /// A scalar that is a number or a truth value, not a text.
  static Node Literal(std::string text);
  static Node List();
  static Node Map();

  /// Throws a `ContentError` for malformed YAML or a key that a map has twice.
  static Node ParseYaml(std::string_view text, std::string fileName);
  std::string ToYaml() const;

  bool IsNull() const { return _kind == Kind::Null; }
  bool IsScalar() const { return _kind == Kind::Scalar; }
  bool IsList() const { return _kind == Kind::List; }
  bool IsMap() const { return _kind == Kind::Map; }
  bool IsLiteral() const { return _isLiteral; }

  // Each of these fails when the node is of another kind; nothing counts as an empty list or map.
  const std::string& Scalar() const;
  const std::vector<Node>& Items() const;
  /// A map's values in file order; each knows its `Key`.
  const std::vector<Node>& Entries() const;

  /// The key that this value stands under; a list's items have their list's.
  const std::string& Key() const { return _key; }
  /// Null when this is no map, or has no such key.
  const Node* Find(std::string_view key) const;
  /// Fails when the key is missing.
  const Node& At(std::string_view key) const;

  void Append(Node item);
  void Set(std::string key, Node value);
  /// A scalar with this node's key as its text, at this node's place in the file.
  Node KeyAsScalar() const;

  /// Throws a `ContentError` that names this node's file, line and key.
  template <class... Args>
  [[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) const {
    throw Error(fmt::format(format, std::forward<Args>(args)...));
  }
  /// The same error, for a fault that is reported rather than thrown.
  ContentError Error(const std::string& message) const;

 private:
  friend class YamlReader;

  Kind _kind = Kind::Null;
  bool _isLiteral = false;
  int _line = 0;
  std::string _key;
  std::string _scalar;
  std::vector<Node> _children;
  std::shared_ptr<const std::string> _file;
};

}  // namespace gc
