/*
 * Ties the network and its options to named fields, of which only the network is required.
 */
#include "services/ads/ad_network_configuration.h"

namespace gc::KorvaxAd {

GC_COMPONENT(AdNetworkConfiguration);

void AdNetworkConfiguration::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Require("network", _options.network);
  fields.Add("options", _options.options);
}

}  // namespace gc::KorvaxAd
