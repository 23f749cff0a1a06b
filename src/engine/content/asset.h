#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/content/content.h"

namespace gc {

/// Shares ownership of something loaded from content/. One path gives one object for as long as it is loaded.
/// Using an empty handle raises an `EngineError`. As a field it is a resource path, or the asset's YAML
/// inline.
///
/// `T` has `static constexpr std::string_view kSuffix` (or an array `kSuffixes`), and one of
///  - `static std::shared_ptr<T> FromFile(const std::filesystem::path&)`, for files that are not YAML;
///  - `static std::shared_ptr<T> FromNode(const Node&)`;
///  - a `Describe(Fields&)` method or a `FieldCodec`, for plain data.
/// Its source file says `GC_ASSET(T);`.
template <class T>
class Asset {
 public:
  Asset() = default;
  Asset(std::nullptr_t) {}
  /// Wraps something made in code.
  explicit Asset(std::shared_ptr<T> value, Node source = {})
      : _record(value ? std::make_shared<AssetRecord>(AssetRecord{std::move(value), {}, std::move(source)})
                      : nullptr) {}

  /// Fails when the resource is missing or faulty.
  static Asset Load(std::string_view path) {
    Asset asset;
    asset._record = Content::LoadRecord(Kind(), path);
    return asset;
  }
  static bool Exists(std::string_view path) { return Content::Exists(Kind(), path); }

  static Asset FromNode(const Node& node) {
    if constexpr (
        requires { &T::FromFile; } && !requires { &T::FromNode; }) {
      node.Fail("expected a resource path");
    } else {
      return Asset(Parse(node), node);
    }
  }

  T* Get() const { return _record ? static_cast<T*>(_record->value.get()) : nullptr; }
  explicit operator bool() const { return _record != nullptr; }
  T* operator->() const {
    if (!_record) Fail("an empty asset handle was used ({})", TypeName(typeid(Asset)));
    return Get();
  }
  T& operator*() const { return *operator->(); }

  /// Empty unless it was loaded from a file of its own.
  std::string_view Path() const { return _record ? std::string_view(_record->path) : std::string_view(); }
  /// What a field writes for this asset.
  Node ToNode() const {
    if (!_record) return {};
    return _record->path.empty() ? _record->source : Node::Text(_record->path);
  }

  auto operator<=>(const Asset&) const = default;

  static const AssetKind& Kind() {
    static const AssetKind kind{Suffixes(), &LoadFile};
    return kind;
  }

 private:
  static std::vector<std::string_view> Suffixes() {
    if constexpr (requires { T::kSuffixes; }) {
      return {std::begin(T::kSuffixes), std::end(T::kSuffixes)};
    } else {
      return {T::kSuffix};
    }
  }

  static std::shared_ptr<void> LoadFile(const std::filesystem::path& file) {
    if constexpr (requires { &T::FromFile; }) {
      return T::FromFile(file);
    } else {
      return Parse(Content::ReadYaml(file));
    }
  }

  static std::shared_ptr<T> Parse(const Node& node) {
    if constexpr (requires { &T::FromNode; }) {
      return T::FromNode(node);
    } else {
      auto value = std::make_shared<T>();
      ReadValue(node, *value);
      return value;
    }
  }

  std::shared_ptr<const AssetRecord> _record;
};

/// Runs `read`, and gives an error that names no place yet the place of `node`.
void ReadAt(const Node& node, const std::function<void()>& read);

template <class T>
struct FieldCodec<Asset<T>> {
  static void Read(const Node& node, Asset<T>& asset, const FieldContext&) {
    asset = nullptr;
    if (node.IsNull()) return;
    ReadAt(node, [&] { asset = node.IsScalar() ? Asset<T>::Load(node.Scalar()) : Asset<T>::FromNode(node); });
  }
  static Node Write(const Asset<T>& asset, const FieldContext&) { return asset.ToNode(); }
};

/// A text file, as it stands.
struct TextAsset {
  static constexpr std::string_view kSuffixes[] = {".json", ".txt"};
  static std::shared_ptr<TextAsset> FromFile(const std::filesystem::path& file);

  std::string text;
};

#define GC_JOIN_TOKENS(a, b) a##b
#define GC_JOIN(a, b) GC_JOIN_TOKENS(a, b)

/// Makes a type's files known to `Content::Verify`.
#define GC_ASSET(Type) \
  static const bool GC_JOIN(kAssetAtLine, __LINE__) = ::gc::Content::RegisterKind(::gc::Asset<Type>::Kind())

}  // namespace gc
