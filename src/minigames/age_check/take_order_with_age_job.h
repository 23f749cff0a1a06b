#pragma once

#include <memory>
#include <vector>

#include "game/jobs/job_behaviour.h"
#include "game/models/level_data.h"
#include "game/tutorial/tutorial_data.h"

namespace gc {

class AgeControlButtonBehaviour;

/// The age check: customers come one by one, and the player lets in those of age and turns away the rest. The
/// first wrong verdict fails it.
class TakeOrderWithAgeJob : public JobBehaviour, public IHasTutorial {
 public:
  /// A customer has reached the counter.
  Event<> CustomerReachedLastPoint;

  void Describe(Fields& fields) override;
  void Activate() override;
  void Complete(bool success) override;
  std::optional<TutorialData> GetTutorialData() const override;

  /// The verdict on the customer at the counter: true lets them in.
  void NextCustomer(bool success);
  /// Sends a customer out of the shop.
  void Leave(CustomerBehaviour& customer) const { customer.FollowPath(_waypoints); }
  void CloseAgeConditionBubble() const { _ageConditionBubble->SetActive(false); }

  /// Empty between a right verdict and the next customer's coming in.
  Ref<CustomerBehaviour> CurrentCustomer() const;
  bool IsCustomerAtOrderPosition() const { return _isCustomerAtOrderPosition; }

  bool Finished = false;

 private:
  void SpawnCustomer();
  void OnCustomerArrived();
  Routine OrderRoutine(Ref<CustomerBehaviour> customer, bool isAccepted);
  const CasualCustomerData& CurrentData() const { return *_levelData->Customers.at(_customerCounter).second; }

  Ref<SceneObject> _customerSpawnPoint;
  Ref<SceneObject> _customerMovePoint;     ///< At the counter.
  Ref<SceneObject> _customerApprovePoint;  ///< Where those who are let in walk to.
  Ref<SceneObject> _leavePath;             ///< Its children are the way out.
  Template<> _spawnParticle;
  Ref<SceneObject> _ageConditionBubble;  ///< States the rule.

  std::shared_ptr<AgeControlLevelData> _levelData;
  std::vector<Ref<AgeControlButtonBehaviour>> _buttons;
  std::vector<Ref<CustomerBehaviour>> _customers;
  std::vector<Vec3> _waypoints;
  std::size_t _customerCounter = 0;  ///< Right verdicts so far.
  bool _isCustomerAtOrderPosition = false;
};

}  // namespace gc
