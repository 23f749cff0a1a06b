#pragma once

#include <string>

#include "engine/canvas/canvas_image.h"
#include "engine/canvas/label.h"

namespace gc {

/// The screen on the counter that shows who is waiting.
class AgeControlScreenController : public Component {
 public:
  /// The one created last.
  static Ref<AgeControlScreenController> Instance() { return _instance; }

  void Describe(Fields& fields) override;

  /// The surname is not shown.
  void UpdateScreen(const std::string& name, const std::string& surname, const std::string& age,
                    Asset<Sprite> photo) const;
  void ResetScreen() const { UpdateScreen("", "", "", _background); }

 protected:
  void OnCreate() override;

 private:
  static inline Ref<AgeControlScreenController> _instance;

  Ref<Label> _customerName;
  Ref<Label> _customerAge;
  Ref<CanvasImage> _image;

  Asset<Sprite> _background;  ///< Stands in for the photo between customers.
};

}  // namespace gc
