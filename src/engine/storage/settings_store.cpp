/*
 * Holds settings in memory and saves them as JSON in a folder that it keeps locked. Opening locks
 * the folder before reading, and falls back on the last good copy when the main file does not
 * parse to an object. Changes only raise a flag; Flush writes both files when it is up. Overrides
 * live in a map of their own, which hides saved values on reading and is not part of what Flush
 * writes.
 */
#include "engine/storage/settings_store.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/log.h"

namespace gc {
namespace {

namespace fs = std::filesystem;

constexpr char kFileName[] = "settings.json";
constexpr char kLastGoodName[] = "settings.last-good.json";
// Lies in the same folder as its target, since a rename is atomic only within one file system.
constexpr char kTemporaryName[] = "settings.tmp";

/// Passes on the result of a system call, or throws its error.
template <class Result>
Result Checked(Result result) {
  if (result < 0) throw std::system_error(errno, std::generic_category());
  return result;
}

class OpenFile {
 public:
  // O_CLOEXEC keeps the descriptor out of programs started from here, which could otherwise hold
  // the folder's lock after this process ends.
  OpenFile(const fs::path& path, int flags)
      : _descriptor(Checked(open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR))) {}
  // A copy would close the same descriptor twice.
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() { close(_descriptor); }

  // A system write may take only part of the text: if 60 of 100 bytes go out, the next round sends
  // the other 40.
  void Write(std::string_view text) const {
    while (!text.empty()) text.remove_prefix(Checked(write(_descriptor, text.data(), text.size())));
  }
  void Sync() const { Checked(fsync(_descriptor)); }
  // Only EWOULDBLOCK means that another holder has the lock. Other errors, such as a file system
  // without locks, do not keep the store from opening.
  bool TryLock() const { return flock(_descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK; }

 private:
  int _descriptor;
};

/// Nothing when the file is missing or holds no JSON object. Members of other types than the
/// store's are passed over.
std::optional<SettingsStore::Values> ReadValues(const fs::path& file) {
  if (!fs::exists(file)) return std::nullopt;
  std::ifstream stream(file);
  // A file that exists but cannot be opened must throw: returning nothing would make Load treat it
  // as damaged and replace it.
  if (!stream) throw std::system_error(errno, std::generic_category(), file.filename().string());

  const auto json = nlohmann::json::parse(stream, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) return std::nullopt;

  SettingsStore::Values values;
  for (const auto& [key, value] : json.items()) {
    const bool isTooLarge =
        value.is_number_unsigned() && !std::in_range<std::int64_t>(value.get<std::uint64_t>());
    // is_number_integer is also true for unsigned numbers, so those above the signed 64-bit range
    // are ruled out first.
    if (value.is_number_integer() && !isTooLarge) values[key] = value.get<std::int64_t>();
    if (value.is_number_float()) values[key] = value.get<double>();
    if (value.is_string()) values[key] = value.get<std::string>();
  }
  return values;
}

std::string ToText(const SettingsStore::Values& values) {
  auto json = nlohmann::json::object();
  for (const auto& entry : values) {
    std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
  }
  return json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

}  // namespace

/// A data folder, locked against other games for as long as this lives.
class SettingsStore::Folder {
 public:
  // The open directory carries the lock and is also what Replace syncs.
  explicit Folder(const fs::path& path) : _path(path), _directory(path, O_RDONLY | O_DIRECTORY) {
    if (!_directory.TryLock()) {
      Fail("Another game is using the data folder {}. Close it, or choose another data folder.",
           path.string());
    }
  }

  fs::path File(std::string_view name) const { return _path / name; }

  // The order matters. The text is synced before the rename, so that the name cannot come to point
  // at unwritten data after a crash, and the directory is synced last to make the rename itself
  // durable.
  void Replace(std::string_view name, std::string_view text) const {
    const OpenFile temporary(File(kTemporaryName), O_WRONLY | O_CREAT | O_TRUNC);
    temporary.Write(text);
    temporary.Sync();
    fs::rename(File(kTemporaryName), File(name));
    _directory.Sync();
  }

  /// Copies rather than moves: a missing file would pass for a new game, should saving now fail.
  fs::path SetAside(std::string_view name) const {
    for (int number = 1;; ++number) {
      const fs::path copy = File(fmt::format("{}.damaged-{}", name, number));
      if (fs::exists(copy)) continue;
      fs::copy_file(File(name), copy);
      // The copy must be on disk before the caller overwrites the original.
      OpenFile(copy, O_RDONLY).Sync();
      return copy;
    }
  }

 private:
  fs::path _path;
  OpenFile _directory;
};

SettingsStore::SettingsStore(const fs::path& folder) {
  if (folder.empty()) return;
  try {
    fs::create_directories(folder);
    _folder = std::make_unique<Folder>(folder);
    Load();
  } catch (const std::system_error& error) {
    Fail("Cannot read the data folder {}: {}. Mend that, or choose another.", folder.string(),
         error.code().message());
  }
}

// Defined here because deleting a Folder needs its full type.
SettingsStore::~SettingsStore() = default;

void SettingsStore::Load() {
  const fs::path file = _folder->File(kFileName);
  if (!fs::exists(file)) return;
  if (auto values = ReadValues(file)) {
    _values = std::move(*values);
    return;
  }

  const auto lastGood = ReadValues(_folder->File(kLastGoodName));
  Log::Warning("{} is damaged; {}.", file.string(),
               lastGood ? "using the last good copy" : "starting afresh");
  _values = lastGood.value_or(Values());
  _damagedFileInPlace = true;
  // Nothing has been changed by a caller yet, but without this Flush would return at once and
  // leave the damaged file in place.
  _unsaved = true;
  Flush();
}

const SettingsStore::Value* SettingsStore::Find(std::string_view key) const {
  for (const Values* values : {&_overrides, &_values}) {
    if (const auto found = values->find(key); found != values->end()) return &found->second;
  }
  return nullptr;
}

void SettingsStore::Set(std::string_view key, Value value) {
  const std::string name(key);
  // The override goes first, so that Find sees the saved value. With 5 saved and 9 overriding it,
  // setting 5 reads as 5 again and needs no save.
  _overrides.erase(name);
  if (const Value* stored = Find(name); stored && *stored == value) return;
  _values[name] = std::move(value);
  _unsaved = true;
}

void SettingsStore::Delete(std::string_view key) {
  const std::string name(key);
  _overrides.erase(name);
  // Removing only an override leaves nothing to save.
  if (_values.erase(name) > 0) _unsaved = true;
}

void SettingsStore::DeleteAll() {
  _overrides.clear();
  _values.clear();
  _unsaved = true;
}

void SettingsStore::Override(std::string_view key, Value value) {
  _overrides[std::string(key)] = std::move(value);
}

bool SettingsStore::Flush() {
  if (!_folder || !_unsaved) return true;
  try {
    if (_damagedFileInPlace) {
      Log::Warning("The damaged file is kept as {}.", _folder->SetAside(kFileName).string());
      // Lowered as soon as the copy exists, so that a failure further down does not make a second
      // copy at the next flush.
      _damagedFileInPlace = false;
    }
    const std::string text = ToText(_values);
    _folder->Replace(kFileName, text);
    _folder->Replace(kLastGoodName, text);
    // Reached only when both files are written; a failure at either leaves the flag up and both
    // are written again.
    _unsaved = false;
  } catch (const std::system_error& error) {
    Log::Error("Could not save {}: {}. The next save will try again.", _folder->File(kFileName).string(),
               error.code().message());
  }
  return !_unsaved;
}

}  // namespace gc
