#pragma once

#include "foundations/kvx_log.h"
#include "ui/navigation/content_base.h"

namespace gc {
namespace KorvaxNavigation::Models {

/// A full screen. It opens and closes at once, and calls `OnOpened` only if a subclass does.
class PanelView : public ContentBase {
 public:
  virtual void Open(const std::shared_ptr<PanelParams>& params) { ContentBase::Open(params); }

  void OpenPanel(const std::shared_ptr<PanelParams>& params);
  void ClosePanel();

  const std::shared_ptr<PanelParams>& Parameters() const { return _panelParams; }
  /// A shallow copy; null before the first open.
  std::shared_ptr<PanelParams> GetParameters() const;

 protected:
  static inline const KvxLog kLog{"PanelView", DebugLevels::Info};

 private:
  std::shared_ptr<PanelParams> _panelParams;
};

/// For a panel that wants waiting popups held back until its own animations are over.
class IPanelAnimationsHandler {
 public:
  virtual ~IPanelAnimationsHandler() = default;

  virtual bool IsAnimationsFinished() const = 0;

  /// With whether they were skipped.
  Event<bool> AllAnimationsFinished;
};

}  // namespace KorvaxNavigation::Models

using KorvaxNavigation::Models::IPanelAnimationsHandler;
using KorvaxNavigation::Models::PanelView;

}  // namespace gc
