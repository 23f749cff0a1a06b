#pragma once

#include "engine/canvas/slider.h"

namespace gc {

class JobBehaviour;

/// The slider that follows the rolling of a joint. It shows from that job's activation to its completion.
class ProgressBarBehaviour : public Component {
 public:
  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  void OnJobActivated(JobBehaviour& job);
  void OnProgressChanged(float progress) { _slider->SetValue(progress); }
  void OnJobCompleted(JobBehaviour& job, bool success);
  void Dispose();

  Ref<Slider> _slider;
};

}  // namespace gc
