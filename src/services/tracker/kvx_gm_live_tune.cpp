#include "services/tracker/kvx_gm_live_tune.h"

#include <algorithm>

#include "engine/core/screen.h"
#include "engine/storage/settings.h"
#include "foundations/coroutine_controller.h"
#include "foundations/internet_connection_controller.h"
#include "foundations/kvx_log.h"
#include "services/tracker/kvx_gm.h"
#include "services/tracker/kvx_gm_helper.h"

namespace gc {
namespace {

using KorvaxUtils::JsonObject;

constexpr int kQuickSampleCount = 30;
constexpr int kQuickSampleRate = 15;
constexpr int kSampleRate = 10;

// A device this slow, or twice as fast at a low quality, aims for the low target.
constexpr float kMinInitialFpsLimit = 20;
constexpr int kLowQuality = 5;
constexpr int kLowTargetFps = 30;

// Frame rates, and changes in them, as shares of the target.
constexpr float kNeedsNoQuickTune = 0.75f;
constexpr float kNearTarget = 0.9f;
constexpr float kOnTarget = 0.95f;
constexpr float kBigGain = 0.3f;
constexpr float kNoticeableChange = 0.05f;
constexpr float kBigLoss = -0.2f;

const KvxLog kLog("KvxGmLiveTune", DebugLevels::Debug);

}  // namespace

KvxGmLiveTune::KvxGmLiveTune() { KvxGm::DoAfterInitialized({this, &KvxGmLiveTune::SetUp}); }

bool KvxGmLiveTune::IsLiveTuneEnabled() const {
  return KvxGm::IsInitialized() && KvxGm::GameSettings().LiveTuneEnabled() &&
         Settings::GetInt(kLiveTuneEnabledKey, 1) == 1;
}

void KvxGmLiveTune::SetIsLiveTuneEnabled(bool enabled) { Settings::SetInt(kLiveTuneEnabledKey, enabled); }

void KvxGmLiveTune::SetUp() {
  if (!IsLiveTuneEnabled()) return;
  _initialWidth = RoundToInt(Screen::Width());
  _initialHeight = RoundToInt(Screen::Height());
  CoroutineController::DoAfterFixedUpdate({this, &KvxGmLiveTune::LoadConfig});
}

void KvxGmLiveTune::LoadConfig() {
  _isConfigApplied = ApplyLocalConfig();
  if (_isConfigApplied) return;
  if (!InternetConnectionController::HasConnection()) return QuickTune();

  const auto askServer = [this](const JsonObject& parameters, const KvxGmGameSettings&) {
    _isConfigApplied = ApplyRemoteConfig(parameters);
    if (!_isConfigApplied) QuickTune();
  };
  KvxGm::DoAfterInitialized({this, askServer});
}

bool KvxGmLiveTune::ApplyLocalConfig() {
  const int quality = Settings::GetInt(kQualitySettingKey, -1);
  if (quality < 0) return false;
  _receivedQualitySetting = quality;
  _isTuningCompleted = true;
  kLog.Debug(fmt::format("Local Config will be applied. QualitySetting: {}", quality));
  return ApplyConfig(quality);
}

bool KvxGmLiveTune::ApplyRemoteConfig(const JsonObject& parameters) {
  if (!parameters.contains(kQualitySettingKey)) {
    kLog.Debug("Server did NOT return any QualitySetting");
    return false;
  }
  const std::optional<int> quality = JsonText::Parse<int>(parameters, kQualitySettingKey);
  if (!quality) {
    kLog.Error("Server returned MALFORMED QualitySetting");
    return false;
  }
  _source = LiveTuneSource::Remote;
  _receivedQualitySetting = *quality;
  kLog.Debug(fmt::format("Received QualitySetting from Server. QualitySetting: {}", *quality));
  return ApplyConfig(*quality);
}

bool KvxGmLiveTune::ApplyConfig(int qualitySetting) {
  kLog.Info(fmt::format("Config will be applied. QualitySetting: {}", qualitySetting));
  SetQualitySetting(qualitySetting);
  return true;
}

bool KvxGmLiveTune::CanBeTuned() const {
  if (!IsLiveTuneEnabled()) {
    kLog.Debug("LiveTune is DISABLED");
  } else if (_isTuningCompleted) {
    kLog.Debug("Tuning is already completed");
  } else if (_waitingForApplyResult) {
    kLog.Warning("There is unapplied results. Snapshot will NOT be taken");
  } else {
    return true;
  }
  return false;
}

void KvxGmLiveTune::QuickTune() {
  if (!CanBeTuned()) return;
  kLog.Debug("QuickTune is started. Taking sample");
  _fpsSampler.TakeSample(kQuickSampleCount, kQuickSampleRate, {this, &KvxGmLiveTune::OnQuickSample});
}

void KvxGmLiveTune::OnQuickSample(float averageFps) {
  RecordSample(_currentQualitySetting, averageFps);
  if (averageFps / _targetFps > kNeedsNoQuickTune) {
    return kLog.Debug(fmt::format("Average FPS: {}, No need to QuickTune!", averageFps));
  }
  _initialFps = static_cast<int>(averageFps);
  const int quality = CalculateQualitySetting(averageFps, _targetFps);
  kLog.Debug(fmt::format("QuickTune is finished. Average FPS: {}, QualitySetting: {}", averageFps, quality));
  SetQualitySetting(quality);
}

void KvxGmLiveTune::TakeSnapshot(int duration) {
  if (!CanBeTuned()) return;
  kLog.Debug("Taking Snapshot");
  _fpsSampler.TakeSample(duration * kSampleRate, kSampleRate, {this, &KvxGmLiveTune::OnSnapshot});
}

void KvxGmLiveTune::OnSnapshot(float averageFps) {
  kLog.Debug(fmt::format("## Average FPS: {}", averageFps));
  RecordSample(_currentQualitySetting, averageFps);
  if (_fpsOnlastSnapshot <= 0 && _initialFps == -1) {
    _initialFps = static_cast<int>(averageFps);
    kLog.Debug(fmt::format("Initial FPS: {}", _initialFps));
  }
  _fpsOnPreviousSnapshot = std::exchange(_fpsOnlastSnapshot, averageFps);
  _waitingForApplyResult = true;
}

void KvxGmLiveTune::ApplyResult() {
  if (_isTuningCompleted) return kLog.Debug("Tuning is already completed");
  if (!std::exchange(_waitingForApplyResult, false)) return kLog.Debug("No Snapshot to Apply");
  if (_isConfigApplied && _fpsOnPreviousSnapshot < 0) {
    return kLog.Debug("Config applied but previous snapshot is NOT available. Wait for next capture.");
  }

  const float lowFps = _currentQualitySetting <= kLowQuality ? 2 * kMinInitialFpsLimit : kMinInitialFpsLimit;
  if (_fpsOnlastSnapshot <= lowFps) _targetFps = kLowTargetFps;

  const float fpsToTarget = _fpsOnlastSnapshot / _targetFps;
  const float increase = (_fpsOnlastSnapshot - _fpsOnPreviousSnapshot) / _targetFps;
  kLog.Debug(fmt::format(
      "FpsToTarget: {},\nIncreaseInLastTry: {},\nFpsOnPreviousSnapshot: {},\nCurrentQualitySetting: {}",
      fpsToTarget, increase, _fpsOnPreviousSnapshot, _currentQualitySetting));
  ChooseNextQuality(fpsToTarget, increase);
}

void KvxGmLiveTune::ChooseNextQuality(float fpsToTarget, float increase) {
  if (fpsToTarget > kOnTarget && increase > kBigGain && _fpsOnPreviousSnapshot >= 0) {
    kLog.Debug("Target FPS is reached. But There was too big difference try higher value");
    SetQualitySetting(HalfwayBack(+1));
  } else if (fpsToTarget > kNearTarget) {
    kLog.Debug("Target FPS is reached");
    SetFinalQualitySetting(_currentQualitySetting);
  } else if (std::abs(increase) < kNoticeableChange) {
    kLog.Debug(fmt::format("Nothing changed on last try, stay! targetFrameRate:{}", _fpsOnlastSnapshot));
    SetFinalQualitySetting(_currentQualitySetting);
  } else if (increase < kBigLoss) {
    kLog.Debug("Gone too bad, try lower value");
    SetQualitySetting(HalfwayBack(-1));
  } else if (increase < -kNoticeableChange) {
    kLog.Debug("Gone a little bad, go back and stay");
    SetQualitySetting(_previousQualitySetting);
    // Going back to a measured quality has settled the search already.
    if (!_isTuningCompleted) SetFinalQualitySetting(_currentQualitySetting);
  } else {
    kLog.Debug("Got better");
    SetQualitySetting(
        std::min(CalculateQualitySetting(_fpsOnlastSnapshot, _targetFps), _currentQualitySetting - 1));
  }
}

int KvxGmLiveTune::HalfwayBack(int step) const {
  const int middle = RoundToInt((_previousQualitySetting + _currentQualitySetting) * 0.5f);
  return middle == _currentQualitySetting ? middle + step : middle;
}

int KvxGmLiveTune::CalculateQualitySetting(float averageFps, float targetFps) {
  const float quality = averageFps * (kMaxQuality - kMinQuality) / targetFps + kMinQuality;
  return RoundToInt(std::clamp<float>(quality, kMinQuality, kMaxQuality));
}

void KvxGmLiveTune::SetQualitySetting(int qualitySetting) {
  int quality = std::clamp(qualitySetting, kMinQuality, kMaxQuality);
  if (quality == _currentQualitySetting) return ApplyQualitySetting(quality);

  const bool isInLoop = HasSample(quality);
  if (isInLoop) {
    kLog.Debug("We are in a loop, choose best sample and continue");
    const Sample best = *std::ranges::max_element(_previousSamples, {}, &Sample::averageFps);
    kLog.Debug(fmt::format("## BEST SAMPLE: QualitySetting: {}, FPS: {}", best.quality, best.averageFps));
    quality = best.quality;
    _fpsOnlastSnapshot = best.averageFps;
  }

  kLog.Debug(fmt::format("Set QualitySetting: {}", quality));
  _previousQualitySetting = std::exchange(_currentQualitySetting, quality);
  ApplyQualitySetting(quality);
  if (isInLoop) SetFinalQualitySetting(quality);
}

void KvxGmLiveTune::ApplyQualitySetting(int qualitySetting) {
  Clock::SetTargetFrameRate(_targetFps);
  Clock::SetVerticalSync(false);
  QualitySettingsApplied.Raise(qualitySetting);
}

void KvxGmLiveTune::SetFinalQualitySetting(int qualitySetting) {
  _isTuningCompleted = true;
  kLog.Info(fmt::format("Best value for Quality Setting is: {}, best FPS available: {}", qualitySetting,
                        _fpsOnlastSnapshot));
  Settings::SetInt(kQualitySettingKey, qualitySetting);

  const int finalFps = static_cast<int>(_fpsOnlastSnapshot);
  Clock::SetTargetFrameRate(finalFps);
  if (qualitySetting != _receivedQualitySetting) _source = LiveTuneSource::Runtime;
  ReportPerformance(qualitySetting, _initialFps, finalFps);
  TuningCompleted.Raise(qualitySetting, finalFps, _source);
}

bool KvxGmLiveTune::HasSample(int quality) const {
  return std::ranges::find(_previousSamples, quality, &Sample::quality) != _previousSamples.end();
}

void KvxGmLiveTune::RecordSample(int qualitySetting, float averageFps) {
  if (HasSample(qualitySetting)) return kLog.Warning("Sample is ALREADY recorded");
  _previousSamples.push_back({qualitySetting, averageFps});
}

void KvxGmLiveTune::ReportPerformance(int qualitySetting, int initialFps, int finalFps) {
  CoroutineController::StartCoroutine(ReportPerformanceRoutine(qualitySetting, initialFps, finalFps));
}

Routine KvxGmLiveTune::ReportPerformanceRoutine(int qualitySetting, int initialFps, int finalFps) {
  if (!KvxGm::IsInitialized()) {
    kLog.Error("KvxGm is NOT Initialized yet!");
    co_return;
  }
  kLog.Debug(fmt::format(
      "PerformanceReport:\nplayerId:{}\ngameId: {}\nqualitySetting: {}\ninitialFps: {}\nfinalFps: {}",
      KvxGm::PlayerId(), KvxGm::Config()->GameId(), qualitySetting, initialFps, finalFps));

  Form form = KvxGm::CreateRequest();
  form.Add("deviceModel", KvxGm::Config()->DeviceModel());
  form.Add("deviceOs", KvxGm::Config()->DeviceOs());
  form.Add("qualitySetting", qualitySetting);
  form.Add("initialFps", initialFps);
  form.Add("finalFps", finalFps);
  const HttpRequest request = KvxGmHelper::Post("/performance", form, Http::kNoTimeout);
  co_await request.Finished();

  std::optional<JsonObject> result;
  if (!request.Reply().IsOk()) {
    kLog.Error("Performance report REJECTED!" + KvxGmHelper::DescribeRejection(request.Reply()));
  } else if (KvxGmHelper::GetServerResult(request.Reply().text, result)) {
    kLog.Info("Performance report is sent!");
  }
}

}  // namespace gc
