#include "playtest/leak_watch.h"

#include "engine/tween/tween.h"
#include "game/flow/level_controller.h"
#include "playtest/level_report.h"
#include "playtest/player.h"
#include "services/tracker/kvx_gm.h"

namespace gc::playtest {
namespace {

constexpr const char* kCounted[] = {"objects", "tweens", "routines", "listeners"};
/// A timer may happen to be running at one count. A leak shows at every one.
constexpr int kTimesForALeak = 3;

/// All that is made on first use is there by this level, and memory after the later one may be a tenth more.
constexpr int kEarlyLevel = 16;
constexpr int kLateLevel = 100;
constexpr double kMemoryGrowth = 1.1;

}  // namespace

LeakWatch::Census LeakWatch::TakeCensus() {
  // Without a tracker, each level's report waits for an acceptance that never comes.
  const int listeners = EventBase::TotalListenerCount() - KvxGm::Initialized.ListenerCount();
  return {Scene::ObjectCount(), Tween::RunningCount(), Routines::RunningCount(), listeners};
}

void LeakWatch::OnLevelCreated() {
  const Ref<LevelController> levels = LevelController::Instance();
  // An ad, which stops the game's time, has objects of its own.
  if (Clock::TimeScale() == 0) return;

  if (levels->Level == kEarlyLevel) _megabytesEarly = LiveMegabytes();
  if (levels->Level >= kLateLevel && _megabytesEarly && LiveMegabytes() > *_megabytesEarly * kMemoryGrowth) {
    throw Stall(
        fmt::format("the memory has grown from {:.0f} MB to {:.0f} MB", *_megabytesEarly, LiveMegabytes()));
  }
  if (levels->Level <= levels->LevelCount()) return;

  const Census census = TakeCensus();
  const auto [entry, isFirst] = _baselines.try_emplace(levels->Level % levels->LevelCount(), census);
  if (isFirst) return;

  const Census& baseline = entry->second;
  for (std::size_t i = 0; i < census.size(); ++i) {
    _timesGrown[i] = census[i] > baseline[i] ? _timesGrown[i] + 1 : 0;
    if (_timesGrown[i] == kTimesForALeak) {
      throw Stall(fmt::format("the {} have grown from {} to {}", kCounted[i], baseline[i], census[i]));
    }
  }
}

}  // namespace gc::playtest
