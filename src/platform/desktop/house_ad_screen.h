#pragma once

#include <optional>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas_image.h"
#include "engine/canvas/label.h"
#include "engine/input/pointer.h"

namespace gc {

/// A house ad that fills the screen. While it shows it takes all input, and scaled time stands still, so that
/// the player loses nothing behind it. It may be closed at any time.
///
/// With `seconds` it is a video: it counts down, reports that it was watched, and closes by itself.
class HouseAdScreen : public Component {
 public:
  void Describe(Fields& fields) override;

  Event<> Watched;
  /// Raised once it is off the screen.
  Event<> Closed;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine CountDown();
  void Close();

  Ref<Button> _closeButton;
  float _seconds = 0;
  Ref<Label> _countdown;
  Ref<CanvasImage> _progress;
  Ref<SceneObject> _whileCounting;  ///< Gives way to `_whenWatched`.
  Ref<SceneObject> _whenWatched;

  std::optional<PointerCover> _cover;
  float _gameTimeScale = 1;
};

}  // namespace gc
