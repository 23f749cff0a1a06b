// The tweens that move, turn and scale an object to a goal.

#include "engine/tween/tween.h"

namespace gc {
namespace {

/// One of an object's position, rotation and scale, local or in the world.
template <class T>
struct Property {
  T (Transform::*get)() const;
  void (Transform::*set)(T);
};

constexpr Property<Vec3> kPosition{&Transform::Position, &Transform::SetPosition};
constexpr Property<Vec3> kLocalPosition{&Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr Property<Vec3> kAngles{&Transform::EulerAngles, &Transform::SetEulerAngles};
constexpr Property<Vec3> kLocalAngles{&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles};
constexpr Property<Vec3> kScale{&Transform::LocalScale, &Transform::SetLocalScale};
constexpr Property<Quat> kRotation{&Transform::Rotation, &Transform::SetRotation};
constexpr Property<Quat> kLocalRotation{&Transform::LocalRotation, &Transform::SetLocalRotation};

// Used as an index into a Vec3, so the order has to stay x, y, z from 0.
enum Axis { kX, kY, kZ };

Tween TweenVector(TweenTarget target, Property<Vec3> property, Vec3 to, float seconds) {
  // Both lambdas outlive this call, so they copy the pointer and the property instead of referring
  // to locals.
  Transform* object = &target.Object();
  return Tween::Value(
      target, [=] { return (object->*property.get)(); }, [=](Vec3 value) { (object->*property.set)(value); },
      to, seconds);
}

/// Leaves the other two axes to whoever else moves them.
Tween TweenAxis(TweenTarget target, Property<Vec3> property, Axis axis, float to, float seconds) {
  Transform* object = &target.Object();
  const auto set = [=](float value) {
    // Read afresh for each write. A vector kept from the start would undo what others have since
    // done to the other two axes.
    Vec3 vector = (object->*property.get)();
    vector[axis] = value;
    (object->*property.set)(vector);
  };
  return Tween::Value(
      target, [=] { return (object->*property.get)()[axis]; }, set, to, seconds);
}

/// Turns about one fixed axis, the shortest way, to a goal that is worked out when it begins.
class Turn final : public TweenMotion {
 public:
  Turn(Transform& object, Property<Quat> property, std::function<Quat()> goal)
      : _object(object), _property(property), _goal(std::move(goal)) {}

  void Begin() override {
    _from = (_object.*_property.get)();
    // The turn is expressed in the object's own axes, which is why Show multiplies it on the
    // right: _from * Inverse(_from) * goal gives the goal.
    Quat turn = Inverse(_from) * _goal();
    // Rounding must not decide which way a half turn goes.
    if (turn.w < -kHalfTurnSlack) turn = -turn;

    const Vec3 axis(turn.x, turn.y, turn.z);
    // The vector part has the sine of half the angle as its length. With 0.5 and a w of 0.866 this
    // gives 60 degrees, and it stays exact for tiny turns, where an arc cosine of w would not.
    _degrees = Degrees(2 * std::atan2(Length(axis), turn.w));
    // With no turn to make, dividing would give NaN. The default axis stays, and 0 degrees about
    // it changes nothing.
    if (Length(axis) > 0) _axis = axis / Length(axis);
  }
  // Worked out from the stored start and not from the present rotation, so errors do not add up
  // and the share may go back or overshoot: 1.1 of 90 degrees shows 99.
  void Show(float share) override { (_object.*_property.set)(_from * AngleAxis(_degrees * share, _axis)); }
  float Span() const override { return _degrees; }

 private:
  static constexpr float kHalfTurnSlack = 1e-4f;

  Transform& _object;
  Property<Quat> _property;
  std::function<Quat()> _goal;
  Quat _from;
  Vec3 _axis = kUp;
  float _degrees = 0;
};

// Turns by Euler angles on top of the rotation it begins with. The angles are scaled before they
// become a rotation, so 720 degrees goes round twice, where a quaternion made from the full angles
// would show no turn at all.
class AddedTurn final : public TweenMotion {
 public:
  AddedTurn(Transform& object, Vec3 degrees) : _object(object), _degrees(degrees) {}

  void Begin() override { _from = _object.LocalRotation(); }
  void Show(float share) override { _object.SetLocalRotation(_from * Euler(_degrees * share)); }
  // The length of the angles taken as a vector: 30 and 40 degrees on two axes count as 50.
  float Span() const override { return Length(_degrees); }

 private:
  Transform& _object;
  Vec3 _degrees;
  Quat _from;
};

// The goal is a function because Turn calls it only in Begin, so it can depend on where the object
// is by then.
Tween TweenTurn(TweenTarget target, Property<Quat> property, std::function<Quat()> goal, float seconds) {
  return Tween::Start(target, std::make_unique<Turn>(target.Object(), property, std::move(goal)), seconds);
}

}  // namespace

Tween Tween::Move(TweenTarget target, Vec3 to, float seconds) {
  return TweenVector(target, kPosition, to, seconds);
}
Tween Tween::MoveX(TweenTarget target, float to, float seconds) {
  return TweenAxis(target, kPosition, kX, to, seconds);
}
Tween Tween::MoveY(TweenTarget target, float to, float seconds) {
  return TweenAxis(target, kPosition, kY, to, seconds);
}
Tween Tween::MoveZ(TweenTarget target, float to, float seconds) {
  return TweenAxis(target, kPosition, kZ, to, seconds);
}

Tween Tween::LocalMove(TweenTarget target, Vec3 to, float seconds) {
  return TweenVector(target, kLocalPosition, to, seconds);
}
Tween Tween::LocalMoveX(TweenTarget target, float to, float seconds) {
  return TweenAxis(target, kLocalPosition, kX, to, seconds);
}
Tween Tween::LocalMoveY(TweenTarget target, float to, float seconds) {
  return TweenAxis(target, kLocalPosition, kY, to, seconds);
}
Tween Tween::LocalMoveZ(TweenTarget target, float to, float seconds) {
  return TweenAxis(target, kLocalPosition, kZ, to, seconds);
}

Tween Tween::Rotate(TweenTarget target, Quat to, float seconds) {
  return TweenTurn(
      target, kRotation, [to] { return to; }, seconds);
}

Tween Tween::Rotate(TweenTarget target, Vec3 degrees, float seconds, RotateMode mode) {
  if (mode == RotateMode::Shortest) return Rotate(target, Euler(degrees), seconds);
  // Moves the angles as plain numbers: from 350 to 10 it goes back through 340 degrees, where
  // Shortest goes 20 forwards.
  if (mode == RotateMode::Beyond360) return TweenVector(target, kAngles, degrees, seconds);
  // Only LocalAxisAdd is left here. A turn about the object's own axes is the same in local and
  // world space, so the local version serves both.
  return LocalRotate(target, degrees, seconds, mode);
}

Tween Tween::LocalRotate(TweenTarget target, Quat to, float seconds) {
  return TweenTurn(
      target, kLocalRotation, [to] { return to; }, seconds);
}

Tween Tween::LocalRotate(TweenTarget target, Vec3 degrees, float seconds, RotateMode mode) {
  if (mode == RotateMode::Shortest) return LocalRotate(target, Euler(degrees), seconds);
  if (mode == RotateMode::Beyond360) return TweenVector(target, kLocalAngles, degrees, seconds);
  return Start(target, std::make_unique<AddedTurn>(target.Object(), degrees), seconds);
}

Tween Tween::LocalRotateBetween(TweenTarget target, Vec3 from, Vec3 to, float seconds) {
  Transform* object = &target.Object();
  // The getter returns the given start and ignores the object, so the way from 0 to 270 degrees is
  // the long one, whatever the present rotation.
  return Value(
      target, [from] { return from; }, [object](Vec3 angles) { object->SetLocalEulerAngles(angles); }, to,
      seconds);
}

Tween Tween::LookAt(TweenTarget target, Vec3 point, float seconds, LookAxes axes) {
  const auto goal = [object = &target.Object(), point, axes] {
    // Runs when the turn begins, so an object that moved during the delay still turns towards the
    // point from its new place.
    Vec3 direction = point - object->Position();
    if (axes == LookAxes::YOnly) direction.y = 0;
    // A point at the object's own position, or straight above it with YOnly, leaves no direction
    // to look in. The present rotation is then the goal, and the turn is 0 degrees.
    return Approximately(direction, Vec3()) ? object->Rotation() : LookRotation(direction);
  };
  return TweenTurn(target, kRotation, goal, seconds);
}

Tween Tween::Scale(TweenTarget target, Vec3 to, float seconds) {
  return TweenVector(target, kScale, to, seconds);
}

}  // namespace gc
