#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace gc {

enum class LogChannel { Info, Warning, Error, Exception };

/// The engine's log. Safe to call from any thread.
namespace Log {

using Sink = std::function<void(LogChannel, std::string_view line)>;

void Write(LogChannel channel, std::string_view line);

/// Sends all lines to `sink`; an empty one restores the standard error stream. The sink must not log.
void SetSink(Sink sink);

/// Whether the standard error stream also gets the info channel. Off at first.
void SetVerbose(bool verbose);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogChannel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogChannel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

/// A failure that the caller copes with. Unlike an `EngineError` it is not counted.
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogChannel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log
}  // namespace gc
