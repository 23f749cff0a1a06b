/*
 * Makes the camera on this object show the leading virtual camera, once a frame in the camera
 * phase. When the leader changes, `Follow` keeps the shot shown at that moment and blends from it
 * to the new leader's live shot.
 */
#include "engine/camera/camera_brain.h"

#include "engine/core/frame.h"
#include "engine/render/camera.h"

namespace gc {

GC_COMPONENT(CameraBrain);

namespace {

/// Blends the angles one by one, because the shortest turn between two level views tilts the horizon on the
/// way.
Quat BlendRotation(Quat from, Quat to, float share) {
  const Vec3 start = ToEuler(from);
  const Vec3 end = ToEuler(to);
  // Each angle takes the short way round: from 350 to 10 degrees is a turn of 20, not of -340.
  const Vec3 turn(DeltaAngle(start.x, end.x), DeltaAngle(start.y, end.y), DeltaAngle(start.z, end.z));
  return Euler(start + turn * share);
}

// `to` is a copy, so any lens setting not blended here takes its new value at once.
Lens BlendLens(const Lens& from, Lens to, float share) {
  to.fieldOfView = Lerp(from.fieldOfView, to.fieldOfView, share);
  to.orthographicSize = Lerp(from.orthographicSize, to.orthographicSize, share);
  to.nearClip = Lerp(from.nearClip, to.nearClip, share);
  to.farClip = Lerp(from.farClip, to.farClip, share);
  return to;
}

}  // namespace

void CameraBrain::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Add("blendSeconds", _blendSeconds);
}

bool CameraBrain::IsBlending() const {
  const Ref<VirtualCamera> leading = VirtualCamera::Leading();
  if (!leading || !IsActiveAndEnabled()) return false;
  // A leader that `Follow` has not yet picked up counts as blending if reaching it will take time.
  return leading == _shown ? _elapsed < _duration : SecondsToReach(*leading) > 0;
}

void CameraBrain::OnEnable() { Frame::On(FramePhase::Cameras).Add(this, &CameraBrain::Follow); }

void CameraBrain::OnDisable() { Frame::On(FramePhase::Cameras).RemoveAll(this); }

void CameraBrain::Follow() {
  const Ref<VirtualCamera> leading = VirtualCamera::Leading();
  if (!leading) return;

  const Ref<Camera> camera = Get<Camera>();
  if (leading != _shown) {
    // Taken from the object, not from the old camera, so a blend that is interrupted goes on from
    // where it was without a jump.
    _from = {Object().Position(), Object().Rotation(), camera->GetLens()};
    _duration = SecondsToReach(*leading);
    _elapsed = 0;
    // Set after the duration, because `SecondsToReach` still has to look at the camera being left.
    _shown = leading;
  }

  Shot shot{leading->Object().Position(), leading->Object().Rotation(), leading->GetLens()};
  _elapsed += Clock::Delta();
  // A duration of 0 skips the blend, and with it a division by zero, and cuts straight to the
  // shot.
  if (_elapsed < _duration) {
    const float share = SmoothStep(_elapsed / _duration);
    shot = {Lerp(_from.position, shot.position, share), BlendRotation(_from.rotation, shot.rotation, share),
            BlendLens(_from.lens, shot.lens, share)};
  }
  Object().SetPosition(shot.position);
  Object().SetRotation(shot.rotation);
  camera->SetLens(shot.lens);
}

float CameraBrain::SecondsToReach(const VirtualCamera& camera) const {
  // Cuts when there is no earlier camera or it is about to go; otherwise the new camera's own time
  // comes before the default.
  return _shown && !_shown->IsDoomed() ? camera.BlendSeconds().value_or(_blendSeconds) : 0;
}

}  // namespace gc
