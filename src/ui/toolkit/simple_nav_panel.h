#pragma once

#include "foundations/singleton_behaviour.h"

namespace gc::JXToolbox::Packages::SimpleNav {

struct PanelParams {
  virtual ~PanelParams() = default;
};

/// A screen that is no more than one object being shown and hidden: `class ShopPanel : public
/// Panel<ShopPanel>`. It must be active when the scene starts, or `Instance` cannot find it.
template <class T>
class Panel : public SingletonBehaviour<T> {
 public:
  static inline StaticEvent<Panel&> Opened;
  static inline StaticEvent<Panel&> Closed;

  virtual void Open() {
    this->Object().SetActive(true);
    Opened.Raise(*this);
  }
  virtual void Open(const PanelParams&) { Open(); }

  virtual void Close() {
    this->Object().SetActive(false);
    Closed.Raise(*this);
  }
};

}  // namespace gc::JXToolbox::Packages::SimpleNav
