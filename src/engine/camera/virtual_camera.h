#pragma once

#include <optional>

#include "engine/render/view.h"
#include "engine/scene/component.h"

namespace gc {

/// A place and a lens for the view. It draws nothing: the `CameraBrain` takes the real camera to the one that
/// was switched on last, and follows it when it moves.
class VirtualCamera : public Component {
 public:
  /// Of those that are on, the one switched on last. Empty when there is none.
  static Ref<VirtualCamera> Leading();

  void Describe(Fields& fields) override;

  const Lens& GetLens() const { return _lens; }
  void SetLens(const Lens& lens) { _lens = lens; }
  void SetOrthographicSize(float size) { _lens.orthographicSize = size; }

  /// How long the view takes to get here, 0 being a cut; nothing when that is left to the brain.
  std::optional<float> BlendSeconds() const { return _cut ? 0 : _blendSeconds; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Lens _lens;
  /// Sets the object's rotation as it is loaded. A point in its parent's space, like its position.
  std::optional<Vec3> _lookAt;
  std::optional<float> _blendSeconds;
  bool _cut = false;  ///< For a jump to another room, where a blend would pass through walls.
};

}  // namespace gc
