#pragma once

#include "engine/content/fields.h"
#include "foundations/weighted_random_helper.h"

namespace gc {

/// The prize in one surprise box.
struct SurpriseBoxData : IWeighted {
  SurpriseBoxData() = default;
  SurpriseBoxData(int prizeAmount, float probability, bool isRewarded)
      : PrizeAmount(prizeAmount), IsRewarded(isRewarded), Probability(probability) {}

  void Describe(Fields& fields) {
    fields.Require("prizeAmount", PrizeAmount);
    fields.Require("probability", Probability);
    fields.Add("isRewarded", IsRewarded);
  }

  float Weight() const override { return Probability; }

  int PrizeAmount = 0;      ///< Coins.
  bool IsRewarded = false;  ///< Opened by a video, not by a key.
  float Probability = 0;
};

}  // namespace gc
