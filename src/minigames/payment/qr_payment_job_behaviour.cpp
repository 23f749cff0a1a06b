/*
 * Runs a QR payment in two stages: the customer takes out a phone under the transition camera, and
 * then the job's own camera closes in for the scan. Activate starts the first stage, and the
 * PhoneShown event leads to the second, in which the base activation takes place.
 * QRReaderDeviceTool ends the job through CompleteJob.
 */
#include "minigames/payment/qr_payment_job_behaviour.h"

#include "engine/render/camera.h"
#include "foundations/coroutine_controller.h"
#include "game/customers/customer_animation_behaviour.h"
#include "game/loaders/level_loading_behaviour.h"

namespace gc {
namespace {

constexpr float kPutAwayDelay = 1;
constexpr Vec2 kHandInViewport{0.5f, 0.2f};

}  // namespace

GC_COMPONENT(QRPaymentJobBehaviour);

void QRPaymentJobBehaviour::Describe(Fields& fields) {
  JobBehaviour::Describe(fields);
  fields.Require("transitionCam", _transitionCam);
  fields.Require("orderJobVcamTransform", _orderJobVcamTransform);
  fields.Add("cameraOffset", cameraOffset);
  fields.Add("toolOffset", toolOffset);
}

void QRPaymentJobBehaviour::OnCreate() {
  JobBehaviour::OnCreate();
  _transitionCam->SetPosition(_orderJobVcamTransform->Position());
}

void QRPaymentJobBehaviour::Activate() {
  const std::shared_ptr<LevelData> levelData = LevelDataOf(*this);
  if (!levelData || !levelData->ActiveCustomer) Fail("no customer is being served");

  _customerAnimation = levelData->ActiveCustomer->AnimationBehaviour();
  _transitionCam->SetActive(true);
  // Subscribed before the animation starts, so that the event cannot be missed. The base Activate
  // is left to OnPhoneShown.
  _customerAnimation->PhoneShown.AddOnce(this, &QRPaymentJobBehaviour::OnPhoneShown);
  _customerAnimation->PlayPhoneAnimation();
}

void QRPaymentJobBehaviour::OnPhoneShown(Ref<SceneObject> phone) {
  const auto closeIn = [this, phone] {
    _transitionCam->SetActive(false);
    // With the default offsets, a phone at (2, 1, 3) puts the camera at (2, 2, 2.3) and the
    // reader's start at (2, 1.2, 2.65). Both are set before the base activation, so that the job
    // opens with them in place.
    JobVcam->Object().SetPosition(phone->Position() + cameraOffset);
    DefaultPoint()->SetPosition(phone->Position() + toolOffset);
    JobBehaviour::Activate();
  };
  CoroutineController::DoAfterFixedUpdate({this, closeIn});
}

void QRPaymentJobBehaviour::CompleteJob() {
  Complete(true);
  // The job is already complete by now; only the phone and the interstitial wait for the delay.
  After(kPutAwayDelay, [this] {
    _customerAnimation->StopPhoneAnimation();
    StartInterstitialAfterJob();
  });
}

std::optional<TutorialData> QRPaymentJobBehaviour::GetTutorialData() const {
  // Any depth in front of the camera gives the same spot on the screen.
  const Vec3 hand = Camera::Main()->ViewportToWorldPoint(Vec3(kHandInViewport, 1));
  return TutorialData{.TutorialText = "Drag To Scan QR",
                      .TutorialSpritePositions = {hand},
                      .Animation = TutorialHandAnimation::SwipeHorizontal,
                      .TextPosition = -800};
}

}  // namespace gc
