#pragma once

#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "foundations/json.h"
#include "services/tracker/kvx_gm_fps_sampler.h"

namespace gc {

enum class LiveTuneSource { None = 0, Remote = 1, Runtime = 2 };

/// Chooses a quality from 1 to 10 that the device can keep up with; the host turns it into a render
/// resolution.
///
/// Once the server has accepted and allows it, this applies the stored quality, else the server's, else one
/// from a quick measurement. A finer search, of `TakeSnapshot` and `ApplyResult` in turns, ends on a quality
/// that is stored and reported.
class KvxGmLiveTune : public Tracked {
 public:
  /// Both the stored key and the member of the server's reply.
  static constexpr std::string_view kQualitySettingKey = "qualitySetting";
  static constexpr std::string_view kLiveTuneEnabledKey = "LiveTuneEnabled";
  static constexpr int kMinQuality = 1;
  static constexpr int kMaxQuality = 10;

  Event<int> QualitySettingsApplied;
  /// The final quality, its frame rate, and where it came from.
  Event<int, int, LiveTuneSource> TuningCompleted;

  KvxGmLiveTune();

  /// Both the server's switch and the stored one are on.
  bool IsLiveTuneEnabled() const;
  void SetIsLiveTuneEnabled(bool enabled);
  bool IsTuningCompleted() const { return _isTuningCompleted; }
  /// The screen's size when tuning was set up.
  int InitialWidth() const { return _initialWidth; }
  int InitialHeight() const { return _initialHeight; }

  void LoadConfig();
  // These three tell whether they applied a quality.
  bool ApplyLocalConfig();
  bool ApplyRemoteConfig(const KorvaxUtils::JsonObject& parameters);
  bool ApplyConfig(int qualitySetting);

  bool CanBeTuned() const;
  void QuickTune();

  /// Measures for `duration` seconds.
  void TakeSnapshot(int duration);
  /// Judges the last snapshot, and either tries another quality or settles.
  void ApplyResult();

  static int CalculateQualitySetting(float averageFps, float targetFps);
  /// Going back to a quality that was measured before ends the search, on the best one measured.
  virtual void SetQualitySetting(int qualitySetting);
  void SetFinalQualitySetting(int qualitySetting);
  void ApplyQualitySetting(int qualitySetting);
  void RecordSample(int qualitySetting, float averageFps);
  void ReportPerformance(int qualitySetting, int initialFps, int finalFps);

 private:
  struct Sample {
    int quality;
    float averageFps;
  };

  void SetUp();
  void OnQuickSample(float averageFps);
  void OnSnapshot(float averageFps);
  void ChooseNextQuality(float fpsToTarget, float increase);
  /// Halfway back to the previous quality; `step` from the current one when there is none between them.
  int HalfwayBack(int step) const;
  bool HasSample(int quality) const;
  Routine ReportPerformanceRoutine(int qualitySetting, int initialFps, int finalFps);

  KvxGmFpsSampler _fpsSampler;
  std::vector<Sample> _previousSamples;  ///< The first of each quality, in the order taken.
  LiveTuneSource _source = LiveTuneSource::None;
  int _receivedQualitySetting = 0;
  int _previousQualitySetting = kMaxQuality;
  int _currentQualitySetting = kMaxQuality;
  int _targetFps = 60;
  int _initialWidth = 0;
  int _initialHeight = 0;
  // These three are -1 until measured.
  int _initialFps = -1;
  float _fpsOnPreviousSnapshot = -1;
  float _fpsOnlastSnapshot = -1;
  bool _isTuningCompleted = false;
  bool _isConfigApplied = false;
  bool _waitingForApplyResult = false;
};

}  // namespace gc
