#include "services/tracker/kvx_gm_player_progress.h"

#include <limits>

#include "engine/storage/json_mapping.h"
#include "engine/storage/settings.h"
#include "foundations/coroutine_controller.h"
#include "foundations/kvx_log.h"
#include "services/tracker/kvx_gm.h"
#include "services/tracker/kvx_gm_controller_base.h"
#include "services/tracker/kvx_gm_helper.h"

namespace gc {
namespace {

using Steps = SerializableDictionary<std::string, PlayerProgress>;

constexpr char kSendCoroutineKey[] = "gmSendProgress";
constexpr char kRetryCoroutineKey[] = "gmRetrySendProgress";
constexpr char kGameStartStep[] = "GameStart";
constexpr int kSuccess = 1;
constexpr int kRefusedCode = -1;

const KvxLog kLog("KvxGm", DebugLevels::Debug);

int ProgressLevel() { return Settings::GetInt(KvxGmPlayerProgress::kProgressLevelKey, 1); }
bool IsGameStartTracked() { return Settings::GetInt(KvxGmPlayerProgress::kGameStartKey) == 1; }

bool CheckLevel(int level) {
  if (level < 1) kLog.Error("Level can NOT be lower than 1!");
  return level >= 1;
}

std::string StepName(int level) { return fmt::format("L{:03}", level); }

struct StoredSteps : Steps::Arrays {
  void Describe(Fields& fields) {
    fields.Add("m_keys", keys);
    fields.Add("m_values", values);
  }
};

/// Leaves the steps as they are when the key is not stored, or holds something else.
void Load(std::string_view key, Steps& steps) {
  if (const auto stored = JsonMapping::FromJson<StoredSteps>(Settings::GetString(key)))
    steps.FromArrays(*stored);
}

void Store(std::string_view key, const Steps& steps) {
  Settings::SetString(key, JsonMapping::ToJson(StoredSteps{steps.ToArrays()}));
}

void Merge(const PlayerProgress& step, Steps& finished) {
  PlayerProgress* same = finished.TryGetValue(step.Key());
  if (!same) return finished.Add(step.Key(), step);
  same->stepCount += step.stepCount;
  same->stepDuration += step.stepDuration;
}

bool IsDelivered(const HttpReply& reply) {
  std::optional<KorvaxUtils::JsonObject> result;
  KvxGmHelper::GetServerResult(reply.text, result);
  return result && !reply.IsServerError() &&
         JsonText::Parse<int>(*result, KvxGmHelper::kReturnCodeKey) != kRefusedCode;
}

}  // namespace

KvxGmPlayerProgress::KvxGmPlayerProgress(bool persistentProgressEnabled)
    : _isPersistent(persistentProgressEnabled) {
  KvxGmControllerBase::PauseStateChanged.Add(this, &KvxGmPlayerProgress::OnPauseStateChanged);
  KvxGmControllerBase::FocusStateChanged.Add(this, &KvxGmPlayerProgress::OnFocusStateChanged);

  if (!IsGameStartTracked()) StartProgress(kGameStartStep);
  if (Settings::HasKey(kPlayerProgressKey)) {
    Load(kPlayerProgressKey, _finished);
    SendProgress();
  }
  if (_isPersistent) Load(kNonFinalizedPlayerProgressKey, _running);
}

void KvxGmPlayerProgress::StartProgress() { StartProgress(ProgressLevel()); }

void KvxGmPlayerProgress::StartProgress(int level) {
  if (!CheckLevel(level)) return;
  if (!IsGameStartTracked()) {
    Settings::SetInt(kGameStartKey, 1);
    StopProgress(kGameStartStep, kSuccess);
  }
  StartProgress(StepName(level));
}

void KvxGmPlayerProgress::StartProgress(const std::string& stepName) {
  kLog.Debug("Progress Started: " + stepName);
  PlayerProgress* running = _running.TryGetValue(stepName);
  if (!running) {
    _running.Add(stepName, PlayerProgress(stepName));
  } else if (_isPersistent) {
    running->Resume();
  } else {
    kLog.Error("Same progress with key: " + stepName + "is ALREADY being tracked!");
  }
}

void KvxGmPlayerProgress::StopProgress(int status) { StopProgress(ProgressLevel(), status); }

void KvxGmPlayerProgress::StopProgress(int level, int status) {
  if (CheckLevel(level)) StopProgress(StepName(level), status);
}

void KvxGmPlayerProgress::StopProgress(const std::string& stepName, int status) {
  const PlayerProgress* running = GetNonFinalizedProgress(stepName, "StopProgress");
  if (!running) return;
  kLog.Debug(fmt::format("Progress Stopped.Name:{} Status:{}", stepName, status));

  PlayerProgress step = *running;
  _running.Remove(stepName);
  step.Finalize(status);
  SendProgress(step);

  const bool isLevel = stepName.find('L') != std::string::npos;
  if (isLevel && status == kSuccess && ProgressLevel() < std::numeric_limits<int>::max()) {
    Settings::SetInt(kProgressLevelKey, ProgressLevel() + 1);
  }
}

void KvxGmPlayerProgress::PauseProgress() { PauseProgress(ProgressLevel()); }

void KvxGmPlayerProgress::PauseProgress(int level) {
  if (CheckLevel(level)) PauseProgress(StepName(level));
}

void KvxGmPlayerProgress::PauseProgress(const std::string& stepName) {
  if (PlayerProgress* step = GetNonFinalizedProgress(stepName, "PauseProgress")) step->Pause();
}

void KvxGmPlayerProgress::PauseAllProgresses() {
  if (_isPersistent) SaveNonFinalizedProgress();
  for (auto& [name, step] : _running) step.Pause();
}

void KvxGmPlayerProgress::ResumeProgress() { ResumeProgress(ProgressLevel()); }

void KvxGmPlayerProgress::ResumeProgress(int level) {
  if (CheckLevel(level)) ResumeProgress(StepName(level));
}

void KvxGmPlayerProgress::ResumeProgress(const std::string& stepName) {
  if (PlayerProgress* step = GetNonFinalizedProgress(stepName, "ResumeProgress")) step->Resume();
}

void KvxGmPlayerProgress::ResumeAllProgresses() {
  for (auto& [name, step] : _running) step.Resume();
}

void KvxGmPlayerProgress::OnPauseStateChanged(bool paused) {
  if (!paused) return ResumeAllProgresses();
  PauseAllProgresses();
  // The game may not come back to learn how a send under way has ended.
  if (CoroutineController::IsCoroutineRunning(kSendCoroutineKey) || _finished.Count() > 0) SaveProgress();
}

void KvxGmPlayerProgress::OnFocusStateChanged(bool hasFocus) {
  if (hasFocus) {
    ResumeAllProgresses();
  } else {
    PauseAllProgresses();
  }
}

PlayerProgress* KvxGmPlayerProgress::GetNonFinalizedProgress(const std::string& stepName,
                                                             std::string_view operation) {
  if (PlayerProgress* step = _running.TryGetValue(stepName)) return step;
  const std::string line = "Player progress with key " + stepName + " does NOT exist!";
  kLog.Error(line, "GetNonFinalizedProgress");
  kLog.Error(line, operation);
  return nullptr;
}

void KvxGmPlayerProgress::SendProgress(const PlayerProgress& step) {
  if (CoroutineController::IsCoroutineRunning(kSendCoroutineKey)) return _waiting.push_back(step);
  Merge(step, _finished);
  SendProgress();
}

void KvxGmPlayerProgress::SendProgress() {
  std::vector<PlayerProgress> batch;
  for (const auto& [key, step] : _finished) batch.push_back(step);
  if (batch.empty()) return kLog.Error("PlayerProgressCollection is EMPTY", "SendProgress");
  SendProgress(JsonMapping::ToJson(batch));
}

void KvxGmPlayerProgress::SendProgress(std::string json) {
  CoroutineController::StartCoroutine(SendProgressRoutine(std::move(json)), kSendCoroutineKey);
}

Routine KvxGmPlayerProgress::SendProgressRoutine(std::string json) {
  const Action<> sendAgain(this, [this] { SendProgress(); });

  if (!KvxGm::IsInitialized()) {
    kLog.Error("KvxGm is NOT Initialized yet!");
    KvxGm::DoAfterInitialized(sendAgain);
    AdmitWaitingSteps();
    SaveProgress();
    co_return;
  }
  if (!KvxGm::GameSettings().TrackProgress()) {
    kLog.Error("Player Progress is disabled in GM. Please enable it.");
    DiscardEverything();
    co_return;
  }

  Form form = KvxGmHelper::CreatePlayerRequest();
  form.Add("progress", json);
  const HttpRequest request = KvxGmHelper::Post("/updatePlayerProgress", form, KvxGmHelper::kTimeout);
  kLog.Debug("Sending UpdatePlayerProgress request");
  co_await request.Finished();

  const bool isDelivered = IsDelivered(request.Reply());
  if (!isDelivered || !request.Reply().IsOk()) {
    kLog.Error("UpdatePlayerProgress REJECTED!" + KvxGmHelper::DescribeRejection(request.Reply()));
  }
  if (isDelivered) {
    _finished.Clear();
    DeleteProgress();
    AdmitWaitingSteps();
    if (_finished.Count() > 0) CoroutineController::DoAfterFixedUpdate(sendAgain);
  } else {
    AdmitWaitingSteps();
    SaveProgress();
    CoroutineController::DoAfterGivenTime(KvxGmHelper::kRetryInterval, sendAgain, kRetryCoroutineKey,
                                          /*overrideIfExists=*/true);
  }
}

void KvxGmPlayerProgress::AdmitWaitingSteps() {
  for (const PlayerProgress& step : std::exchange(_waiting, {})) {
    kLog.Debug("Adding Waiting Progress: " + step.Key() + " to Finalized Dictionary");
    Merge(step, _finished);
  }
}

void KvxGmPlayerProgress::DiscardEverything() {
  _waiting.clear();
  _running.Clear();
  _finished.Clear();
  DeleteProgress();
}

void KvxGmPlayerProgress::SaveProgress() const {
  Steps undelivered = _finished;
  for (const PlayerProgress& step : _waiting) Merge(step, undelivered);
  Store(kPlayerProgressKey, undelivered);
}

void KvxGmPlayerProgress::SaveNonFinalizedProgress() {
  for (auto& [name, step] : _running) step.SaveDuration();
  Store(kNonFinalizedPlayerProgressKey, _running);
}

void KvxGmPlayerProgress::DeleteProgress() const {
  Settings::DeleteKey(kPlayerProgressKey);
  if (_isPersistent) Settings::DeleteKey(kNonFinalizedPlayerProgressKey);
}

}  // namespace gc
