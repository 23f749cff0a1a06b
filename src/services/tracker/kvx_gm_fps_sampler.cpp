#include "services/tracker/kvx_gm_fps_sampler.h"

#include "engine/core/clock.h"
#include "foundations/coroutine_controller.h"

namespace gc {

void KvxGmFpsSampler::TakeSample(int sampleCount, int sampleRate, Action<float> callback) {
  _snapshots.clear();
  CoroutineController::StartCoroutine(TakeSampleRoutine(sampleCount, sampleRate, std::move(callback)));
}

Routine KvxGmFpsSampler::TakeSampleRoutine(int sampleCount, int sampleRate, Action<float> callback) {
  while (std::ssize(_snapshots) < sampleCount) {
    co_await RealSeconds(1.0f / sampleRate);
    if (Clock::RealDelta() > 0) _snapshots.push_back(1 / Clock::RealDelta());
  }
  callback(static_cast<float>(Mean(SkipOutliers(_snapshots, 1))));
}

}  // namespace gc
