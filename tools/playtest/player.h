#pragma once

#include <functional>
#include <stdexcept>
#include <string_view>

#include "engine/scene/scene.h"

namespace gc::playtest {

/// Where to put the finger: a screen pixel, a point of the world, or an object, which is followed as it
/// moves.
class Aim {
 public:
  Aim(Vec2 pixel);
  Aim(Vec3 worldPoint);
  Aim(const SceneObject& object);
  template <class T>
  Aim(Ref<T> target) : Aim(*target) {}
  Aim(const Component& component) : Aim(component.Object()) {}
  /// Asked afresh in every frame.
  explicit Aim(std::function<Vec2()> pixel) : _pixel(std::move(pixel)) {}

  Vec2 Pixel() const { return _pixel(); }
  /// That many pixels to the side: `Aim(spot) - *ToolBehaviour::FingerOffset` puts a tool on the spot.
  Aim operator+(Vec2 offset) const;
  Aim operator-(Vec2 offset) const { return *this + -offset; }

 private:
  std::function<Vec2()> _pixel;
};

/// The game cannot be played on. Thrown by scripts too, for what no player could put up with.
class Stall : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The scripted player's finger. It is all that a script may act through, and it is no quicker than a
/// person's.
///
/// Every call runs the game until it is done. When the job or screen that a script is playing goes away or is
/// covered, the call does not return: the script is abandoned, and started afresh if that comes back.
class Player {
 public:
  /// Pixels a second.
  static constexpr float kCarefulSpeed = 500;
  static constexpr float kDragSpeed = 1500;
  static constexpr float kFastestSpeed = 4000;
  /// Seconds from seeing something to answering it.
  static constexpr float kReaction = 0.2f;

  /// What the player needs of whoever runs the game.
  class Stage {
   public:
    virtual ~Stage() = default;

    /// Runs one frame, and returns its seconds.
    virtual float Tick() = 0;
    /// The finger is about to come down.
    virtual void BeforePress() = 0;
    virtual void Snap() = 0;
    virtual bool WantsToLose() const = 0;
    virtual bool WatchesVideos() const = 0;
  };

  explicit Player(Stage& stage) : _stage(stage) {}

  /// Only in a level that can be lost.
  bool WantsToLose() const { return _stage.WantsToLose(); }
  /// Whether to accept offers of a video.
  bool WatchesVideos() const { return _stage.WatchesVideos(); }
  /// Takes a picture, beside those taken at each job's first press and a little after it.
  void Snap() { _stage.Snap(); }

  void Wait(float seconds);
  /// False when `seconds` pass first.
  bool WaitUntil(const std::function<bool()>& condition, float seconds = kInfinity);
  /// Until the view has settled and the game takes touches.
  void WaitForTurn();

  /// Lifts the finger first, when it is down. It is a `Stall` when the spot is not on the screen. A press
  /// that begins a hold waits, for a while, for the drifting key bubble to leave the spot.
  void Press(const Aim& aim, bool toHold = false);
  /// In a straight line, as far as the screen goes.
  void MoveTo(const Aim& aim, float speed = kDragSpeed);
  /// Keeps moving towards `aim` until `isDone`; false when `seconds` pass first.
  bool Follow(const Aim& aim, const std::function<bool()>& isDone, float seconds = kInfinity,
              float speed = kDragSpeed);
  void Release();

  void Tap(const Aim& aim);
  void Drag(const Aim& from, const Aim& to, float speed = kDragSpeed);
  /// Holds until a reaction's time after `condition` has come true.
  void HoldUntil(const Aim& aim, const std::function<bool()>& condition);
  /// Taps a canvas button, if it is shown, interactable and not covered.
  bool TapButton(Ref<SceneObject> button);

  /// Lifts the finger without running the game, for when a script was abandoned.
  void LetGo();

  Vec2 Position() const { return _position; }
  bool IsDown() const { return _isDown; }
  /// A spot for gestures that may begin anywhere: below the middle, and well clear of the banner.
  static Vec2 FreeSpot();

 private:
  Stage& _stage;
  Vec2 _position = FreeSpot();
  bool _isDown = false;
};

/// The object of that name nearest to `component`: below it, or else anywhere in its level or screen.
SceneObject& Look(const Component& component, std::string_view name);

}  // namespace gc::playtest
