/*
 * Waits for a job to ask for its hint, then shows a text and a hand until the job ends the hint or
 * completes. A request passes through OnTutorialActivated, which drops it if the minigame has been
 * played, and WaitForView, which holds it until the camera settles, to ActivateTutorial. From
 * there the job drives the steps through ChangeTutorialState. The current job, its data and the
 * step number are shared along the way, and are cleared together when that job completes.
 */
#include "game/tutorial/tutorial_controller.h"

#include "engine/animation/animator.h"
#include "engine/canvas/canvas_rect.h"
#include "engine/canvas/label.h"
#include "engine/render/camera.h"
#include "game/jobs/camera_settling.h"
#include "game/jobs/level_behaviour.h"
#include "game/models/player_data.h"
#include "services/tracker/kvx_gm_controller_base.h"

namespace gc {

GC_COMPONENT(TutorialController);

void TutorialController::Describe(Fields& fields) {
  fields.Require("tutorialText", _tutorialText);
  fields.Require("tutorialIcon", _tutorialIcon);
  fields.Add("yOffset", _yOffset);
}

void TutorialController::OnCreate() {
  KvxGmControllerBase::DoAfterInitialized({this, &TutorialController::SetUp});
}

void TutorialController::SetUp() {
  Show(false);
  MinigameBehaviour::Completed.Add(this, &TutorialController::OnMinigameCompleted);
  JobBehaviour::Activated.Add(this, &TutorialController::JobBehaviourOnActivated);
  JobBehaviour::Completed.Add(this, &TutorialController::JobBehaviourOnCompleted);
}

void TutorialController::JobBehaviourOnActivated(JobBehaviour& job) {
  // A job without a hint leaves this null, so that its completion is ignored.
  _currentJobWithTutorial = dynamic_cast<IHasTutorial*>(&job);
  if (!_currentJobWithTutorial) return;

  // A job may be activated twice.
  _currentJobWithTutorial->ActivateTutorial.RemoveAll(this);
  _currentJobWithTutorial->ActivateTutorial.AddOnce(this, &TutorialController::OnTutorialActivated);
}

void TutorialController::JobBehaviourOnCompleted(JobBehaviour& /*job*/, bool /*success*/) {
  if (!_currentJobWithTutorial) return;

  // Must run while the job is still set, since it unsubscribes from it.
  EndTutorial();
  _currentJobWithTutorial->ActivateTutorial.RemoveAll(this);
  _currentJobWithTutorial = nullptr;
  _currentTutorialData.reset();
  // The next job's hand starts from its first spot again.
  _currentTutorialState = 0;
}

void TutorialController::OnMinigameCompleted(MinigameBehaviour& minigame, bool /*success*/) {
  // A failed minigame counts as played too, and the check keeps a type from being added twice.
  if (PlayerData::HasPlayed(minigame.MinigameType())) return;

  std::vector<std::string> played = PlayerData::PlayedMinigames();
  played.push_back(minigame.MinigameType());
  PlayerData::SetPlayedMinigames(std::move(played));
}

void TutorialController::OnTutorialActivated() {
  const auto level = _currentJobWithTutorial.As<JobBehaviour>()->Object().GetInParents<LevelBehaviour>();
  if (PlayerData::HasPlayed(level->GetMinigameController().CurrentMinigame->MinigameType())) return;

  _currentTutorialData = _currentJobWithTutorial->GetTutorialData();
  if (!_currentTutorialData) return;
  _viewWait.Stop();
  _viewWait = StartRoutine(WaitForView());
}

// Present projects the hand's spot only once per step, so a view still moving would leave the hand
// off its target.
Routine TutorialController::WaitForView() {
  co_await RealSeconds(Clock::kPhysicsStep);
  co_await WaitForJobCamera(Camera::Main()->Get<CameraBrain>());
  co_await NextPhysicsStep();
  ActivateTutorial();
}

void TutorialController::ActivateTutorial() {
  if (!_currentJobWithTutorial || !_currentTutorialData) return;

  // Heard only from here on: a change raised before the hint is up, or in a minigame already
  // played, does nothing.
  _currentJobWithTutorial->ChangeTutorialState.RemoveAll(this);
  _currentJobWithTutorial->ChangeTutorialState.Add(this, &TutorialController::OnTutorialStateChange);
  const Ref<CanvasRect> textRect = _tutorialText->Get<CanvasRect>();
  textRect->SetAnchoredPosition({textRect->AnchoredPosition().x, _currentTutorialData->TextPosition});
  Show(true);
  Present(*_currentTutorialData);
  TutorialStarted.Raise();
}

void TutorialController::OnTutorialStateChange(bool finish, std::function<bool()> predicate) {
  if (finish) {
    EndTutorial();
  } else if (!predicate) {
    TutorialStep();
  } else {
    Show(false);
    // While one condition is awaited, a further one is dropped.
    if (!_waiterCoroutine.IsRunning())
      _waiterCoroutine = StartRoutine(WaitForPredicate(std::move(predicate)));
  }
}

Routine TutorialController::WaitForPredicate(std::function<bool()> predicate) {
  do {
    co_await NextFrame();
    if (!_currentJobWithTutorial) co_return;
  } while (!predicate());

  // Shown first, because TutorialStep hides it again if the job has no further hint.
  Show(true);
  TutorialStep();
}

void TutorialController::TutorialStep() {
  _currentTutorialData = _currentJobWithTutorial->GetTutorialData();
  ++_currentTutorialState;
  if (_currentTutorialData) {
    Present(*_currentTutorialData);
  } else {
    Show(false);
  }
}

void TutorialController::EndTutorial() {
  Show(false);
  _currentJobWithTutorial->ChangeTutorialState.RemoveAll(this);
  _viewWait.Stop();
  _waiterCoroutine.Stop();
}

void TutorialController::Show(bool shown) const {
  _tutorialText->Object().SetActive(shown);
  _tutorialIcon->Object().SetActive(shown);
}

void TutorialController::Present(const TutorialData& hint) const {
  _tutorialText->SetText(hint.TutorialText);

  // Needs at least one spot, as at() throws on an empty list. With two spots, steps 0, 1 and 2 use
  // spots 0, 1 and 1.
  const std::vector<Vec3>& spots = hint.TutorialSpritePositions;
  const Vec3 spot = spots.at(std::min<std::size_t>(_currentTutorialState, spots.size() - 1));
  const Vec2 onScreen = Camera::Main()->WorldToScreenPoint(spot);
  // Pixels are turned into the local space of the icon's parent, in which the offset is counted.
  const Vec2 onCanvas = _tutorialIcon->Object().Parent()->InverseTransformPoint(Vec3(onScreen, 0));
  _tutorialIcon->SetAnchoredPosition(onCanvas + Vec2(0, hint.HasPositionOffset ? _yOffset : 0));

  if (const auto animator = _tutorialIcon->Object().GetInChildren<Animator>(Search::IncludeInactive)) {
    Log::Info("{}", EnumName(hint.Animation));
    animator->Play(EnumName(hint.Animation));
  }
}

}  // namespace gc
