#pragma once

#include "engine/scene/component.h"

namespace gc::KorvaxCoroutine::Demo {

/// Walks through the keyed routines in about twenty seconds, and writes what happens to the log.
class KorvaxCoroutineDemo : public Component {
 protected:
  void OnStart() override;

 private:
  void OverrideRoutineWithoutKey();
  void StartRoutineWithKey();
  void StartRoutineThatEnds();

  Routine RoutineWithoutKey();
  Routine RoutineWithKey();
  Routine RoutineWillDieItSelf();
};

}  // namespace gc::KorvaxCoroutine::Demo
