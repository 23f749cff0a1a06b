/*
 * Passes each line to the installed sink or else to standard error, under one mutex that also
 * guards the sink and the verbose flag.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>

namespace gc {
namespace {

std::mutex mutex;
Log::Sink currentSink;
bool isVerbose = false;

std::string_view Label(LogChannel channel) {
  switch (channel) {
    case LogChannel::Info: return "info";
    case LogChannel::Warning: return "warning";
    case LogChannel::Error: return "error";
    // Shares the label below the switch, which also serves a value outside the enum.
    case LogChannel::Exception: break;
  }
  return "engine error";
}

}  // namespace

void Log::Write(LogChannel channel, std::string_view line) {
  // Held while the sink runs, so lines reach it one at a time and `SetSink` waits for a call under
  // way.
  const std::lock_guard lock(mutex);
  if (currentSink) {
    currentSink(channel, line);
  } else if (isVerbose || channel != LogChannel::Info) {
    // Not `fmt::print`, which throws when the stream cannot be written.
    std::fputs(fmt::format("{}: {}\n", Label(channel), line).c_str(), stderr);
  }
}

void Log::SetSink(Sink sink) {
  const std::lock_guard lock(mutex);
  currentSink = std::move(sink);
}

void Log::SetVerbose(bool verbose) {
  const std::lock_guard lock(mutex);
  isVerbose = verbose;
}

}  // namespace gc
