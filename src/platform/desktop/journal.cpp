#include "platform/desktop/journal.h"

#include <fmt/chrono.h>

#include <fstream>

#include "engine/core/clock.h"

namespace gc {
namespace {

constexpr std::size_t kLongestEntry = 1000;

}  // namespace

void Journal::Write(std::string_view entry) const {
  if (_folder.empty()) return;

  const std::time_t now = std::chrono::system_clock::to_time_t(Clock::UtcNow());
  std::string line =
      fmt::format("{:%Y-%m-%dT%H:%M:%SZ} {}", fmt::gmtime(now), entry.substr(0, kLongestEntry));
  // Event tokens come from the server, and must not be able to pose as entries of their own.
  std::ranges::replace_if(
      line, [](unsigned char character) { return character < ' '; }, ' ');
  line += '\n';

  const std::filesystem::path file = _folder / "journal.log";
  std::error_code error;
  const std::uintmax_t size = file_size(file, error);
  if (!error && size + line.size() > kFileLimit) {
    rename(file, _folder / "journal.old.log", error);
    if (error) return;
  }
  std::ofstream(file, std::ios::app) << line;
}

}  // namespace gc
