#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/event.h"
#include "engine/core/global.h"
#include "engine/core/ref.h"
#include "engine/net/form.h"
#include "foundations/json.h"
#include "services/tracker/kvx_gm_config.h"
#include "services/tracker/kvx_gm_game_settings.h"
#include "services/tracker/kvx_gm_live_tune.h"
#include "services/tracker/kvx_gm_player_progress.h"
#include "services/tracker/kvx_gm_reporting.h"
#include "services/tracker/kvx_remote_settings_provider.h"
#include "services/tracker/ref_source.h"

/// The client of the publisher's tracker server. It registers the installation, tries again until the server
/// accepts, and then holds what the server answered. `KvxGmController` creates and initialises it.
namespace gc::KvxGm {

enum class InitializationStatus {
  Failed = -1,
  NotStarted = 0,
  Initializing = 1,
  RetryingToSolveConnectionProblems = 2,
  WaitingToConnectInternet = 3,
  Initialized = 5,
};

/// Which tracker to speak to, and as whom. It is set from the configuration before the first scene loads.
struct Account {
  std::string trackerUrl;  ///< An https address with no slash at the end; each request's path follows it.
  int gameId = 0;          ///< 0 for no tracker: nothing is ever sent.
  std::string secretKey;
};

inline Global<Account> ConfiguredAccount;
/// The platform id that is sent from a device which is neither an iPhone nor an Android phone.
inline Global<int> SimulatePlatform;

/// Raised once, when the server has accepted: with its whole reply, and the merged game settings.
inline StaticEvent<const KorvaxUtils::JsonObject&, const KvxGmGameSettings&> Initialized;
inline StaticEvent<InitializationStatus> StatusChanged;

/// Makes the reports, the live tune and the progress tracker.
void Create(const KvxGmGameSettings& gameSettings);

/// Registers with the server as soon as there is a connection. Without a game id the status is `Failed` for
/// good.
void Initialize(std::shared_ptr<KvxGmConfig> config);

InitializationStatus Status();
bool IsInitialized();
/// 0 until the server has accepted.
std::int64_t PlayerId();
/// The reply with which it accepted.
const KorvaxUtils::JsonObject& Parameters();
const KvxGmGameSettings& GameSettings();

/// Runs the action at once when the server has accepted, else when it does, which may be never. To wait for
/// the game's start, see `KvxGmControllerBase::DoAfterInitialized`.
void DoAfterInitialized(Action<> action);
/// The same for a lambda that wants the reply and the game settings. A template only so that `{this,
/// &Method}` means the form above.
template <class = void>
void DoAfterInitialized(Action<const KorvaxUtils::JsonObject&, const KvxGmGameSettings&> action) {
  DoAfterInitialized(Unowned([action] { action(Parameters(), GameSettings()); }));
}

/// Empty until `Initialize`.
Ref<KvxGmConfig> Config();
// These three are empty until `Create`.
Ref<KvxGmReporting> Reporting();
Ref<KvxGmLiveTune> LiveTune();
Ref<KvxGmPlayerProgress> PlayerProgress();
/// Made on first use.
Ref<KvxRemoteSettingsProvider> RemoteSettings();

/// The time that the server sent.
UtcTime ServerTime();
void SetServerTime(UtcTime time);
/// The time on the server's clock; the device's until the server has accepted.
UtcTime ServerTimeNow();

const RefSourceConverterBase& RefSourceConverter();
void SetRefSourceConverter(std::unique_ptr<RefSourceConverterBase> converter);

/// A form with the fields that every request begins with.
Form CreateRequest();

void OpenStorePage();

}  // namespace gc::KvxGm
