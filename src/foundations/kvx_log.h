#pragma once

#include <string>
#include <string_view>

#include "engine/core/global.h"

namespace gc {
namespace KorvaxLog {

enum class DebugLevels {
  None = 0,
  Debug = 5,
  Info = 10,
  Warning = 20,
  Exception = 30,
  Error = 40,
  Special = 50
};

/// A class's own logger. It writes "[Name] [prefix]: text" for messages at or above its level, and nothing at
/// all while the debug switch is off.
class KvxLog {
 public:
  KvxLog(std::string componentName, DebugLevels debugLevel)
      : DebugLevel(debugLevel), _componentName(std::move(componentName)) {}

  /// "[Name] ", or nothing for an empty name.
  std::string ComponentName() const;
  void SetComponentName(std::string name) { _componentName = std::move(name); }

  void Debug(std::string_view text, std::string_view prefix = "") const;
  void Info(std::string_view text, std::string_view prefix = "") const;
  void Warning(std::string_view text, std::string_view prefix = "") const;
  void Error(std::string_view text, std::string_view prefix = "") const;

  /// The switch of all loggers; off at launch.
  static inline Global<bool> IsDebugModeOn;

  DebugLevels DebugLevel;

 private:
  void Write(DebugLevels level, std::string_view text, std::string_view prefix) const;

  std::string _componentName;
};

/// A truth value as log lines spell it.
constexpr std::string_view BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace KorvaxLog

using KorvaxLog::BoolText;
using KorvaxLog::DebugLevels;
using KorvaxLog::KvxLog;

}  // namespace gc
