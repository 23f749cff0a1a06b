#include "playtest/leak_watch.h"

#include "engine/tween/tween.h"
#include "game/flow/level_controller.h"
#include "playtest/player.h"
#include "services/tracker/kvx_gm.h"

namespace gc::playtest {
namespace {

constexpr const char* kCounted[] = {"objects", "tweens", "routines", "listeners"};

}  // namespace

LeakWatch::Census LeakWatch::TakeCensus() {
  // Without a tracker, each level's report waits for an acceptance that never comes.
  const int listeners = EventBase::TotalListenerCount() - KvxGm::Initialized.ListenerCount();
  return {Scene::ObjectCount(), Tween::RunningCount(), Routines::RunningCount(), listeners};
}

void LeakWatch::OnLevelCreated() {
  const Ref<LevelController> levels = LevelController::Instance();
  if (levels->Level == 1 || (levels->Level - 1) % levels->LevelCount() != 0) return;

  const Census census = TakeCensus();
  if (!_baseline) _baseline = census;
  for (std::size_t i = 0; i < census.size(); ++i) {
    if (census[i] > (*_baseline)[i]) {
      throw Stall(fmt::format("the {} have grown from {} to {}", kCounted[i], (*_baseline)[i], census[i]));
    }
  }
}

}  // namespace gc::playtest
