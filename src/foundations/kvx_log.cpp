/*
 * Puts a logger's name and prefix before a message and sends it to the engine's log. The four
 * public methods differ only in the level they hand to Write, which does the filtering.
 */
#include "foundations/kvx_log.h"

#include "engine/core/log.h"

namespace gc::KorvaxLog {

std::string KvxLog::ComponentName() const {
  return _componentName.empty() ? "" : fmt::format("[{}] ", _componentName);
}

void KvxLog::Debug(std::string_view text, std::string_view prefix) const {
  Write(DebugLevels::Debug, text, prefix);
}

void KvxLog::Info(std::string_view text, std::string_view prefix) const {
  Write(DebugLevels::Info, text, prefix);
}

void KvxLog::Warning(std::string_view text, std::string_view prefix) const {
  Write(DebugLevels::Warning, text, prefix);
}

void KvxLog::Error(std::string_view text, std::string_view prefix) const {
  Write(DebugLevels::Error, text, prefix);
}

void KvxLog::Write(DebugLevels level, std::string_view text, std::string_view prefix) const {
  // A logger set to Warning (20) drops Info (10); one set to Special (50) drops even Error (40).
  if (level < DebugLevel || !*IsDebugModeOn) return;

  // Name "Shop", prefix "Buy" and text "ok" give "[Shop] [Buy]: ok"; without a prefix the colon
  // stays.
  const std::string message =
      fmt::format("{}{}: {}", ComponentName(), prefix.empty() ? "" : fmt::format("[{}]", prefix), text);
  switch (level) {
    case DebugLevels::Debug: Log::Warning("[DEBUG] {}", message); break;
    case DebugLevels::Info: Log::Write(LogChannel::Info, message); break;
    case DebugLevels::Warning: Log::Write(LogChannel::Warning, message); break;
    default: Log::Write(LogChannel::Error, message); break;
  }
}

}  // namespace gc::KorvaxLog
