/*
 * Hides the leftovers in the lid until the roll is finished, and gives them the materials of the
 * picked weed. The pick sets only the materials and the roll only the parent's visibility, so
 * neither has to wait for the other.
 */
#include "minigames/roll_a_joint/lid_behaviour.h"

#include "minigames/pick_the_weed/pick_the_weed_jar_job.h"

namespace gc {

GC_COMPONENT(LidBehaviour);

void LidBehaviour::Describe(Fields& fields) {
  fields.Add("lidParticles", _lidParticles);
  fields.Require("lidParticlesParent", _lidParticlesParent);
  fields.Add("rollJointJob", _rollJointJob);
}

void LidBehaviour::OnCreate() {
  if (!_rollJointJob) _rollJointJob = Object().Root().GetInChildren<RollJointJobBehaviour>();
  _lidParticlesParent->SetActive(false);
  _rollJointJob->RollFinished.Add(this, [this] { _lidParticlesParent->SetActive(true); });
  PickTheWeedJarJob::WeedJarPicked.Add(this, &LidBehaviour::OnWeedJarPicked);
}

void LidBehaviour::OnWeedJarPicked(Ref<WeedJarBehaviour> jar) {
  // An empty handle leaves the pieces with the materials they have.
  if (!jar) return;
  for (const auto& piece : _lidParticles) piece->SetMaterials(jar->Weed->weedMaterials);
}

}  // namespace gc
