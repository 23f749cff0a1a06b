#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace gc::KorvaxCoroutine {

class KvxCoroutine;

/// Hosts `CoroutineController`'s routines, on an object that outlives every scene.
class CoroutineWorker : public Component {
 public:
  /// Made on first use.
  static CoroutineWorker& Instance();

  /// The registered keys in start order, for inspection.
  const std::vector<std::string>& ActiveCoroutines() const { return _activeCoroutines; }

 private:
  void OnCreate() override;
  void OnCoroutineStarted(const KvxCoroutine& coroutine);
  void OnCoroutineFinished(const KvxCoroutine& coroutine, bool stopped);

  std::vector<std::string> _activeCoroutines;
};

}  // namespace gc::KorvaxCoroutine
