#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace gc {

/// Where the desktop notes what a phone would send to third parties: one dated line for each entry, in
/// `journal.log`. When that is full it replaces `journal.old.log`, so the two never hold more than twice the
/// limit.
class Journal {
 public:
  static constexpr std::uintmax_t kFileLimit = 128 * 1024;  ///< Bytes.

  /// Without a folder nothing is kept.
  explicit Journal(std::filesystem::path folder) : _folder(std::move(folder)) {}

  /// Main thread only. An overlong entry is cut, and one that cannot be written is dropped.
  void Write(std::string_view entry) const;

 private:
  std::filesystem::path _folder;
};

}  // namespace gc
