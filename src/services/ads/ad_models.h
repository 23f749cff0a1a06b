#pragma once

#include "foundations/ad_format.h"

namespace gc {
namespace KorvaxAd::Models {

/// The outcome of one load request.
enum class AdNetworkResult { Fill = 0, NoFill = 1, Fail = 2 };

/// The outcome of one attempt to show an ad.
enum class AdUserResult { Watched = 0, Aborted = 1, NotAvailable = 2, Error = 3 };

namespace StartInterstitialResult {

inline constexpr char OnCooldown[] = "OnCooldown";
inline constexpr char RateUs[] = "RateUs";
inline constexpr char AdFailed[] = "AdFailed";
inline constexpr char AdStarted[] = "AdStarted";

}  // namespace StartInterstitialResult
}  // namespace KorvaxAd::Models

namespace AdContentTypes {

inline constexpr char AdsNotReadyOverlay[] = "AdsNotReadyOverlay";

}  // namespace AdContentTypes

namespace StartInterstitialResult = KorvaxAd::Models::StartInterstitialResult;
using KorvaxAd::Models::AdNetworkResult;
using KorvaxAd::Models::AdUserResult;

}  // namespace gc
