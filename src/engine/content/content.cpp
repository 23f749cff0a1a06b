/*
 * Finds files under the content roots and keeps what was loaded in one table, keyed by kind and
 * path, so that asking again gives the same record. `LoadRecord` reserves an entry, locates the
 * file, has the kind load it and fills the entry in; that load may come back here for further
 * assets. Kinds register themselves during static initialisation, and `Verify` picks among them by
 * suffix.
 */
#include "engine/content/content.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/content/asset.h"
#include "engine/core/global.h"

namespace gc {
namespace {

namespace fs = std::filesystem;

struct Library {
  std::vector<fs::path> roots{Content::DefaultRoot()};
  /// A null record stands for an asset that is being loaded.
  std::map<std::pair<const AssetKind*, std::string>, std::shared_ptr<const AssetRecord>> loaded;
};

Global<Library> library;

// A static inside a function exists from its first use on, which registration needs: the order of
// static initialisation across source files is not fixed.
std::vector<const AssetKind*>& Kinds() {
  static std::vector<const AssetKind*> kinds;
  return kinds;
}

fs::path LocateAsset(const AssetKind& kind, std::string_view path) {
  // Suffixes go before roots: a .json in the last root is found ahead of a .txt in the first.
  for (const std::string_view suffix : kind.suffixes) {
    if (fs::path file = Content::Locate(path, suffix); !file.empty()) return file;
  }
  return {};
}

/// A file as messages name it: from its content root's own name on.
std::string ShortName(const fs::path& file) {
  for (const fs::path& root : library->roots) {
    if (file.native().starts_with(root.native())) return file.lexically_relative(root.parent_path());
  }
  return file;
}

}  // namespace

GC_ASSET(TextAsset);

std::shared_ptr<TextAsset> TextAsset::FromFile(const fs::path& file) {
  return std::make_shared<TextAsset>(TextAsset{Content::ReadText(file)});
}

void ReadAt(const Node& node, const std::function<void()>& read) {
  try {
    read();
  } catch (const ContentError&) {
    throw;
  } catch (const EngineError& error) {
    node.Fail("{}", error.what());
  }
}

namespace Content {

void SetRoots(std::vector<fs::path> roots) { library->roots = std::move(roots); }

fs::path DefaultRoot() {
  std::error_code ignored;
  // When the link cannot be read, the result is the relative path "content".
  return fs::read_symlink("/proc/self/exe", ignored).parent_path() / "content";
}

fs::path Locate(std::string_view path, std::string_view suffix) {
  const fs::path relative = std::string(path).append(suffix);
  // Compares whole path components, so "a/../b" is turned away while "a..b" is not.
  if (relative.is_absolute() || std::ranges::count(relative, fs::path("..")) > 0) return {};

  // A file in an earlier root hides one of the same name in a later root.
  for (const fs::path& root : library->roots) {
    std::error_code ignored;
    if (fs::is_regular_file(root / relative, ignored)) return root / relative;
  }
  return {};
}

std::string ReadText(const fs::path& file) {
  const std::ifstream stream(file, std::ios::binary);
  if (!stream) Fail("cannot read {}", file.string());

  std::ostringstream text;
  text << stream.rdbuf();
  return std::move(text).str();
}

Node ReadYaml(const fs::path& file) { return Node::ParseYaml(ReadText(file), ShortName(file)); }

void UnloadUnused() {
  // Dropping one asset may drop the last reference to another.
  while (std::erase_if(library->loaded, [](const auto& entry) {
           // Counts of one mean that only the table holds the record and only the record holds the
           // value. An asset that is being loaded has a null record with a count of zero, so it
           // stays and is not dereferenced.
           return entry.second.use_count() == 1 && entry.second->value.use_count() == 1;
         }) > 0) {
  }
}

int LoadedCount() { return static_cast<int>(library->loaded.size()); }

void Verify(const fs::path& file) {
  const std::string& name = file.native();
  const AssetKind* best = nullptr;
  std::string_view bestSuffix;
  for (const AssetKind* kind : Kinds()) {
    for (const std::string_view suffix : kind->suffixes) {
      // The longest suffix wins, so a kind for ".x.yaml" is chosen over one for ".yaml", whatever
      // the order of registration.
      if (name.ends_with(suffix) && suffix.size() > bestSuffix.size()) {
        best = kind;
        bestSuffix = suffix;
      }
    }
  }
  if (!best) Fail("{} is no kind of content", name);
  LoadRecord(*best, name.substr(0, name.size() - bestSuffix.size()));
}

std::shared_ptr<const AssetRecord> LoadRecord(const AssetKind& kind, std::string_view path) {
  // The entry goes in as null before the load, so an asset that leads back to itself fails below
  // instead of recursing without end. Nested loads may add entries meanwhile, as insertion into a
  // `std::map` leaves its iterators valid.
  const auto [entry, isNew] = library->loaded.try_emplace({&kind, std::string(path)});
  if (!isNew && !entry->second) Fail("'{}' contains itself", path);
  if (!isNew) return entry->second;

  try {
    const fs::path file = LocateAsset(kind, path);
    if (file.empty()) Fail("there is no content file {}{}", path, fmt::join(kind.suffixes, " or "));
    return entry->second = std::make_shared<AssetRecord>(AssetRecord{kind.load(file), std::string(path)});
  } catch (...) {
    // A null entry left behind would make the next attempt report that the asset contains itself.
    library->loaded.erase(entry);
    throw;
  }
}

bool Exists(const AssetKind& kind, std::string_view path) { return !LocateAsset(kind, path).empty(); }

bool RegisterKind(const AssetKind& kind) {
  Kinds().push_back(&kind);
  return true;
}

}  // namespace Content
}  // namespace gc
