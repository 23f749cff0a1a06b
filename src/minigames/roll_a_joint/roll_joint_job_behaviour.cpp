/*
 * Rolls the paper up by the progress it is given, then plays the ending. `Activate` resets the
 * paper and collects what lies on it, and `UpdateProgress` keeps the paper, the bar and the inner
 * objects in step. From the finish threshold on, a tween drives that same method to 1, and
 * completion callbacks then lead from raising the joint to bobbing it and to completing the job.
 */
#include "minigames/roll_a_joint/roll_joint_job_behaviour.h"

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "services/adapters/kvx_vibration_controller.h"
#include "ui/screens/widgets/horizontal_progress_bar.h"

namespace gc {
namespace {

// Children from index 3 on count as lying inside the paper. A part added to the paper itself has
// to be matched by a change here, or it would be moved and hidden with them.
constexpr int kPapersOwnChildren = 3;
constexpr Vec3 kHandInViewport{0.8f, 0.5f, 20};
constexpr Vec3 kUpright{-90, 0, 0};

constexpr float kArrivalSeconds = 0.6f;
constexpr float kLastTurnSeconds = 0.1f;
constexpr float kRaiseSeconds = 1;
constexpr float kBobSeconds = 0.3f;
constexpr int kBobs = 4;
constexpr float kCompletionDelay = 1;

}  // namespace

GC_COMPONENT(RollJointJobBehaviour);

void RollJointJobBehaviour::Describe(Fields& fields) {
  JobBehaviour::Describe(fields);
  fields.Add("rollingPaperBehaviour", _rollingPaperBehaviour);
  fields.Require("rollPosition", _rollPosition);
  fields.Require("particle", _particle);
  fields.Add("innerObjectsMovementThreshold", _innerObjectsMovementThreshold);
  fields.Add("showOffYOffset", _showOffYOffset);
  fields.Add("finishThreshold", finishThreshold);
}

void RollJointJobBehaviour::Activate() {
  if (!_rollingPaperBehaviour) _rollingPaperBehaviour = Scene::Find<RollingPaperBehaviour>();
  _tutorialData = {.TutorialText = "Swipe To Roll",
                   .TutorialSpritePositions = {Camera::Main()->ViewportToWorldPoint(kHandInViewport)},
                   .Animation = TutorialHandAnimation::SwipeBottomToTop,
                   .TextPosition = -790};

  _particle->SetActive(false);
  IsFinished = false;
  // The paper may still be rolled from an earlier run, so it is opened flat before anything is
  // collected.
  _rollingPaperBehaviour->SetBlendAmount(0);

  _innerObjects.clear();
  for (int i = kPapersOwnChildren; i < Paper().ChildCount(); ++i)
    _innerObjects.emplace_back(Paper().Child(i));
  // The last child's x serves for all, as `CarryInnerObjects` gives them one common x. With
  // nothing inside, the old value stays and moves nothing.
  if (!_innerObjects.empty()) _startingX = _innerObjects.back()->LocalPosition().x;
  Tween::Move(Paper(), _rollPosition->Position(), kArrivalSeconds);

  JobBehaviour::Activate();
  ActivateTutorial.Raise();
  HorizontalProgressBar::Activate();
}

void RollJointJobBehaviour::UpdateProgress(float value) {
  _rollingPaperBehaviour->SetBlendAmount(value);
  SetProgress(value);
  HorizontalProgressBar::UpdateValue(Progress());

  ShowInnerObjects(Progress() <= _innerObjectsMovementThreshold);
  CarryInnerObjects();
  // The closing tween comes back through this method, so without the flag its steps beyond the
  // threshold would each start another ending.
  if (Progress() >= finishThreshold && !IsFinished) ShowOffAndFinish();
}

void RollJointJobBehaviour::CarryInnerObjects() const {
  // With the threshold at 0.3, a progress of 0.65 gives 0.35 / 0.7 = 0.5, halfway from the
  // starting x to the paper's end.
  const float travelled = InverseLerp(_innerObjectsMovementThreshold, 1, Progress());
  const float x = Lerp(_startingX, _rollingPaperBehaviour->EndPosition()->LocalPosition().x, travelled);
  for (const Ref<SceneObject>& inner : _innerObjects) {
    const Vec3 position = inner->LocalPosition();
    inner->SetLocalPosition({x, position.y, position.z});
  }
}

void RollJointJobBehaviour::ShowInnerObjects(bool show) const {
  for (const Ref<SceneObject>& inner : _innerObjects) inner->SetActive(show);
}

void RollJointJobBehaviour::ShowOffAndFinish() {
  HorizontalProgressBar::Stop();
  IsFinished = true;

  const auto get = [this] { return Progress(); };
  const auto set = [this](float progress) { UpdateProgress(progress); };
  // Starts from the progress reached, so a stroke that stops at 0.95 still closes the paper fully.
  Tween::Value(this, get, set, 1, kLastTurnSeconds).OnComplete(this, &RollJointJobBehaviour::RaiseJoint);
}

void RollJointJobBehaviour::RaiseJoint() {
  // They were hidden above the threshold. At a progress of 1 they stand at the paper's end
  // position, and can show again.
  ShowInnerObjects(true);
  RollFinished.Raise();
  Tween::LocalMove(Paper(), Paper().LocalPosition() + kUp * _showOffYOffset, kRaiseSeconds);
  // The turn lasts as long as the move, so its end also stands for the end of the rise, from which
  // `BobJoint` measures.
  Tween::LocalRotate(Paper(), kUpright, kRaiseSeconds).OnComplete(this, &RollJointJobBehaviour::BobJoint);
}

void RollJointJobBehaviour::BobJoint() {
  _particle->SetActive(true);
  // Four one-way trips are two bobs, so the joint ends where it began: raised from 0.10 to 0.15,
  // it dips to 0.10 twice and rests at 0.15.
  Tween::LocalMoveY(Paper(), Paper().LocalPosition().y - _showOffYOffset, kBobSeconds)
      .SetLoops(kBobs, LoopType::Yoyo)
      .OnLoop([] { KvxVibrationController::Vibrate(VibrationIntensity::Hard); })
      .OnComplete(this, [this] { After(kCompletionDelay, [this] { Complete(true); }); });
}

}  // namespace gc
