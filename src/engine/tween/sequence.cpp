/*
 * Makes one tween out of many by giving it a motion that places other tweens on a line of time.
 * Append and Join hand each member to the timeline with its start in seconds, then copy the
 * timeline's length into the running sequence. When the sequence is shown, its share becomes a
 * time, and each member is sought to that time less its own start. Members are held weakly, so one
 * that no longer exists is passed over.
 */
#include "engine/tween/sequence.h"

#include <ranges>

#include "engine/tween/running_tween.h"

namespace gc {
namespace {

class Timeline final : public TweenMotion {
 public:
  float Seconds() const { return _seconds; }

  void Add(const std::shared_ptr<RunningTween>& member, float start) {
    _entries.push_back({member, start});
    // The length is the latest end, not a sum: 2 s at 0 joined by 1 s at 0 stays 2.
    _seconds = std::max(_seconds, start + static_cast<float>(member->TotalSeconds()));
  }

  void Show(float share) override { Seek(static_cast<double>(share) * _seconds); }
  // Lies before every start, so the members are undone from the last to the first.
  void Restart() override { Seek(-kInfinity); }

 private:
  struct Entry {
    std::weak_ptr<RunningTween> member;
    float start;
  };

  void Seek(double time) {
    const auto seek = [time](const Entry& entry) {
      if (const auto member = entry.member.lock()) member->Seek(time - entry.start);
    };
    // Members on one property must be undone in the opposite order.
    if (time < std::exchange(_time, time)) {
      std::ranges::for_each(_entries | std::views::reverse, seek);
    } else {
      std::ranges::for_each(_entries, seek);
    }
  }

  std::vector<Entry> _entries;
  float _seconds = 0;
  double _time = 0;
};

class Pause final : public TweenMotion {
 public:
  void Show(float) override {}
};

}  // namespace

Sequence::Sequence(TweenTarget owner) : Tween(Start(owner, std::make_unique<Timeline>(), 0)), _owner(owner) {
  // Any other ease would bend the members' time on top of their own eases.
  SetEase(Ease::Linear);
}

Sequence& Sequence::Append(const Tween& member) {
  // The length so far is where the new member starts. Join leaves this value alone: after
  // appending 2 s and 1 s, a joined member starts at 2, beside the second.
  if (const auto running = _running.lock()) _lastAppendedAt = running->seconds;
  return Join(member);
}

Sequence& Sequence::Join(const Tween& member) {
  const auto running = _running.lock();
  const auto joining = member._running.lock();
  if (!running || !joining) return *this;
  if (joining->IsEndless() || joining->isSpeedBased) Fail("a member of a sequence needs a known length");

  // The constructor always starts a sequence with a Timeline, so the cast holds.
  auto& timeline = static_cast<Timeline&>(running->Motion());
  joining->JoinSequence(running);
  timeline.Add(joining, _lastAppendedAt);
  // Must follow each addition, because the next Append reads it as its start.
  running->seconds = timeline.Seconds();
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  return Append(Start(_owner, std::make_unique<Pause>(), seconds));
}

Sequence& Sequence::AppendCallback(Action<> action) {
  return Append(Start(_owner, std::make_unique<Pause>(), 0).OnComplete(std::move(action)));
}

}  // namespace gc
