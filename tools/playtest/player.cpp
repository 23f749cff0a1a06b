/*
 * Turns a script's gestures into pointer input, with the delays of a human hand. Game time passes
 * only through Stage::Tick, which the waiting and moving methods call frame by frame, so a target
 * can move while a call runs. For that reason an Aim holds a function, not a pixel, and is asked
 * again whenever the position matters. Press, Follow and LetGo feed the pointer, and keep the
 * finger's position and state in step with it.
 */
#include "playtest/player.h"

#include "engine/camera/camera_brain.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_pointer.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "game/input/input_controller.h"
#include "ui/screens/widgets/key_button_element.h"

namespace gc::playtest {
namespace {

constexpr float kTapSeconds = 0.08f;
constexpr float kShortestLift = 0.12f;
constexpr float kBubblePatience = 3;  ///< Seconds; then the press goes ahead.

Vec2 PixelOf(Vec3 worldPoint) {
  const Vec3 point = Camera::Main()->WorldToScreenPoint(worldPoint);
  // A point at or behind the camera has no meaningful pixel, so it must not be aimed at.
  if (point.z <= 0) throw Stall("what the player needs is behind the camera");
  return point;
}

Vec2 PixelOf(const SceneObject& object) {
  // Objects on a canvas are placed by the canvas code; all others are projected through the main
  // camera.
  const bool isOnCanvas = object.GetInParents<Canvas>() || object.GetInParents<WorldCanvas>();
  return isOnCanvas ? CanvasPointer::PixelOf(object) : PixelOf(object.Position());
}

Vec2 ClampToScreen(Vec2 pixel) { return glm::clamp(pixel, Vec2(0), Screen::Size()); }

bool IsUnderKeyBubble(Vec2 pixel) {
  const Ref<SceneObject> hit = CanvasPointer::HitAt(pixel);
  return hit && hit->GetInParents<KeyButtonElement>();
}

}  // namespace

Aim::Aim(Vec2 pixel) : _pixel([pixel] { return pixel; }) {}

// Projected anew at each call, so the pixel stays right while the camera moves.
Aim::Aim(Vec3 worldPoint) : _pixel([worldPoint] { return PixelOf(worldPoint); }) {}

// Where it was last seen, once it is gone.
Aim::Aim(const SceneObject& object)
    : _pixel([target = Ref<const SceneObject>(object), seen = PixelOf(object)]() mutable {
        return seen = target ? PixelOf(*target) : seen;
      }) {}

Aim Aim::operator+(Vec2 offset) const {
  // Wraps the function rather than its present value, so that a shifted aim still follows its
  // target.
  return Aim([pixel = _pixel, offset] { return pixel() + offset; });
}

Vec2 Player::FreeSpot() { return Screen::Size() * Vec2(0.5f, 0.35f); }

void Player::Wait(float seconds) {
  WaitUntil([] { return false; }, seconds);
}

bool Player::WaitUntil(const std::function<bool()>& condition, float seconds) {
  // The condition is tested before any frame is run: if it already holds, no time passes, and if
  // it comes true just as the time runs out, it still counts.
  for (float waited = 0; !condition(); waited += _stage.Tick()) {
    if (waited >= seconds) return false;
  }
  return true;
}

void Player::WaitForTurn() {
  WaitUntil([] {
    return InputController::Instance()->IsEnabled() && !Camera::Main()->Get<CameraBrain>()->IsBlending();
  });
}

// The order matters: the old touch is lifted, the stage is told, the finger takes its time to
// travel, and only then is the target's pixel read for the touch itself.
void Player::Press(const Aim& aim, bool toHold) {
  Release();
  _stage.BeforePress();
  // The time to cross the distance at top speed: 2000 pixels take half a second.
  Wait(Distance(_position, ClampToScreen(aim.Pixel())) / kFastestSpeed);
  // The key bubble drifts across the screen; a player about to hold lets it pass rather than hold it.
  if (toHold) WaitUntil([&] { return !IsUnderKeyBubble(ClampToScreen(aim.Pixel())); }, kBubblePatience);

  // Read again, because the target may have moved during the waits above.
  _position = aim.Pixel();
  if (_position != ClampToScreen(_position)) {
    throw Stall(
        fmt::format("the spot to touch, ({:.0f}, {:.0f}), is off the screen", _position.x, _position.y));
  }
  _isDown = true;
  Pointer::Feed::Press(_position);
  Wait(kTapSeconds);
}

void Player::MoveTo(const Aim& aim, float speed) {
  constexpr float kNearEnough = 2;
  Follow(
      aim, [&] { return Distance(_position, ClampToScreen(aim.Pixel())) < kNearEnough; }, kInfinity, speed);
  // Follow feeds its last move after its last frame, so one more frame is needed for the game to
  // see where the finger ended.
  _stage.Tick();
}

bool Player::Follow(const Aim& aim, const std::function<bool()>& isDone, float seconds, float speed) {
  for (float waited = 0; !isDone();) {
    if (waited >= seconds) return false;

    const float elapsed = _stage.Tick();
    waited += elapsed;
    const Vec3 target(ClampToScreen(aim.Pixel()), 0);
    // The step depends on the length of the frame: 1500 pixels a second at 60 frames a second is
    // 25 pixels. It does not overshoot the target.
    _position = MoveTowards(Vec3(_position, 0), target, std::min(speed, kFastestSpeed) * elapsed);
    Pointer::Feed::Move(_position);
  }
  return true;
}

void Player::LetGo() {
  // Clears the flag as it reads it, so that one press is released once, however often this is
  // called.
  if (std::exchange(_isDown, false)) Pointer::Feed::Release();
}

void Player::Release() {
  if (!_isDown) return;
  LetGo();
  // Keeps a gap between this touch and the next.
  Wait(kShortestLift);
}

void Player::Tap(const Aim& aim) {
  Press(aim);
  Release();
}

void Player::Drag(const Aim& from, const Aim& to, float speed) {
  Press(from);
  MoveTo(to, speed);
  Release();
}

void Player::HoldUntil(const Aim& aim, const std::function<bool()>& condition) {
  Press(aim, true);
  WaitUntil(condition);
  Wait(kReaction);
  Release();
}

bool Player::TapButton(Ref<SceneObject> button) {
  if (!button->IsActive() || !button->Get<Button>()->IsInteractable()) return false;
  // The topmost object at that pixel must be the button itself; anything else there counts as
  // covering it.
  if (CanvasPointer::HitAt(Aim(button).Pixel()) != button) return false;
  Tap(button);
  return true;
}

SceneObject& Look(const Component& component, std::string_view name) {
  // Searches from the component's own object outwards, one parent at a time, so that of several
  // objects with the same name the one in the closest scope is found. Throwing when there is none
  // lets callers use the reference without a check.
  for (Ref<SceneObject> scope = component.Object(); scope; scope = scope->Parent()) {
    if (const Ref<SceneObject> found = scope->Find(name)) return *found;
  }
  throw Stall(fmt::format("there is no '{}' to be seen", name));
}

}  // namespace gc::playtest
