#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/tween/ease.h"
#include "engine/tween/tween_motion.h"
#include "engine/tween/tween_target.h"

namespace gc {

class Material;
class RunningTween;

enum class TweenClock {
  Scaled,
  Real,         ///< Whatever the time scale.
  PhysicsStep,  ///< Just before each step's simulation, for kinematic bodies that carry others.
  Manual,       ///< Only through `Tween::AdvanceManualClock`.
};

enum class LoopType {
  Restart,
  Yoyo,         ///< Every second loop runs backwards.
  Incremental,  ///< Each loop goes on from where the last ended.
};

enum class RotateMode {
  Shortest,
  Beyond360,     ///< From the present Euler angles, read in [0, 360), to exactly the given ones.
  LocalAxisAdd,  ///< By the given angles, about the object's own axes.
};

enum class LookAxes { All, YOnly };

enum class PathType { Linear, CatmullRom };

struct PathOptions {
  PathType type = PathType::Linear;
  int resolution = 10;             ///< Samples of each curved stretch that keep the speed along it even.
  std::optional<float> lookAhead;  ///< Faces the point that lies this share of the path ahead.
};

struct PunchOptions {
  int vibrato = 10;      ///< Swings a second.
  float elasticity = 1;  ///< How far it swings back past the start: 0 to 1.
};

struct ShakeOptions {
  int vibrato = 10;       ///< Swings a second.
  float randomness = 90;  ///< Degrees by which a swing may miss the opposite of the one before.
  bool fadeOut = true;
};

/// Changes something over time. The static functions start one; the object is a handle that may be copied,
/// kept or dropped, and does nothing once its tween has ended.
///
///     Tween::Move(_lid, stop, 0.5f).SetEase(Ease::OutBack).OnComplete(this, [this] { Complete(true); });
///
/// A tween eases out-quad on the scaled clock unless told otherwise, and reads its start value when it begins
/// to move: at the next turn of its clock, or after its delay. It goes on while its target is inactive, and
/// ends without a callback when that is destroyed. Of two on one property and one clock, the later writes
/// last.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;

  static Tween Move(TweenTarget target, Vec3 to, float seconds);
  static Tween MoveX(TweenTarget target, float to, float seconds);
  static Tween MoveY(TweenTarget target, float to, float seconds);
  static Tween MoveZ(TweenTarget target, float to, float seconds);
  static Tween LocalMove(TweenTarget target, Vec3 to, float seconds);
  static Tween LocalMoveX(TweenTarget target, float to, float seconds);
  static Tween LocalMoveY(TweenTarget target, float to, float seconds);
  static Tween LocalMoveZ(TweenTarget target, float to, float seconds);
  /// From where it is through points of the world, at an even pace but for the ease.
  static Tween Path(TweenTarget target, std::vector<Vec3> waypoints, float seconds, PathOptions options = {});

  static Tween Rotate(TweenTarget target, Quat to, float seconds);
  static Tween Rotate(TweenTarget target, Vec3 degrees, float seconds,
                      RotateMode mode = RotateMode::Shortest);
  static Tween LocalRotate(TweenTarget target, Quat to, float seconds);
  static Tween LocalRotate(TweenTarget target, Vec3 degrees, float seconds,
                           RotateMode mode = RotateMode::Shortest);
  /// Through the Euler angles as they are written, wherever the object is turned now.
  static Tween LocalRotateBetween(TweenTarget target, Vec3 from, Vec3 to, float seconds);
  static Tween LookAt(TweenTarget target, Vec3 point, float seconds, LookAxes axes = LookAxes::All);

  static Tween Scale(TweenTarget target, Vec3 to, float seconds);
  static Tween Scale(TweenTarget target, float to, float seconds) { return Scale(target, Vec3(to), seconds); }

  // Punches and shakes end on the local value that they began with.
  static Tween PunchScale(TweenTarget target, Vec3 punch, float seconds, PunchOptions options = {});
  static Tween ShakeScale(TweenTarget target, Vec3 strength, float seconds, ShakeOptions options = {});
  static Tween ShakeRotation(TweenTarget target, Vec3 degrees, float seconds, ShakeOptions options = {});

  // A material may be shared, so these end with `owner`: usually its renderer.
  static Tween MaterialColor(TweenTarget owner, Asset<Material> material, Color to, float seconds,
                             std::string property = "_Color");
  static Tween MaterialFloat(TweenTarget owner, Asset<Material> material, float to, float seconds,
                             std::string property);

  /// A float, vector or colour. `get` and `set` may work on `owner`, and on nothing that could end before it.
  ///
  ///     Tween::Value(this, [this] { return _progress; }, [this](float p) { UpdateProgress(p); }, 1, 0.1f);
  template <std::invocable Getter, class Setter>
  static Tween Value(TweenTarget owner, Getter get, Setter set,
                     typename ValueMotion<Getter, Setter>::Value to, float seconds) {
    return Start(owner, std::make_unique<ValueMotion<Getter, Setter>>(std::move(get), std::move(set), to),
                 seconds);
  }

  /// Any other motion. Fails for an empty target.
  static Tween Start(TweenTarget target, std::unique_ptr<TweenMotion> motion, float seconds);

  // These two take in the tweens of an object and of all its components, but not those of its children.
  static bool IsTweening(TweenTarget target);
  static void KillAll(TweenTarget target, bool complete = false);

  static int RunningCount();

  /// Moves every tween on the manual clock.
  static void AdvanceManualClock(float seconds);

  // Set a tween up before it moves, and before it goes into a sequence.
  Tween SetEase(Ease ease) const;
  /// Waits once, before the first loop.
  Tween SetDelay(float seconds) const;
  /// `count` is the number of runs in all, each way of a yoyo being one, or `kForever`.
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  Tween SetClock(TweenClock clock) const;
  /// Takes its `seconds` as units (or degrees) a second instead. Not for a member of a sequence.
  Tween SetSpeedBased() const;

  /// Called at the end of every loop, the last included.
  Tween OnLoop(Action<> action) const;
  template <class Owner, class Handler>
  Tween OnLoop(Owner* owner, Handler handler) const {
    return OnLoop({owner, std::move(handler)});
  }
  /// Called when it has run to its end, and already counts as ended.
  Tween OnComplete(Action<> action) const;
  template <class Owner, class Handler>
  Tween OnComplete(Owner* owner, Handler handler) const {
    return OnComplete({owner, std::move(handler)});
  }

  /// True from its start, its delay included, until it completes or is killed.
  bool IsRunning() const;
  /// Stops it where it is; or, with `complete`, at its end and with its callbacks, unless it loops for ever.
  void Kill(bool complete = false) const;

 private:
  friend class Sequence;

  std::weak_ptr<RunningTween> _running;
};

}  // namespace gc
