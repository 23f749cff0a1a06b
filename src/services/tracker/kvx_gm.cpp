/*
 * Registers the installation with the tracker server and keeps the answer in one global Client,
 * which the accessors read. Create sets up the default settings and the helpers; Initialize stores
 * the configuration, waits for a connection and starts a coroutine that posts the form. An
 * accepted reply sets the player id, merges the optional members and raises Initialized. A failed
 * request schedules another Initialize. A player id other than 0 is what marks the client as
 * initialised.
 */
#include "services/tracker/kvx_gm.h"

#include "engine/net/curl_transport.h"
#include "engine/storage/json_mapping.h"
#include "foundations/coroutine_controller.h"
#include "foundations/date_time_extensions.h"
#include "foundations/internet_connection_controller.h"
#include "foundations/kvx_log.h"
#include "platform/device.h"
#include "platform/link_opener.h"
#include "platform/platform.h"
#include "services/tracker/json_text.h"
#include "services/tracker/kvx_gm_helper.h"
#include "services/tracker/kvx_gm_remote_settings.h"

namespace gc::KvxGm {
namespace {

using KorvaxUtils::JsonObject;

constexpr char kClientApiVersion[] = "1";
constexpr char kGameSettingsKey[] = "gameSettings";
constexpr char kServerTimeKey[] = "serverTime";
constexpr double kFirstTimeout = 5;

constexpr char kAndroidStorePage[] = "https://play.google.com/store/apps/details?id=";
constexpr char kAppStorePage[] = "https://apps.apple.com/app/id";

const KvxLog kLog("KvxGm", DebugLevels::Debug);

struct Client {
  InitializationStatus status = InitializationStatus::NotStarted;
  // Once set it stays set; it gives later tries another time-out and their own status.
  bool hasFailedOnce = false;
  std::int64_t playerId = 0;
  JsonObject parameters;
  KvxGmGameSettings gameSettings;
  UtcTime serverTime;
  // Device time minus server time, so it is positive when the device runs ahead.
  UtcTime::duration serverClientTimeDiff{};
  std::unique_ptr<RefSourceConverterBase> refSourceConverter = std::make_unique<RefSourceConverterBase>();
  std::shared_ptr<KvxGmConfig> config;
  std::unique_ptr<KvxGmReporting> reporting;
  std::unique_ptr<KvxGmLiveTune> liveTune;
  std::unique_ptr<KvxGmPlayerProgress> playerProgress;
};

Global<Client> client;
Global<KvxGmRemoteSettings> remoteSettings;

void SetStatus(InitializationStatus status) {
  // The new status is stored before the event, so listeners that call Status() see it. Setting the
  // same status again raises nothing.
  if (std::exchange(client->status, status) != status) StatusChanged.Raise(status);
}

Form InitializationForm(const KvxGmConfig& config) {
  Form form = CreateRequest();
  form.Add("platform", config.PlatformId());
  form.Add("environment", config.Environment());
  form.Add("deviceId", config.DeviceId());
  form.Add("userAge", config.UserAge());
  form.Add("lang", config.Language());
  form.Add("deviceModel", config.DeviceModel());
  form.Add("deviceOs", config.DeviceOs());
  form.Add("clientVersion", fmt::to_string(config.ClientVersion()));
  // The platform may not have delivered the id yet, and then the field is left out.
  form.AddUnlessEmpty("advertiserId", config.AdvertisingId());
  KvxGmHelper::AddAttribution(form);
  return form;
}

// The secret key is left out on purpose, since KvxGmConfig forbids logging it.
void LogIdentity(const KvxGmConfig& config) {
  kLog.Debug(fmt::format(
      "Initialize: GameId: {}, Platform: {}, DeviceId: {}, AdvertisingId: {}, AdjustId: {}, RefSource: {}, "
      "RefCampaign: {}, RefAdGroup: {}, RefCreative: {}, UserAge: {}, Language: {}, DeviceModel: {}, "
      "DeviceOs: {}",
      config.GameId(), config.PlatformId(), config.DeviceId(), config.AdvertisingId(), config.AdjustId(),
      config.RefSource(), config.RefCampaign(), config.RefAdGroup(), config.RefCreative(), config.UserAge(),
      config.Language(), config.DeviceModel(), config.DeviceOs()));
}

/// Each of these is skipped when it is missing or unusable.
void ApplyOptionalMembers(const JsonObject& reply) {
  const std::optional<int> abTestId = JsonText::Parse<int>(reply, "abTestId");
  const std::optional<int> abTestGroup = JsonText::Parse<int>(reply, "abTestGroup");
  // An id without a group, or the reverse, changes nothing.
  if (abTestId && abTestGroup) client->config->SetAbTest(*abTestId, *abTestGroup);

  // The settings must arrive as JSON text inside a string. A nested object has no text form and
  // reads as empty here.
  const std::string gameSettings = JsonText::Parse<std::string>(reply, kGameSettingsKey).value_or("");
  if (const auto received = JsonMapping::FromJson<KvxGmGameSettings>(gameSettings)) {
    client->gameSettings.CopyFrom(*received);
  }

  if (const auto serverTime = JsonText::Parse<std::int64_t>(reply, kServerTimeKey)) {
    // Needs the player id to be set already, because the log line in SetServerTime calls
    // ServerTimeNow, which gives plain device time before that.
    SetServerTime(DateTimeExtensions::FromUnixTimestamp(*serverTime));
  }
}

bool TryAccept(const HttpReply& reply) {
  std::optional<JsonObject> result;
  if (!reply.IsOk() || !KvxGmHelper::GetServerResult(reply.text, result) || !result) return false;
  // A missing or unreadable id becomes 0, which leaves the client uninitialised, so the reply
  // counts as a failure and is tried again.
  client->playerId = JsonText::Parse<std::int64_t>(*result, "playerId").value_or(0);
  if (!IsInitialized()) return false;

  client->parameters = std::move(*result);
  ApplyOptionalMembers(client->parameters);
  // Listeners find the parameters, the settings and IsInitialized() up to date, but Status()
  // changes only after they have run.
  Initialized.Raise(client->parameters, client->gameSettings);
  SetStatus(InitializationStatus::Initialized);
  kLog.Debug(fmt::format("Initialization completed! PlayerId: {}", PlayerId()));
  return true;
}

void OnInitializationFailed() {
  client->hasFailedOnce = true;
  // The retry takes the full path through Initialize, so it waits for a connection again if that
  // has been lost. Every failed request schedules the next, with no limit on their number.
  CoroutineController::DoAfterGivenTime(KvxGmHelper::kRetryInterval, [] { Initialize(client->config); });
  SetStatus(InitializationStatus::Failed);
}

Routine InitializeRoutine() {
  // Initialize has checked this already, but the connection may have come much later, and another
  // call may have succeeded in between.
  if (IsInitialized()) {
    kLog.Error("Already initialized!", "InitializeRoutine");
    co_return;
  }
  LogIdentity(*Config());
  const Form form = InitializationForm(*Config());
  kLog.Debug("Sending INITIALIZATION request");
  // Replaces the Initializing status that was set just before the coroutine started.
  if (client->hasFailedOnce) SetStatus(InitializationStatus::RetryingToSolveConnectionProblems);

  const double timeout = client->hasFailedOnce ? KvxGmHelper::kTimeout : kFirstTimeout;
  const HttpRequest request = KvxGmHelper::Post("/initialize", form, timeout);
  // The request is a local of the coroutine, so it lives on across the wait and its reply can be
  // read below.
  co_await request.Finished();
  kLog.Debug("Received initialization response.");

  if (TryAccept(request.Reply())) co_return;
  kLog.Error("Initialization FAILED!" + KvxGmHelper::DescribeFailure(request.Reply()));
  OnInitializationFailed();
}

}  // namespace

void Create(const KvxGmGameSettings& gameSettings) {
  client->gameSettings = gameSettings;
  client->reporting = std::make_unique<KvxGmReporting>();
  client->liveTune = std::make_unique<KvxGmLiveTune>();
  // The flag is taken from the settings passed in; those that the server sends later do not alter
  // this argument.
  client->playerProgress = std::make_unique<KvxGmPlayerProgress>(gameSettings.PersistentProgressEnabled());
}

void Initialize(std::shared_ptr<KvxGmConfig> config) {
  if (IsInitialized()) return kLog.Error("Already initialized!", "Initialize");
  // Stored before the check of the game id, so Config() works even when there is no tracker. A
  // retry passes this very pointer, which is fine because the parameter is a copy.
  client->config = std::move(config);

  if (Config()->GameId() == 0) {
    kLog.Error("Please change default gameId to a valid value!");
    // This lets the game start, on stored or default settings.
    return SetStatus(InitializationStatus::Failed);
  }

  // Set before the callback is handed over, so it cannot overwrite the Initializing status if the
  // callback runs at once.
  if (!InternetConnectionController::HasConnection())
    SetStatus(InitializationStatus::WaitingToConnectInternet);
  InternetConnectionController::DoAfterConnectionAvailable([] {
    kLog.Debug("Initialization is started");
    SetStatus(InitializationStatus::Initializing);
    CoroutineController::StartCoroutine(InitializeRoutine());
  });
}

void DoAfterInitialized(Action<> action) {
  if (IsInitialized()) return action();
  // The action is captured by value because it may run long after this call returns. AddOnce keeps
  // it to a single run.
  Initialized.AddOnce(Unowned([action](const JsonObject&, const KvxGmGameSettings&) { action(); }));
}

InitializationStatus Status() { return client->status; }
bool IsInitialized() { return PlayerId() != 0; }
std::int64_t PlayerId() { return client->playerId; }
const JsonObject& Parameters() { return client->parameters; }
const KvxGmGameSettings& GameSettings() { return client->gameSettings; }

Ref<KvxGmConfig> Config() { return client->config.get(); }
Ref<KvxGmReporting> Reporting() { return client->reporting.get(); }
Ref<KvxGmLiveTune> LiveTune() { return client->liveTune.get(); }
Ref<KvxGmPlayerProgress> PlayerProgress() { return client->playerProgress.get(); }
Ref<KvxRemoteSettingsProvider> RemoteSettings() { return *remoteSettings; }

UtcTime ServerTime() { return client->serverTime; }

// With the device at 12:05 and the server at 12:00 the difference is 5 minutes. When the device
// shows 12:15, ServerTimeNow gives 12:10.
void SetServerTime(UtcTime time) {
  client->serverTime = time;
  client->serverClientTimeDiff = Clock::UtcNow() - time;
  kLog.Info(fmt::format("Server Time is set to {} Time Difference is {}",
                        DateTimeExtensions::ToGeneralText(ServerTimeNow()),
                        std::chrono::duration<double>(client->serverClientTimeDiff).count()));
}

UtcTime ServerTimeNow() {
  return IsInitialized() ? Clock::UtcNow() - client->serverClientTimeDiff : Clock::UtcNow();
}

const RefSourceConverterBase& RefSourceConverter() { return *client->refSourceConverter; }

// Takes ownership. The converter must not be null, since RefSourceConverter dereferences it, and
// references obtained earlier end with the old one.
void SetRefSourceConverter(std::unique_ptr<RefSourceConverterBase> converter) {
  client->refSourceConverter = std::move(converter);
}

// Reads the configuration, so Initialize must have stored one first.
Form CreateRequest() {
  Form form;
  form.Add("clientApiVersion", kClientApiVersion);
  form.Add("secretKey", Config()->SecretKey());
  form.Add("gameId", Config()->GameId());
  return form;
}

void OpenStorePage() {
  // Every platform other than Android is sent to the App Store page.
  const bool isAndroid = Platform::GetDevice().Info().platform == RuntimePlatform::Android;
  const std::string id = EscapeForUrl(GameSettings().AppStoreId());  // The server may have chosen it.
  Platform::GetLinkOpener().Open((isAndroid ? kAndroidStorePage : kAppStorePage) + id);
}

}  // namespace gc::KvxGm
