#pragma once

#include <memory>

namespace gc {

class AdMediation;
class Attribution;
class Device;
class Haptics;
class LinkOpener;
class Network;
class SocialEvents;
class StoreReview;

/// All that a phone would supply. The program installs its set before the first scene; a test installs its
/// own.
namespace Platform {

struct Services {
  std::shared_ptr<Device> device;
  std::shared_ptr<Network> network;
  std::shared_ptr<Haptics> haptics;
  std::shared_ptr<LinkOpener> linkOpener;
  std::shared_ptr<AdMediation> adMediation;
  std::shared_ptr<Attribution> attribution;
  std::shared_ptr<SocialEvents> socialEvents;
  std::shared_ptr<StoreReview> storeReview;
};

/// Replaces the set, for as long as the application runs.
void Install(Services services);

// Each fails when its service is not installed.
Device& GetDevice();
Network& GetNetwork();
Haptics& GetHaptics();
LinkOpener& GetLinkOpener();
AdMediation& GetAdMediation();
Attribution& GetAttribution();
SocialEvents& GetSocialEvents();
StoreReview& GetStoreReview();

}  // namespace Platform
}  // namespace gc
