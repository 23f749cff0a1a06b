#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace gc {

/// The keys that are left to open chests with.
class SurpriseBoxKeysElement : public Component {
 public:
  static constexpr int kKeyCount = 3;

  void Describe(Fields& fields) override;

  /// Shows the element with all its keys.
  void Reset();
  void Hide() { Object().SetActive(false); }
  /// Empties the last full place.
  void UseKey();

 private:
  void ShowKey(int index, bool isFull);

  std::vector<Ref<SceneObject>> _keys;
  std::vector<Ref<SceneObject>> _emptyKeys;
  int _activeKeyCount = 0;
};

}  // namespace gc
