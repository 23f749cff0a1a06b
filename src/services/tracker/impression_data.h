#pragma once

#include <string>
#include <vector>

#include "engine/content/fields.h"

namespace gc {

/// What one ad network showed in one format during a session. The server knows the fields by one letter each.
struct ImpressionData {
  /// `adRevenue` counts this many to the mediation SDK's unit of revenue.
  static constexpr float kRevenueScale = 10'000;

  void Describe(Fields& fields) {
    fields.Add("n", adNetwork);
    fields.Add("g", adGroupType);
    fields.Add("f", adUnitFormat);
    fields.Add("c", watchCount);
    fields.Add("r", adRevenue);
    fields.Add("v", adSdkVersion);
  }

  std::string adNetwork;  ///< "NaN" for a plain count of watches.
  std::string adGroupType;
  std::string adUnitFormat;
  int watchCount = 0;
  float adRevenue = 0;
  std::string adSdkVersion;
};

struct ImpressionDataContainer {
  void Describe(Fields& fields) { fields.Add("impressionDataList", impressionDataList); }

  std::vector<ImpressionData> impressionDataList;
};

}  // namespace gc
