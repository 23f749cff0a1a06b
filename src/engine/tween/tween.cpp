/*
 * Owns the running tweens, steps them from the frame's phases and carries out what handles ask.
 * Start wraps a motion in a RunningTween, puts it on the list and returns a handle that refers to
 * it weakly. The phases then advance each listed tween by its own clock, and the end of the frame
 * drops the ended ones. Handle methods lock their reference first and do nothing if the tween no
 * longer exists.
 */
#include "engine/tween/tween.h"

#include "engine/core/frame.h"
#include "engine/tween/running_tween.h"

namespace gc {
namespace {

/// Owns all tweens, in the order of their start. Ended ones stay listed until the frame is over, so a
/// callback may start, kill and advance tweens in the middle of any walk over the list.
class TweenList : public Tracked {
 public:
  TweenList() {
    Frame::On(FramePhase::StepTweens).Add(this, [this] {
      Advance(TweenClock::PhysicsStep, Clock::kPhysicsStep);
    });
    Frame::On(FramePhase::Tweens).Add(this, [this] {
      // One walk serves both clocks, so their tweens move in the order of their start.
      ForEach([scaled = Clock::Delta(), real = Clock::RealDelta()](RunningTween& tween) {
        if (IsDrivenBy(tween, TweenClock::Scaled)) tween.Advance(scaled);
        if (IsDrivenBy(tween, TweenClock::Real)) tween.Advance(real);
      });
    });
    Frame::On(FramePhase::End).Add(this, [this] {
      // Erasing during a walk would shift the indices and could destroy a tween whose callback is
      // still running.
      std::erase_if(_tweens, [](const auto& tween) { return tween->HasEnded(); });
    });
  }

  // May move the list's storage in the middle of a walk, so ForEach goes by index up to a count
  // taken beforehand: with 3 listed and one added by a callback, it visits 0 to 2.
  void Add(std::shared_ptr<RunningTween> tween) { _tweens.push_back(std::move(tween)); }

  void Advance(TweenClock clock, float seconds) {
    ForEach([=](RunningTween& tween) {
      if (IsDrivenBy(tween, clock)) tween.Advance(seconds);
    });
  }

  /// Leaves out the tweens that are started on the way.
  template <class Visitor>
  void ForEach(Visitor visit) {
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) visit(*_tweens[i]);
  }

 private:
  static bool IsDrivenBy(const RunningTween& tween, TweenClock clock) {
    // A member of a sequence gets its time from the sequence, and advancing it here too would move
    // it twice.
    return tween.clock == clock && !tween.IsInSequence();
  }

  std::vector<std::shared_ptr<RunningTween>> _tweens;
};

Global<TweenList> tweens;

}  // namespace

int Tween::RunningCount() {
  int count = 0;
  tweens->ForEach([&count](const RunningTween& tween) { count += tween.HasEnded() ? 0 : 1; });
  return count;
}

Tween Tween::Start(TweenTarget target, std::unique_ptr<TweenMotion> motion, float seconds) {
  if (!target.Life().IsAlive()) Fail("a tween was started on an empty handle");
  // The max below turns -2 into 0 but would let NaN and infinity through.
  if (!std::isfinite(seconds)) Fail("a tween of '{}' was to last {} s", target.Object().Path(), seconds);

  auto running = std::make_shared<RunningTween>(target, std::move(motion), std::max(seconds, 0.0f));
  Tween handle;
  handle._running = running;
  tweens->Add(std::move(running));
  return handle;
}

bool Tween::IsTweening(TweenTarget target) {
  bool found = false;
  tweens->ForEach(
      [&](RunningTween& tween) { found |= tween.Target().SharesObjectWith(target) && !tween.HasEnded(); });
  return found;
}

void Tween::KillAll(TweenTarget target, bool complete) {
  tweens->ForEach([&](RunningTween& tween) {
    // With `complete`, a callback may start a new tween on the same object. The walk leaves that
    // one out, so it goes on.
    if (tween.Target().SharesObjectWith(target)) tween.Kill(complete);
  });
}

void Tween::AdvanceManualClock(float seconds) { tweens->Advance(TweenClock::Manual, seconds); }

// Changes the shared RunningTween and not the handle, so the method can be const and every copy of
// the handle sees the new setting.
Tween Tween::SetEase(Ease ease) const {
  if (const auto running = _running.lock()) running->ease = ease;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (const auto running = _running.lock()) running->delay = std::max(seconds, 0.0f);
  return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
  if (const auto running = _running.lock()) {
    running->loops = count;
    running->loopType = type;
  }
  return *this;
}

Tween Tween::SetClock(TweenClock clock) const {
  if (const auto running = _running.lock()) running->clock = clock;
  return *this;
}

Tween Tween::SetSpeedBased() const {
  if (const auto running = _running.lock()) running->isSpeedBased = true;
  return *this;
}

Tween Tween::OnLoop(Action<> action) const {
  if (const auto running = _running.lock()) running->onLoop = std::move(action);
  return *this;
}

Tween Tween::OnComplete(Action<> action) const {
  if (const auto running = _running.lock()) running->onComplete = std::move(action);
  return *this;
}

bool Tween::IsRunning() const {
  const auto running = _running.lock();
  // An ended tween can still be locked until the frame is over, so the lock alone is not enough.
  return running && !running->HasEnded();
}

void Tween::Kill(bool complete) const {
  if (const auto running = _running.lock()) running->Kill(complete);
}

}  // namespace gc
