#pragma once

#include <string>

#include "foundations/serializable_dictionary.h"

namespace gc::KorvaxAd {

enum class AdEnvironment { Test = 0, Production = 1 };

/// The mediation's ad unit ids. An empty one leaves its format out.
struct AdUnit {
  void Describe(Fields& fields) {
    fields.Add("bannerKey", BannerKey);
    fields.Add("interstitialKey", InterstitialKey);
    fields.Add("rewardedKey", RewardedKey);
  }

  std::string BannerKey;
  std::string InterstitialKey;
  std::string RewardedKey;
};

struct Platforms : SerializableDictionary<AdEnvironment, AdUnit> {};

struct PlatformSettings {
  void Describe(Fields& fields) {
    fields.Add("ios", IOS);
    fields.Add("android", Android);
  }

  Platforms IOS;  ///< Serves every platform but Android.
  Platforms Android;
};

/// By application id.
struct AdUnitKeys : SerializableDictionary<std::string, PlatformSettings> {};

}  // namespace gc::KorvaxAd
