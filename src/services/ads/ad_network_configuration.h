#pragma once

#include "engine/scene/component.h"
#include "platform/ad_mediation.h"

namespace gc::KorvaxAd {

/// Beside a `KvxAd`, and while enabled, names one network that the mediation may fill from.
class AdNetworkConfiguration : public Component {
 public:
  void Describe(Fields& fields) override;

  const AdNetworkOptions& Options() const { return _options; }

 private:
  AdNetworkOptions _options;
};

}  // namespace gc::KorvaxAd
