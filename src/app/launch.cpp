/*
 * Prepares the engine and the platform for one run and then loads the main scene. LaunchGame
 * applies the options in order: logging, settings, platform services, the level and the tracker.
 * It then registers the start-up hooks around the first scene, and loading that scene is the last
 * step.
 */
#include "app/launch.h"

#include "app/desktop_platform.h"
#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/net/curl_transport.h"
#include "engine/net/http.h"
#include "engine/render/debug_draw.h"
#include "engine/scene/template.h"
#include "engine/storage/settings.h"
#include "foundations/kvx_log.h"
#include "game/flow/debug_options.h"
#include "services/adapters/kvx_facebook_controller.h"
#include "services/adapters/kvx_rate_us_controller.h"
#include "services/ads/ad_ui_controller.h"
#include "services/tracker/kvx_gm.h"
#include "ui/screens/popups/update_required_popup.h"

namespace gc {
namespace {

void SetDebugging(bool isDebugging) {
  Log::SetVerbose(isDebugging);
  *KvxLog::IsDebugModeOn = isDebugging;
  DebugDraw::SetVisible(isDebugging);
}

void ChooseLevel(int level) {
  // Level 7, for example, needs the asset Levels/Level_7. Checking here makes a wrong number fail
  // before any scene is loaded.
  if (!Asset<TemplateTree>::Exists(fmt::format("Levels/Level_{}", level))) {
    Fail("There is no level {}. The README lists the levels.", level);
  }
  Settings::OverrideInt("DebugLevel", level);
}

void ConnectTracker(const TrackerConfiguration& tracker) {
  *KvxGm::ConfiguredAccount = {tracker.url, tracker.gameId, tracker.secretKey};
  Http::SetTransport(MakeCurlTransport(tracker.caFile));
}

}  // namespace

void LaunchGame(Application& application, const LaunchOptions& options) {
  // Comes first so that the steps below already run with the chosen verbosity.
  SetDebugging(options.isDebugging);
  Settings::Open();
  Platform::Install(
      WithDesktopServices(options.platform, application.Options().dataFolder, options.configuration));
  if (options.level) ChooseLevel(*options.level);
  // Without a tracker, neither the account nor the transport is set here.
  if (options.configuration.tracker) ConnectTracker(*options.configuration.tracker);

  // The hooks must be added before Launch, which loads the first scene that they are tied to.
  application.BeforeFirstScene.Add(AdUiController::Initialize);
  application.BeforeFirstScene.Add(CommonUiController::Initialize);
  application.AfterFirstScene.Add(KvxFacebookController::Initialize);
  application.AfterFirstScene.Add(KvxRateUsController::Initialize);
  application.AfterFirstScene.Add(DebugOptions::Register);
  application.Launch("Scenes/Main");
}

}  // namespace gc
