/*
 * Fills the shelves with jars, hides the ordered weed in a random one and waits for the player to
 * tap a jar. Activate reads the level, places and labels the jars, and after a delay StartPicking
 * takes the input and shows the order bubble. A tap that is accepted raises WeedJarPicked and then
 * completes the job, which gives the input back. The hint points at the jar that LabelJars chose,
 * so it can be asked for only after that.
 */
#include "minigames/pick_the_weed/pick_the_weed_jar_job.h"

#include "foundations/extensions/list_extensions.h"
#include "game/input/input_controller.h"
#include "game/loaders/level_loading_behaviour.h"
#include "services/adapters/kvx_vibration_controller.h"
#include "ui/screens/widgets/order_bubble_element.h"

namespace gc {
namespace {

constexpr float kInputDelay = 2;

}  // namespace

GC_COMPONENT(PickTheWeedJarJob);

void PickTheWeedJarJob::Describe(Fields& fields) {
  JobBehaviour::Describe(fields);
  fields.Require("jarPrefab", _jarPrefab);
  fields.Require("shelves", _shelves);
  fields.Add("jarsOnAShelf", _jarsOnAShelf);
  fields.Add("jarHeightShelfOffset", _jarHeightShelfOffset);
  fields.Add("jarDeepShelfOffset", _jarDeepShelfOffset);
  fields.Require("distanceBetweenJars", _distanceBetweenJars);
  fields.Require("jarLayerMask", _jarLayerMask);
}

void PickTheWeedJarJob::Activate() {
  _levelData = LevelDataOf<WeedLevelData>(*this);
  if (!_levelData) Fail("the level has no weed loader");
  _orderReminderBubble = Object().GetInChildren<OrderBubbleElement>(Search::IncludeInactive);
  JobBehaviour::Activate();

  _neededWeed = _levelData->CustomerData()->Need;
  LabelJars(PlaceJars());
  After(kInputDelay, [this] { StartPicking(); });
}

void PickTheWeedJarJob::Complete(bool success) {
  InputController::Release(this);
  _orderReminderBubble->ToggleBubbleDisplay(false);
  JobBehaviour::Complete(success);
}

std::optional<TutorialData> PickTheWeedJarJob::GetTutorialData() const {
  return TutorialData{.TutorialText = "",
                      .TutorialSpritePositions = {_requiredWeedJar->Object().Position()},
                      .Animation = TutorialHandAnimation::Tap,
                      .TextPosition = -930};
}

std::vector<Ref<WeedJarBehaviour>> PickTheWeedJarJob::PlaceJars() const {
  // The shorter supply decides: with 4 jars to a shelf and 2 shelves, 10 weeds give 8 jars, and 6
  // weeds give 6.
  const auto count = std::min(std::ssize(_levelData->Weeds), _jarsOnAShelf * std::ssize(_shelves));
  std::vector<Ref<WeedJarBehaviour>> jars;
  for (int i = 0; i < count; ++i) {
    // From the shelf's middle outwards, right and left in turn.
    const int pair = i % _jarsOnAShelf / 2;
    // With 4 jars to a shelf, the places are +0.5, -0.5, +1.5 and -1.5 times the distance. Jar 6
    // stands on shelf 1: 6 % 4 / 2 is pair 1, and 6 is even, so it goes to +1.5.
    const float x = _distanceBetweenJars * (static_cast<float>(pair) + 0.5f);
    jars.push_back(_jarPrefab.Instantiate({.parent = _shelves[i / _jarsOnAShelf], .rotation = Quat()}));
    jars.back()->Object().SetLocalPosition({i % 2 == 0 ? x : -x, _jarHeightShelfOffset, _jarDeepShelfOffset});
  }
  return jars;
}

// Gives the needed weed to one jar and different other weeds to the rest. Both lists are copies,
// so erasing and shuffling leave the level's own list as it was. With 10 weeds and 8 jars, 7 jars
// draw from 9 others. The level must list the needed weed no more than once, or the others could
// run out before the jars do.
void PickTheWeedJarJob::LabelJars(std::vector<Ref<WeedJarBehaviour>> jars) {
  _requiredWeedJar = ListExtensions::GetRandomElement(jars);
  _requiredWeedJar->ChangeJarType(_neededWeed, true);
  std::erase(jars, _requiredWeedJar);

  std::vector<WeedPtr> others = _levelData->Weeds;
  std::erase(others, _neededWeed);
  ListExtensions::Shuffle(others);
  for (std::size_t i = 0; i < jars.size(); ++i) jars[i]->ChangeJarType(others[i], false);
}

void PickTheWeedJarJob::StartPicking() {
  InputController::Take(this, {.pressed = {this, &PickTheWeedJarJob::PressPerformed}});
  _orderReminderBubble->ActivateBubble(_neededWeed->icon);
  ActivateTutorial.Raise();
}

void PickTheWeedJarJob::PressPerformed() {
  const auto hit = Physics::Raycast(PointerRay(), kInfinity, _jarLayerMask);
  // The behaviour has to sit on the very object that was hit. A miss leaves the job waiting and
  // the hint up.
  const Ref<WeedJarBehaviour> jar = hit ? hit->Object().Get<WeedJarBehaviour>() : nullptr;
  if (!jar) return;

  KvxVibrationController::Vibrate(VibrationIntensity::Normal);
  EndHint();
  // A wrong jar has vibrated and ended the hint by now, but the job goes on waiting unless the
  // level lets wrong weed be given.
  if (!_levelData->CanGiveWrongWeed && jar->Weed != _neededWeed) return;

  WeedJarPicked.Raise(jar);
  Complete(true);
}

}  // namespace gc
