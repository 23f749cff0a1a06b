/*
 * Turns an attribution network's name into the server's numeric code by scanning a fixed table
 * from the top.
 */
#include "services/tracker/ref_source.h"

#include <string_view>
#include <utility>

namespace gc {
namespace {

// The names must match to the letter, so case and spaces count. `TestTracker` has no row, and so
// no text converts to 1.
constexpr std::pair<std::string_view, RefSource> kNetworks[] = {
    {"Organic", RefSource::Organic},
    {"Tiktok Ads Android", RefSource::TiktokAdsAndroid},
    {"Tiktok Ads iOS", RefSource::TiktokAdsiOS},
    {"Off-Facebook Installs", RefSource::OffFacebookInstalls},
    {"Facebook Installs", RefSource::FacebookInstalls},
    {"Instagram Installs", RefSource::InstagramInstalls},
    {"Adwords UAC Installs", RefSource::AdwordsUACInstalls},
    {"Snapchat Installs", RefSource::SnapchatInstalls},
    {"Ironsource", RefSource::Ironsource},
    {"Adcolony", RefSource::Adcolony},
    {"Partner Network A", RefSource::PartnerNetworkA},
    {"Mintegral", RefSource::Mintegral},
    {"Partner Network B", RefSource::PartnerNetworkB},
    {"Inmobi API", RefSource::InmobiAPI},
};

}  // namespace

int RefSourceConverterBase::Convert(const std::string& refSource) const {
  for (const auto& [name, code] : kNetworks) {
    if (name == refSource) return static_cast<int>(code);
  }
  // The fallback is -1 because 0 already means `Organic`. An empty text ends here too.
  return static_cast<int>(RefSource::None);
}

}  // namespace gc
