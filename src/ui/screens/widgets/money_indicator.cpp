/*
 * Feeds a gliding sum and writes its current value to the label.
 */
#include "ui/screens/widgets/money_indicator.h"

namespace gc {

GC_COMPONENT(MoneyIndicator);

void MoneyIndicator::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Require("text", _text);
  fields.Require("movingMoneyTarget", _movingMoneyTarget);
}

void MoneyIndicator::InitializeValue(int money) {
  _sum.Set(money);
  // Written right away, so the old text does not linger until the next update.
  _sum.Show(*_text);
}

}  // namespace gc
