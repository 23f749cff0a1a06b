/*
 * Gives each ad format a fixed number, with zero for none.
 */
#pragma once

namespace gc {
namespace KorvaxUtils::Models {

enum class AdFormat { None = 0, Banner = 1, Interstitial = 2, RewardedVideo = 3, Native = 4 };

}  // namespace KorvaxUtils::Models

using KorvaxUtils::Models::AdFormat;

}  // namespace gc
