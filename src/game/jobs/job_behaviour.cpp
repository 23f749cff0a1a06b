/*
 * Carries a job from inactive to completed by switching its camera and targets and raising static
 * events. The events belong to the class, so a listener of `Completed` hears the jobs of every
 * minigame, not just its own. Progress is separate from completion: reaching 1 completes nothing
 * here.
 */
#include "game/jobs/job_behaviour.h"

#include "game/models/game_config.h"
#include "services/ads/kvx_ad_controller.h"

namespace gc {

void JobBehaviour::Describe(Fields& fields) {
  fields.Require("jobType", _jobType);
  fields.Add("jobVcam", JobVcam);
  fields.Add("defaultPoint", _defaultPoint);
  fields.Add("activationToggleTargets", _activationToggleTargets);
  fields.Add("progressCompletePercentage", ProgressCompletePercentage);
  fields.Add("toolTargetCollider", ToolTargetCollider);
  fields.Add("toolOutsideCollider", ToolOutsideCollider);
}

void JobBehaviour::OnCreate() {
  // A job that is already active when it is created keeps its targets on.
  if (!_isActive) ToggleTargets(false);
}

void JobBehaviour::Activate() {
  ToggleCamera(true);
  Activated.Raise(*this);
  Log::Info("{} is activated.", _jobType);
  ToggleTargets(true);
  _isActive = true;
}

void JobBehaviour::Complete(bool success) {
  if (_completed) return;

  _isActive = false;
  ToggleCamera(false);
  ToggleTargets(false);
  // Set before the event, because `MinigameBehaviour` looks for the first uncompleted job in its
  // handler and would otherwise find this one again.
  _completed = true;
  Completed.Raise(*this, success);
  Log::Info("{} is finished with success", _jobType);
}

void JobBehaviour::SetProgress(float value) {
  // The comparison comes before the clamp: at 0.5, a value of 1.5 is stored and announced as 1.
  if (!(std::abs(value - _progress) > 0)) return;  // Also leaves when it is not a number.
  _progress = Clamp01(value);
  ProgressChanged.Raise(_progress);
}

void JobBehaviour::StartInterstitialAfterJob() {
  if (GameConfig::Instance().ShowInterstitialAfterJobComplete.Value())
    KvxAdController::Instance()->StartInterstitial();
}

void JobBehaviour::ToggleCamera(bool on) const {
  if (JobVcam) JobVcam->Object().SetActive(on);
}

void JobBehaviour::ToggleTargets(bool on) const {
  for (const Ref<SceneObject>& target : _activationToggleTargets) {
    if (target) target->SetActive(on);  // A premium swap may have replaced it.
  }
}

}  // namespace gc
