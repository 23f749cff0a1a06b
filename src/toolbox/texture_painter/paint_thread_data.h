#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/math/math.h"

namespace gc::JXToolbox::Packages::TexturePainter::Behaviours {

/// A run of pixels for one thread to paint.
struct PaintThreadJob {
  int RangeStart = 0;
  int RangeEnd = 0;
  int StartIndexY = 0;
  int StartIndexX = 0;
};

/// A gate for threads. It stays open from `Set` until `Reset`, and starts open.
class ManualResetEvent {
 public:
  void Set();
  void Reset() { _isSet = false; }
  void Wait() const { _isSet.wait(false); }

 private:
  std::atomic<bool> _isSet = true;
};

/// The bookkeeping of one painting thread.
class PaintThreadData {
 public:
  /// Appends `job`, or else removes the first job and, when that leaves none, calls `onJobsFinished` while
  /// still holding the lock. Safe from any thread.
  void SetJobs(bool add, PaintThreadJob job = {}, const std::function<void()>& onJobsFinished = {});
  /// A copy, safe from any thread.
  std::deque<PaintThreadJob> Jobs() const;

  /// The frame time, for threads, which must not ask the clock.
  static inline std::atomic<float> DeltaTime = 0;

  std::thread Thread;
  std::atomic<bool> IsActive = false;
  std::atomic<bool> IsTerminated = false;
  Vec2 TexturePoint;
  Vec2 TextureLastPoint;

 private:
  mutable std::recursive_mutex _lock;
  std::deque<PaintThreadJob> _jobs;
};

}  // namespace gc::JXToolbox::Packages::TexturePainter::Behaviours
