#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/fields.h"

namespace gc {

/// One loaded asset, whatever its type.
struct AssetRecord {
  std::shared_ptr<void> value;
  std::string path;  ///< Empty for an asset written inline or made in code.
  Node source;       ///< What an inline asset was read from.
};

/// A type of asset: which files hold it, and how one is loaded.
struct AssetKind {
  std::vector<std::string_view> suffixes;
  std::shared_ptr<void> (*load)(const std::filesystem::path& file);
};

/// The files under content/, found by resource path: the file's path there without its suffix.
namespace Content {

/// The folders searched, in order. `Application` sets them.
void SetRoots(std::vector<std::filesystem::path> roots);
/// The content folder beside the running program.
std::filesystem::path DefaultRoot();

/// The file of a resource; empty when there is none, or when the path leads out of the content.
std::filesystem::path Locate(std::string_view path, std::string_view suffix);
std::string ReadText(const std::filesystem::path& file);
Node ReadYaml(const std::filesystem::path& file);

/// Forgets the assets that nothing references any more.
void UnloadUnused();
int LoadedCount();

/// Loads a content file as the kind of asset that its suffix names. Fails when no kind has that suffix.
/// `file` is relative to its root.
void Verify(const std::filesystem::path& file);

// For `Asset` and `GC_ASSET`.
std::shared_ptr<const AssetRecord> LoadRecord(const AssetKind& kind, std::string_view path);
bool Exists(const AssetKind& kind, std::string_view path);
bool RegisterKind(const AssetKind& kind);

}  // namespace Content
}  // namespace gc
