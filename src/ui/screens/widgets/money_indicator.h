#pragma once

#include "engine/scene/component.h"
#include "ui/screens/widgets/gliding_sum.h"

namespace gc {

/// A money counter.
class MoneyIndicator : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Shows that sum at once.
  void InitializeValue(int money);
  /// Counts towards that sum.
  void UpdateValue(int money) { _sum.GlideTo(money); }
  /// Where coins that fly to this counter aim.
  Ref<SceneObject> MovingMoneyTarget() const { return _movingMoneyTarget; }

 protected:
  void OnUpdate() override { _sum.Show(*_text); }

 private:
  Ref<Label> _text;
  Ref<SceneObject> _movingMoneyTarget;
  GlidingSum _sum;
};

}  // namespace gc
