/*
 * Keeps one process-wide set of services, and looks the wanted one up in it at each getter call,
 * so a later `Install` changes what the next call returns.
 */
#include "platform/platform.h"

#include "engine/core/error.h"
#include "engine/core/global.h"

namespace gc::Platform {
namespace {

Global<Services> installed;

template <class Service>
Service& Require(const std::shared_ptr<Service>& service, std::string_view name) {
  if (!service) Fail("the platform has no {} installed", name);
  return *service;
}

}  // namespace

// Swaps the whole set: a member left null here also removes the service installed before.
// References handed out earlier do not keep their service alive.
void Install(Services services) { *installed = std::move(services); }

Device& GetDevice() { return Require(installed->device, "device"); }
Network& GetNetwork() { return Require(installed->network, "network"); }
Haptics& GetHaptics() { return Require(installed->haptics, "haptics"); }
LinkOpener& GetLinkOpener() { return Require(installed->linkOpener, "link opener"); }
AdMediation& GetAdMediation() { return Require(installed->adMediation, "ad mediation"); }
Attribution& GetAttribution() { return Require(installed->attribution, "attribution"); }
SocialEvents& GetSocialEvents() { return Require(installed->socialEvents, "social events"); }
StoreReview& GetStoreReview() { return Require(installed->storeReview, "store review"); }

}  // namespace gc::Platform
