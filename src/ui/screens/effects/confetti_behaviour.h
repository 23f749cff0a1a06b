#pragma once

#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/scene/component.h"

namespace gc {
namespace Mirvet::Behaviours {

struct ConfettiBatch {
  void Describe(Fields& fields);

  std::vector<Ref<ParticleSystem>> Confettis;
  float Delay = 0;  ///< Seconds after the batch before it.
};

/// Fires batches of confetti when a level is won. Each enabled one answers a launch, so a scene holds one.
class ConfettiBehaviour : public Component {
 public:
  static inline StaticEvent<Action<>> LaunchBegin;
  static inline StaticEvent<> LaunchEnd;

  static bool SceneHasConfetti() { return LaunchBegin.ListenerCount() > 0; }
  /// Without confetti in the scene, `onLaunchCompleted` is never called.
  static void Launch(Action<> onLaunchCompleted) { LaunchBegin.Raise(std::move(onLaunchCompleted)); }

  void Describe(Fields& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnLaunchBegin(Action<> onLaunchCompleted);
  Routine ConfettiRoutine(Action<> onLaunchCompleted);

  std::vector<ConfettiBatch> _batches;
  float _delayAfterSequence = 0;
  RoutineHandle _confettiRoutine;
};

}  // namespace Mirvet::Behaviours

using Mirvet::Behaviours::ConfettiBehaviour;

}  // namespace gc
