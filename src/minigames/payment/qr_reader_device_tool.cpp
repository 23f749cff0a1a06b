/*
 * Slides the scanner after the finger and times how long its ray stays on a code. Drags are
 * applied in the physics step, while the ray is tested in the frame update, which adds up
 * _progress, fills the bar and completes the job. The haptic routine runs beside them and reads
 * the same _progress. ActivateTool must come first, since _jobCompleted starts out true and holds
 * the scan back.
 */
#include "minigames/payment/qr_reader_device_tool.h"

#include "engine/input/pointer.h"
#include "minigames/payment/qr_payment_job_behaviour.h"
#include "services/adapters/kvx_vibration_controller.h"
#include "ui/screens/widgets/qr_reader_progress_bar_element.h"

namespace gc {
namespace {

constexpr float kSmallestDrag = 20;  ///< Screen pixels.
constexpr float kStepPerSpeed = 0.01f;
constexpr float kHapticInterval = 0.1f;

}  // namespace

GC_COMPONENT(QRReaderDeviceTool);

void QRReaderDeviceTool::Describe(Fields& fields) {
  ToolBehaviour::Describe(fields);
  fields.Require("deviceTransform", deviceTransform);
  fields.Require("qrLayer", _qrLayer);
  fields.Add("moveSpeed", _moveSpeed);
  fields.Add("readerProgressBar", _readerProgressBar);
  fields.Add("progressFinishThreshold", _progressFinishThreshold);
  fields.Add("reachMin", _reachMin);
  fields.Add("reachMax", _reachMax);
}

void QRReaderDeviceTool::ActivateTool() {
  ToolBehaviour::ActivateTool();
  // Worked out once: ScanRay follows the tool's later positions, but not a later turn of the
  // device.
  _rayDirection = deviceTransform->Rotation() * -ToolTransform->Right();
  if (!_readerProgressBar) _readerProgressBar = Object().GetInChildren<QrReaderProgressBarElement>();
  _readerProgressBar->FillProgress(0);
  MoveToolToDefault = false;
  _hapticRoutine = StartRoutine(HapticRoutine());
  QrJob()->ActivateTutorial.Raise();
  _jobCompleted = false;
}

void QRReaderDeviceTool::PressPerformed() {
  ToolBehaviour::PressPerformed();
  _inputStartPos = Pointer::Position();
  QrJob()->EndHint();
}

void QRReaderDeviceTool::OnPhysicsStep() {
  // A popup swallows the release of the press that it interrupts.
  if (!TakeInput || !Pointer::IsDown()) return;

  const Vec2 drag = Pointer::Position() - _inputStartPos;
  // A shorter drag leaves the start point alone, so slow moves add up: at 8 pixels a step, the
  // third step has 24 and passes.
  if (Length(drag) < kSmallestDrag) return;

  _inputStartPos = Pointer::Position();
  // The length of the drag does not matter, only its direction. With the default speed, (30, 40)
  // becomes (0.6, 0, 0.8) and then a step of (0.012, 0, 0.016).
  const Vec3 step = Normalized(Vec3(drag.x, 0, drag.y)) * _moveSpeed * kStepPerSpeed;
  const Vec3 rest = DefaultPoint()->Position();
  MoveToolWithMargin(glm::clamp(ToolTransform->Position() + step, rest + _reachMin, rest + _reachMax));
}

void QRReaderDeviceTool::OnUpdate() {
  if (_jobCompleted) return;

  if (!Physics::Raycast(ScanRay(), kInfinity, _qrLayer)) {
    // A break loses all the time gathered, but the bar is emptied only in the first frame of it.
    if (std::exchange(_progress, 0) > 0) _readerProgressBar->EmptyProgress();
    return;
  }

  _progress += Clock::Delta();
  _readerProgressBar->FillProgress(_progress / _progressFinishThreshold);
  if (_progress <= _progressFinishThreshold) return;

  // Set before the job is told, so that no later frame completes it again.
  _jobCompleted = true;
  _hapticRoutine.Stop();
  QrJob()->CompleteJob();
  MoveToolToDefault = true;
}

Routine QRReaderDeviceTool::HapticRoutine() {
  for (;;) {
    if (IsReading()) {
      KvxVibrationController::Vibrate(VibrationIntensity::Soft);
      co_await Seconds(kHapticInterval);
    }
    // Outside the condition, because the loop would otherwise never yield while nothing is being
    // read.
    co_await NextFrame();
  }
}

Ref<QRPaymentJobBehaviour> QRReaderDeviceTool::QrJob() const { return Job.As<QRPaymentJobBehaviour>(); }

}  // namespace gc
