/*
 * Runs one behaviour and looks for its successor. `Enter` resets the time and the lock; `Update`
 * advances the time, opens the lock when it is due and asks the logics in order. The first
 * behaviour offered goes to the brain, which may exit this state, and if there is none the state
 * runs its own.
 */
#include "toolbox/ai/ai_state.h"

#include "toolbox/ai/ai_brain.h"

namespace gc::JXToolbox::Packages::AI {

GC_ASSET(AIStateModel);

void AIStateModel::Describe(Fields& fields) {
  fields.Add("logics", Logics);
  fields.Add("defaultState", DefaultState);
}

void AIStateBase::Initialize(Ref<AIBrain> brain, Asset<AIStateModel> stateData) {
  _brain = brain;
  _data = std::move(stateData);
}

void AIStateBase::Enter(IAIBehaviour& behaviour) {
  if (!IsBrainEnabled()) return;
  // A behaviour of the wrong class leaves the state idle, though the brain still holds it as
  // current.
  _behaviour = CanRun(behaviour) ? &behaviour : nullptr;
  if (!_behaviour) return;

  _passedTime = 0;
  _behaviourLocked = behaviour.Model().Lock().UseTimeLock();
  _ignorePriority = false;
}

void AIStateBase::Update() {
  if (!IsBrainEnabled() || !_behaviour) return;
  _passedTime += Clock::Delta();

  const AILocker& lock = _behaviour->Model().Lock();
  if (_behaviourLocked && _passedTime >= _behaviour->LockDuration()) {
    _behaviourLocked = false;
    _ignorePriority = lock.IgnorePriorityOnLockTimeEnd();
  }

  const bool isSealed = _behaviourLocked && lock.LockExceptionLogics().Count() == 0;
  if (isSealed || !AttemptToChangeState(_ignorePriority)) RunBehaviour();
}

bool AIStateBase::AttemptToChangeState(bool ignoreCurrentPriority) {
  if (!IsBrainEnabled()) return false;
  const Ref<IAIBehaviour> best = GetBestBehaviour(ignoreCurrentPriority);
  if (!best) return false;

  // The brain's overload for instances does not initialise them, so the agent is given here.
  best->Initialize(_brain->Agent());
  _brain->SetBehaviour(*best);
  return true;
}

void AIStateBase::OnBehaviourBreakEvent() {
  _ignorePriority = true;
  // Works during a time lock too, since only `Update` tests the lock.
  AttemptToChangeState(true);
}

Ref<IAIAgent> AIStateBase::BrainAgent() const { return _brain ? _brain->Agent() : nullptr; }

bool AIStateBase::IsBrainEnabled() const { return _brain && _brain->Enabled(); }

Ref<IAIBehaviour> AIStateBase::GetBestBehaviour(bool ignoreCurrentPriority) const {
  for (const Asset<AILogic>& logic : _data->Logics) {
    // `MayTakeOver` reads the running behaviour, so there must be one unless priorities are
    // ignored.
    if (!ignoreCurrentPriority && !MayTakeOver(*logic)) continue;
    if (const Ref<IAIBehaviour> behaviour = logic->CheckBehaviour(_brain)) return behaviour;
  }
  return {};
}

bool AIStateBase::MayTakeOver(const AILogic& logic) const {
  // A listed time replaces the priority test and can outlast the lock: with a lock of 5 seconds
  // and a time of 8, that type waits until 8 unless priorities are ignored.
  const float* after = _behaviour->Model().Lock().LockExceptionLogics().TryGetValue(logic.AIStateType());
  return after ? _passedTime >= *after : logic.Priority() >= _behaviour->Priority();
}

}  // namespace gc::JXToolbox::Packages::AI
