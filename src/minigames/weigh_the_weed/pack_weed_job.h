#pragma once

#include "game/jobs/job_behaviour.h"

namespace gc {

/// Packs what was weighed: one swipe, in any direction, sends the scraper to its stop.
class PackWeedJob : public JobBehaviour {
 public:
  void Describe(Fields& fields) override;
  void Activate() override;
  void Complete(bool success) override;

 private:
  void PressPerformed();
  void MovePerformed();

  float _swipeTreshold = 50;  ///< Screen pixels.
  Ref<SceneObject> _scrapeObject;
  Ref<SceneObject> _scrapeSlideStop;

  Vec2 _startVector2;
  bool _scraping = false;
};

}  // namespace gc
