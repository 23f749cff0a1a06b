#include "services/tracker/kvx_gm_controller_base.h"

#include "engine/core/screen.h"
#include "foundations/coroutine_controller.h"
#include "foundations/internet_connection_controller.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "services/tracker/kvx_gm.h"

namespace gc {
namespace {

Global<bool> isGateOpen;

void OpenGate() {
  if (!std::exchange(*isGateOpen, true)) KvxGmControllerBase::Initialized.Raise();
}

void StoreLastActiveTime() {
  if (KvxGm::Config()) KvxGm::Config()->SetLastActiveAt(Clock::UtcNow());
}

/// A half at the lowest quality, and the whole at the highest.
float ResolutionMultiplier(int qualitySetting) { return static_cast<float>(qualitySetting + 8) / 18; }

}  // namespace

GC_COMPONENT(KvxGmController);

bool KvxGmControllerBase::IsInitialized() { return *isGateOpen; }

void KvxGmControllerBase::DoAfterInitialized(Action<> action) {
  if (IsInitialized()) return action();
  Initialized.AddOnce(std::move(action));
}

void KvxGmControllerBase::Describe(Fields& fields) {
  SingletonBehaviour::Describe(fields);
  fields.Add("gameSettings", _gameSettings);
}

void KvxGmControllerBase::OnAwake() {
  Object().Root().KeepAcrossScenes();
  _log.SetComponentName(TypeName(typeid(*this)));

  _firstFrame = true;
  CoroutineController::DoAfterFixedUpdate({this, &KvxGmControllerBase::EndFirstFrame});

  InternetConnectionController::Initialize();
  KvxGm::Create({StoreId(), _gameSettings.legacyMarketingEnabled, _gameSettings.liveTuneEnabled,
                 _gameSettings.subscriptionEnabled, _gameSettings.leaderboadEnabled,
                 _gameSettings.persistentProgressEnabled});
  KvxGm::LiveTune()->QualitySettingsApplied.Add(this, &KvxGmControllerBase::OnQualitySettingsApplied);
}

void KvxGmControllerBase::EndFirstFrame() {
  _firstFrame = false;
  _log.Debug("First frame finished!");
}

std::string KvxGmControllerBase::StoreId() const {
  const DeviceInfo& device = Platform::GetDevice().Info();
  return device.platform == RuntimePlatform::IPhone ? _gameSettings.appStoreId : device.applicationId;
}

void KvxGmControllerBase::OnStart() {
  _log.Debug("Initializing");
  const KvxGm::Account& account = *KvxGm::ConfiguredAccount;
  auto config = std::make_shared<KvxGmConfig>(account.gameId, account.secretKey);
  KvxGm::RemoteSettings()->DoAfterInitialized(&OpenGate);
  KvxGm::Initialize(std::move(config));
  DoAfterInitialized({this, &KvxGmControllerBase::CheckVersion});
}

void KvxGmControllerBase::CheckVersion() const {
  if (IsUpdateRequired() != true) return;
  _log.Error("Min Client Version requirement does NOT satisfied!");
  UpdateRequired.Raise();
}

std::optional<bool> KvxGmControllerBase::IsUpdateRequired() const {
  if (!KvxGm::IsInitialized()) {
    _log.Error("Korvax GM is not initialized yet!");
    return std::nullopt;
  }
  const float version = KvxGm::Config()->ClientVersion();
  const float minimum = KvxGm::GameSettings().MinClientVersion();
  _log.Debug(fmt::format("ClientVersion: {}", version));
  _log.Debug(fmt::format("MinClientVersion: {}", minimum));
  return minimum > version;
}

void KvxGmControllerBase::OnPause(bool paused) {
  _log.Debug(fmt::format("OnApplicationPause: {}", BoolText(paused)));
  if (paused) StoreLastActiveTime();
  if (_firstFrame) return _log.Debug("On first frame. Will not fire Pause event.");
  PauseStateChanged.Raise(paused);
}

void KvxGmControllerBase::OnFocus(bool focused) {
  _log.Debug(fmt::format("OnApplicationFocus: {}", BoolText(focused)));
  if (_firstFrame) return _log.Debug("On first frame. Will not fire Focus event.");
  FocusStateChanged.Raise(focused);
}

void KvxGmControllerBase::OnQuit() {
  StoreLastActiveTime();
  ApplicationQuit.Raise();
}

void KvxGmControllerBase::OnQualitySettingsApplied(int qualitySetting) {
  const float multiplier = ResolutionMultiplier(qualitySetting);
  _log.Debug(fmt::format("QualitySetting: {}Multiplier: {}", qualitySetting, multiplier),
             "ApplyQualitySettings");

  const KvxGmLiveTune& liveTune = *KvxGm::LiveTune();
  const int width = RoundToInt(multiplier * liveTune.InitialWidth());
  const int height = RoundToInt(multiplier * liveTune.InitialHeight());
  Screen::SetRenderScale(multiplier);
  _log.Debug(fmt::format("Resolution is set. W: {}, H: {}", width, height));

  if (width == liveTune.InitialWidth() && height == liveTune.InitialHeight()) return;
  _log.Debug("Resolution is changed!");
  ResolutionChanged.Raise(width, height);
}

}  // namespace gc
