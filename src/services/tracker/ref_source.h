#pragma once

#include <string>

namespace gc {

/// The server's codes for where a player came from.
enum class RefSource {
  None = -1,
  Organic = 0,
  TestTracker = 1,
  TiktokAdsAndroid = 5,
  TiktokAdsiOS = 6,
  OffFacebookInstalls = 10,
  FacebookInstalls = 11,
  InstagramInstalls = 12,
  AdwordsUACInstalls = 20,
  SnapchatInstalls = 21,
  Ironsource = 30,
  Adcolony = 31,
  PartnerNetworkA = 32,
  Mintegral = 33,
  PartnerNetworkB = 34,
  InmobiAPI = 35,
};

class RefSourceConverterBase {
 public:
  virtual ~RefSourceConverterBase() = default;

  /// The `RefSource` of an attribution network's exact name; -1 for any other text.
  virtual int Convert(const std::string& refSource) const;
};

}  // namespace gc
