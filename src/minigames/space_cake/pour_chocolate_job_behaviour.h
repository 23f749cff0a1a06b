#pragma once

#include "engine/physics/listeners.h"
#include "game/jobs/job_behaviour.h"
#include "game/tutorial/tutorial_data.h"

namespace gc {

/// Holding the finger tips a jar of chocolate. The trigger on the job's object counts the pieces that fall in
/// the pot.
class PourChocolateJobBehaviour : public JobBehaviour, public IHasTutorial, public TriggerListener {
 public:
  void Describe(Fields& fields) override;
  void Activate() override;
  void Complete(bool success) override;
  std::optional<TutorialData> GetTutorialData() const override;

  void SubscribeToInput();
  void UnSubscribeToInput();
  virtual void PressPerformed();
  virtual void PressCanceled();

  void OnTriggerEnter(Collider& other) override;

 protected:
  void OnUpdate() override;

 private:
  void FinishWhenMoreThan(int pieces);

  Ref<SceneObject> _jar;
  Ref<SceneObject> _startPoint;  ///< A sibling of the jar: where it waits, upright.
  Ref<SceneObject> _pourPoint;   ///< Only its rotation counts.
  Ref<SceneObject> _chocolatesParent;

  int _chocolateCount = 0;
  bool _pressed = false;
  bool _finished = false;
};

}  // namespace gc
