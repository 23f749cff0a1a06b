/*
 * Keeps the placeholder and the caret in step with the label by setting both anew in each late
 * update. Setting the text or the focus only restarts the blink, so the caret shows at once after
 * a change.
 */
#include "engine/canvas/text_field.h"

namespace gc {

GC_COMPONENT(TextField);

namespace {

constexpr double kBlinkSeconds = 1;

}  // namespace

void TextField::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Require("label", _label);
  fields.Add("placeholder", _placeholder);
  fields.Add("caret", _caret);
  fields.Add("focused", _isFocused);
}

void TextField::SetText(std::string text) {
  _label->SetText(std::move(text));
  _blinkStart = Clock::RealTime();
}

void TextField::SetFocused(bool focused) {
  _isFocused = focused;
  _blinkStart = Clock::RealTime();
}

void TextField::OnLateUpdate() {
  if (_placeholder) _placeholder->SetActive(Text().empty());
  if (!_caret) return;

  // Visible for the first half of each second: shown 0.3 seconds after a change, hidden at 0.7,
  // shown again at 1.2.
  _caret->SetActive(_isFocused &&
                    std::fmod(Clock::RealTime() - _blinkStart, kBlinkSeconds) < kBlinkSeconds / 2);
  const Rect text = _label->Layout().bounds;
  _caret->SetLocalPosition({text.max.x, text.Center().y, 0});
}

}  // namespace gc
