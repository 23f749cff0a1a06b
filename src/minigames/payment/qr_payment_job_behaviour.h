#pragma once

#include "game/jobs/job_behaviour.h"
#include "game/tutorial/tutorial_data.h"

namespace gc {

class CustomerAnimationBehaviour;

/// Payment by QR code: the served customer holds out a phone, for `QRReaderDeviceTool` to scan. The job
/// counts as activated only once the phone is there.
class QRPaymentJobBehaviour : public JobBehaviour, public IHasTutorial {
 public:
  void Describe(Fields& fields) override;
  void Activate() override;
  std::optional<TutorialData> GetTutorialData() const override;

  /// The code has been read.
  void CompleteJob();

  void StartTutorial() { ActivateTutorial.Raise(); }
  void FireTutorialStateChange(bool finish) { ChangeTutorialState.Raise(finish, nullptr); }

  Vec3 cameraOffset{0, 1, -0.7f};    ///< From the phone to the job's camera.
  Vec3 toolOffset{0, 0.2f, -0.35f};  ///< From the phone to where the reader starts.

 protected:
  void OnCreate() override;

 private:
  void OnPhoneShown(Ref<SceneObject> phone);

  Ref<SceneObject> _transitionCam;  ///< Watches the customer take out the phone.
  Ref<SceneObject> _orderJobVcamTransform;

  Ref<CustomerAnimationBehaviour> _customerAnimation;
};

}  // namespace gc
