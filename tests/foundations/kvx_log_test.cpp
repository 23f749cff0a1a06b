/*
 * Checks which messages a log lets through at each level, how it prefixes them and which channel
 * they reach.
 */
#include "foundations/kvx_log.h"

#include "support/engine_test.h"

namespace gc {
namespace {

using testing::ElementsAre;
using Logger = EngineTest;

TEST_F(Logger, WritesAtOrAboveItsLevelAndOnlyInDebugMode) {
  const auto writeAll = [](const KvxLog& log) {
    log.Debug("d");
    log.Info("i", "Open");
    log.Warning("w");
    log.Error("e");
  };
  // None of these four messages may turn up below, where the exact lists have no Silent entry.
  writeAll({"Silent", DebugLevels::None});
  *KvxLog::IsDebugModeOn = true;
  writeAll({"All", DebugLevels::Debug});
  writeAll({"", DebugLevels::Warning});
  writeAll({"Nothing", DebugLevels::Special});

  EXPECT_THAT(Logged(LogChannel::Info), ElementsAre("[All] [Open]: i"));
  // A debug message goes to the warning channel, marked by an extra prefix.
  EXPECT_THAT(Logged(LogChannel::Warning), ElementsAre("[DEBUG] [All] : d", "[All] : w", ": w"));
  EXPECT_THAT(Logged(LogChannel::Error), ElementsAre("[All] : e", ": e"));
}

}  // namespace
}  // namespace gc
