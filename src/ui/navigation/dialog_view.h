#pragma once

#include <vector>

#include "engine/canvas/button.h"
#include "engine/tween/tween.h"
#include "ui/navigation/content_base.h"

namespace gc::KorvaxNavigation::Models {

/// What popups and overlays share: a close button that shows only while they are fully open, and the way they
/// grow and shrink. Each way of opening or closing ends the animation that was under way.
class DialogView : public ContentBase {
 public:
  void Describe(Fields& fields) override;

  /// May be empty.
  Ref<Button> CloseButton() const { return _closeButton; }
  virtual void SetCloseButtonVisibility(bool willBeOpened);
  /// Asks the manager to close, if the button is showing.
  virtual void CloseButtonClicked() = 0;

 protected:
  bool IsCloseButtonShowing() const { return _closeButton && _closeButton->Object().IsActiveSelf(); }

  void GrowThenFinishOpening();
  void ShrinkThenFinishClosing();
  void FinishOpening();
  void FinishClosing();

 private:
  Ref<Button> _closeButton;
  std::vector<Ref<SceneObject>> _closeButtonElements;  ///< Shown and hidden with the button.
  Tween _animation;
};

}  // namespace gc::KorvaxNavigation::Models
