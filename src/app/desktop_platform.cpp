/*
 * Completes a set of platform services for the desktop. Each slot the caller left null gets a
 * desktop object, and those already filled stay as they are. The services that write to a journal
 * are all given the same one, made from the data folder.
 */
#include "app/desktop_platform.h"

#include "platform/desktop/browser_link_opener.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_network.h"
#include "platform/desktop/house_ads.h"
#include "platform/desktop/journal_services.h"
#include "platform/desktop/rumble_haptics.h"

namespace gc {
namespace {

constexpr char kApplicationId[] = "com.korvax.greencounter";
constexpr char kApplicationVersion[] = "1.0";

template <class Desktop, class Service, class... Args>
void Fill(std::shared_ptr<Service>& service, const Args&... args) {
  // Only the construction is skipped for a filled slot: the caller has evaluated the arguments by
  // then.
  if (!service) service = std::make_shared<Desktop>(args...);
}

}  // namespace

Platform::Services WithDesktopServices(Platform::Services services, const std::filesystem::path& dataFolder,
                                       const Configuration& configuration) {
  const Journal journal(dataFolder);
  Fill<DesktopDevice>(services.device, dataFolder, kApplicationId, kApplicationVersion);
  Fill<DesktopNetwork>(services.network,
                       configuration.pingAddress.value_or(DesktopNetwork::kDefaultPingAddress));
  Fill<RumbleHaptics>(services.haptics);
  Fill<BrowserLinkOpener>(services.linkOpener);
  Fill<HouseAds>(services.adMediation);
  // Reads the id from whichever device is now in place, given or filled in, so the device must be
  // filled before this line.
  Fill<JournalAttribution>(services.attribution, journal, services.device->Info().uniqueId);
  Fill<JournalSocialEvents>(services.socialEvents, journal);
  Fill<JournalStoreReview>(services.storeReview, journal);
  return services;
}

}  // namespace gc
