#pragma once

#include "ui/navigation/overlay_view.h"

namespace gc {
namespace KorvaxTemplates {

/// Says why no video can be shown. It closes by itself when the connection returns.
class NoInternetOverlay : public OverlayView {
 public:
  /// For every button that starts a video. True when the device is offline.
  static bool OpenIfOffline();

  void Open(const std::shared_ptr<OverlayParams>& params) override;
  void Close() override;

 private:
  void OnStatusChanged(bool hasConnection);
};

}  // namespace KorvaxTemplates

using KorvaxTemplates::NoInternetOverlay;

}  // namespace gc
