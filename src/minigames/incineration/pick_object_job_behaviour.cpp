/*
 * Drops random items at a spawn point, throws the tapped ones in an arc towards the furnace, and
 * wins once enough broken ones have burned. Taps arrive through the InputController, while burns
 * arrive through the static events of BurnableItemBehaviour, so a thrown item counts only when it
 * touches the fire. OnUpdate compares the count with the goal. What Activate takes or starts,
 * Complete gives back.
 */
#include "minigames/incineration/pick_object_job_behaviour.h"

#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/tween/tween.h"
#include "foundations/coroutine_controller.h"
#include "foundations/extensions/list_extensions.h"
#include "game/input/input_controller.h"
#include "services/adapters/kvx_vibration_controller.h"
#include "ui/screens/widgets/score_board_element.h"

namespace gc {
namespace {

constexpr float kWeedShare = 0.5f;
constexpr float kReach = 50;
// Keeps the tapping hand out of view, so that only the hint's text shows.
constexpr float kOffScreen = 9999;

constexpr float kThrowSeconds = 1;
constexpr float kThrowLift = 2;
constexpr int kThrowPoints = 10;
// Either way along the world's axes. The furnace is built to catch all of it.
constexpr float kScatterX = 0.65f;
constexpr float kScatterZ = 1.3f;

}  // namespace

GC_COMPONENT(PickObjectJobBehaviour);

void PickObjectJobBehaviour::Describe(Fields& fields) {
  JobBehaviour::Describe(fields);
  fields.Require("scoreBoard", _scoreBoard);
  fields.Require("particle", _particle);
  fields.Require("spawnPoint", _spawnPoint);
  fields.Add("spawnInterval", _spawnInterval);
  fields.Add("weedsToWin", _weedsToWin);
  fields.Require("items", _items);
  fields.Require("weeds", _weeds);
  fields.Require("endPoint", _endPoint);
  fields.Add("spawnRange", _spawnRange);
}

void PickObjectJobBehaviour::Activate() {
  JobBehaviour::Activate();
  InputController::Take(this, {.pressed = {this, &PickObjectJobBehaviour::OnLeftClickDown},
                               .released = {this, &PickObjectJobBehaviour::OnLeftClickUp},
                               .releasesWhenCutOff = true});
  _burnedWeed = 0;
  _scoreBoard->Activate(_weedsToWin);
  RegisterInputs();
  CoroutineController::StartCoroutine(SpawnRoutine(), SpawnKey());
  FillTutorialData();
  ActivateTutorial.Raise();
}

void PickObjectJobBehaviour::Complete(bool success) {
  InputController::Release(this);
  // The item events are static and outlive the job, so a listener left behind would go on being
  // called for later items.
  UnregisterInputs();
  // The routine loops without end; this is what stops it, by the same key it was started with.
  CoroutineController::StopIfRunning(SpawnKey());
  _scoreBoard->Dispose();
  JobBehaviour::Complete(success);
}

void PickObjectJobBehaviour::RegisterInputs() {
  BurnableItemBehaviour::ItemBurned.Add(this, &PickObjectJobBehaviour::OnItemBurned);
  BurnableItemBehaviour::ItemDestroyed.Add(this, &PickObjectJobBehaviour::OnItemDestroyed);
}

void PickObjectJobBehaviour::UnregisterInputs() {
  BurnableItemBehaviour::ItemBurned.RemoveAll(this);
  BurnableItemBehaviour::ItemDestroyed.RemoveAll(this);
}

void PickObjectJobBehaviour::FillTutorialData() {
  _tutorialData = TutorialData{.TutorialText = "Tap To Burn",
                               .TutorialSpritePositions = {Vec3(kOffScreen)},
                               .Animation = TutorialHandAnimation::Tap,
                               .TextPosition = -560};
}

std::vector<Vec3> PickObjectJobBehaviour::CalculateQuadraticBezierCurve(int curveResolution, Vec3 firstPos,
                                                                        Vec3 midPos, Vec3 endPos) {
  std::vector<Vec3> points;
  for (int i = 0; i < curveResolution; ++i) {
    // With ten points t runs 0, 0.1, up to 0.9, and never reaches 1.
    const float t = static_cast<float>(i) / static_cast<float>(curveResolution);
    points.push_back(CalculateQuadraticBezierPoint(t, firstPos, midPos, endPos));
  }
  return points;
}

Vec3 PickObjectJobBehaviour::CalculateQuadraticBezierPoint(float t, Vec3 firstPos, Vec3 midPos, Vec3 endPos) {
  const float rest = 1 - t;
  // The three weights add up to 1. At t = 0.9 they are 0.01, 0.18 and 0.81, so a throw's last
  // point lies close to its end.
  return rest * rest * firstPos + 2 * rest * t * midPos + t * t * endPos;
}

void PickObjectJobBehaviour::OnUpdate() {
  // Checked here and not in OnItemBurned, so that the job does not drop its listeners while
  // ItemBurned is still being raised. Several items may burn between two updates, hence the >=.
  if (IsActive() && _burnedWeed >= _weedsToWin) Complete(true);
}

Routine PickObjectJobBehaviour::SpawnRoutine() {
  while (true) {
    // The first item comes at once, the next after the interval.
    Spawn();
    co_await Seconds(_spawnInterval);
  }
}

void PickObjectJobBehaviour::Spawn() const {
  const Vec3 position =
      _spawnPoint->Position() + _spawnPoint->Right() * _spawnRange * Random::Range(-1.0f, 1.0f);
  // The list is chosen first and the template second, so weeds stay at about half however many
  // templates each list holds. The lists are read anew each time, so a swapped tool shows from the
  // next spawn on.
  const Template<> chosen = ListExtensions::GetRandomElement(Random::Value() < kWeedShare ? _weeds : _items);
  chosen.Instantiate({.parent = _spawnPoint, .position = position, .rotation = Random::Rotation()});
}

void PickObjectJobBehaviour::OnLeftClickDown() {
  EndHint();
  // An item is held until the finger lifts, so one press does not throw a second.
  if (_currentItem) return;
  const auto hit = Physics::Raycast(PointerRay(), kReach, LayerMask::Of("DragObject"));
  if (!hit) return;

  const Ref<BurnableItemBehaviour> item = hit->Object().Get<BurnableItemBehaviour>();
  if (item && item->state == BurnableItemBehaviour::State::Idle) {
    _currentItem = item;
    KvxVibrationController::Vibrate(VibrationIntensity::Normal);
  }
  // Whatever the ray hits is thrown, held or not, so everything on that layer needs a RigidBody.
  Throw(hit->Object());
}

void PickObjectJobBehaviour::Throw(SceneObject& object) const {
  const Vec3 first = object.Position();
  // The curve does not pass through this point. Halfway along, its weight is a half, so a lift of
  // 2 raises the arc 1 unit above the straight line.
  const Vec3 mid = (first + _endPoint->Position()) / 2.0f + kUp * kThrowLift;
  const Vec3 end = _endPoint->Position() +
                   Vec3{Random::Range(-kScatterX, kScatterX), 0, Random::Range(-kScatterZ, kScatterZ)};

  // In flight it gathers no speed from gravity, and nothing can knock it off its way.
  const Ref<RigidBody> body = object.Get<RigidBody>();
  body->SetKinematic(true);
  // An item tapped again in flight starts a new arc from where it is; the old path has to go, or
  // both would pull at it.
  Tween::KillAll(object);
  Tween::Path(object, CalculateQuadraticBezierCurve(kThrowPoints, first, mid, end), kThrowSeconds)
      .SetClock(TweenClock::PhysicsStep)
      .OnComplete(body.Get(), [body] { body->SetKinematic(false); });
}

void PickObjectJobBehaviour::OnItemBurned(bool broken) {
  // Healthy items set off the flare and the vibration too, but leave the progress where it was.
  if (broken) ++_burnedWeed;
  _particle->Play();
  _scoreBoard->UpdateProgress(_burnedWeed);
  KvxVibrationController::Vibrate(VibrationIntensity::Hard);
}

}  // namespace gc
