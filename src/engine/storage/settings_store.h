#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace gc {

/// Keys and values, kept as one flat JSON object in the `settings.json` of a data folder.
///
/// Game code reaches the running application's store through `Settings`.
class SettingsStore {
 public:
  using Value = std::variant<std::int64_t, double, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  /// Claims `folder`, making it if need be, and reads it; with an empty path the store lives in
  /// memory only. A damaged file is set aside and the last good copy takes its place.
  /// Throws when the folder cannot be read or another game is using it.
  explicit SettingsStore(const std::filesystem::path& folder = {});
  ~SettingsStore();

  /// Null when the key is absent. Valid until the next change.
  const Value* Find(std::string_view key) const;
  void Set(std::string_view key, Value value);
  void Delete(std::string_view key);
  void DeleteAll();

  /// Makes `key` read as `value` until it is next set or deleted, without that ever being saved.
  void Override(std::string_view key, Value value);

  /// Saves what changed, so that a kill at any moment leaves the old data or the new. A failure
  /// is logged and keeps the old file, and the next flush tries again.
  bool Flush();

 private:
  class Folder;

  void Load();

  std::unique_ptr<Folder> _folder;  ///< Null for a store in memory.
  Values _values;
  Values _overrides;
  bool _unsaved = false;
  bool _damagedFileInPlace = false;  ///< Nothing is saved until it has been set aside.
};

}  // namespace gc
