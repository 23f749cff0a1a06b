#pragma once

#include "engine/scene/component.h"

namespace gc {

class TakeOrderWithAgeJob;

/// One of the age check's two buttons. It is there only while a customer waits; its first child is the cap.
class AgeControlButtonBehaviour : public Component {
 public:
  void Describe(Fields& fields) override;

  void Activate(TakeOrderWithAgeJob& job);
  /// Grows, ready to be pressed, or shrinks away.
  void ButtonAnimation(bool open);
  /// The cap goes down and up.
  void PlayAnim() const;

  bool CanPress = false;

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  bool IsPressed() const;

  bool _success = false;  ///< True on the button that lets the customer in.

  Ref<TakeOrderWithAgeJob> _job;
  Vec3 _initialScale;
};

}  // namespace gc
