#include "ui/screens/widgets/qr_reader_progress_bar_element.h"

#include "engine/canvas/canvas_tween.h"

namespace gc {
namespace {

constexpr float kEmptySeconds = 0.3f;

}  // namespace

GC_COMPONENT(QrReaderProgressBarElement);

void QrReaderProgressBarElement::OnCreate() {
  _progressImage = Object().GetInChildren<CanvasImage>(Search::IncludeInactive);
  EmptyProgress();
}

void QrReaderProgressBarElement::EmptyProgress() {
  // An earlier drain would be out of the reach of `FillProgress`.
  _emptyTween.Kill();
  _emptyTween = CanvasTween::Fill(_progressImage, 0, kEmptySeconds);
}

void QrReaderProgressBarElement::FillProgress(float amount) {
  _emptyTween.Kill();
  _progressImage->SetFillAmount(amount);
}

}  // namespace gc
