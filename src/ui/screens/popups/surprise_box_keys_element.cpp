/*
 * Shows each key as a pair of full and empty pictures, of which one is active, and empties them
 * from the end as keys are used.
 */
#include "ui/screens/popups/surprise_box_keys_element.h"

#include "foundations/kvx_log.h"

namespace gc {
namespace {

const KvxLog kLog("SurpriseBoxKeysElement", DebugLevels::Debug);

}  // namespace

GC_COMPONENT(SurpriseBoxKeysElement);

void SurpriseBoxKeysElement::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Require("keys", _keys);
  fields.Require("emptyKeys", _emptyKeys);
}

void SurpriseBoxKeysElement::Reset() {
  _activeKeyCount = kKeyCount;
  for (int i = 0; i < kKeyCount; ++i) ShowKey(i, true);
  Object().SetActive(true);
}

void SurpriseBoxKeysElement::UseKey() {
  if (_activeKeyCount == 0) {
    kLog.Error("Cannot update key UI!");
    return;
  }
  // Counts down first, so from three keys the calls empty index 2, then 1, then 0.
  ShowKey(--_activeKeyCount, false);
}

void SurpriseBoxKeysElement::ShowKey(int index, bool isFull) {
  // Both lists need kKeyCount entries; at() throws std::out_of_range on a shorter one.
  _keys.at(index)->SetActive(isFull);
  _emptyKeys.at(index)->SetActive(!isFull);
}

}  // namespace gc
