#pragma once

#include <optional>

#include "foundations/kvx_log.h"
#include "foundations/singleton_behaviour.h"
#include "services/tracker/kvx_gm_game_settings.h"

namespace gc {

/// Hosts the tracker client in the first scene, and owns the gate that the game's start waits on. The gate
/// opens once the remote settings are ready, from the server or not, so never later than the first request's
/// time-out.
class KvxGmControllerBase : public SingletonBehaviour<KvxGmControllerBase> {
 public:
  /// The gate has opened.
  static inline StaticEvent<> Initialized;
  static inline StaticEvent<bool> PauseStateChanged;
  static inline StaticEvent<bool> FocusStateChanged;
  static inline StaticEvent<> ApplicationQuit;
  /// This client is older than the server's minimum version.
  static inline StaticEvent<> UpdateRequired;
  /// A tuned width and height that are not the screen's.
  static inline StaticEvent<int, int> ResolutionChanged;

  static bool IsInitialized();
  /// Runs the action at once when the gate is open, else when it opens.
  static void DoAfterInitialized(Action<> action);

  /// Nothing while the server has not accepted the client.
  std::optional<bool> IsUpdateRequired() const;

  void Describe(Fields& fields) override;

 protected:
  void OnAwake() override;
  void OnStart() override;
  void OnPause(bool paused) override;
  void OnFocus(bool focused) override;
  void OnQuit() override;

  /// Changes the render resolution only: the screen that gestures are measured on stays as it is.
  virtual void OnQualitySettingsApplied(int qualitySetting);

 private:
  void EndFirstFrame();
  std::string StoreId() const;
  void CheckVersion() const;

  GameSettings _gameSettings;
  bool _firstFrame = false;  ///< A platform reports its initial pause and focus state then.
  KvxLog _log{"KvxGmControllerBase", DebugLevels::Debug};
};

/// The host as it stands in the scene: see content/Services/Tracker.yaml.
class KvxGmController : public KvxGmControllerBase {};

}  // namespace gc
