#pragma once

#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "foundations/singleton_behaviour.h"
#include "game/rewards/surprise_box_data.h"

namespace gc {

class Camera;
class FloatingBubbleBehaviour;

/// Keys: a level may show one in a bubble, and three of them open the surprise boxes.
class SurpriseBoxController : public SingletonBehaviour<SurpriseBoxController> {
 public:
  static constexpr int SurpriseBoxCount = 9;

  void Describe(Fields& fields) override;

  /// Once, when the game starts.
  void Initialize();
  /// Shows the boxes with fresh prizes, and keeps the game's input off until they close.
  void Open();

  /// Whether the level about to be played has a key.
  bool IsKeyCollectionActive() const;
  /// A key is flying to its counter.
  bool IsKeyTransitionActive() const { return _isKeyTransitionActive; }
  Ref<Camera> KeyCam() const { return _keyCam; }
  Ref<FloatingBubbleBehaviour> KeyBubble() const { return _keyBubble; }

 protected:
  void OnUpdate() override;

 private:
  void OnMiniGameStarted();
  void OnMiniGameCompleted(bool success, int multiplier);
  void OnBubbleExploded();
  void OnKeyCollected();
  void RemoveBubble();
  void OnPanelClosed(const std::string& content);
  std::vector<SurpriseBoxData> DrawPrizes() const;
  void OnInputStateChanged(bool state);
  void OnBoxesClosed();

  float _coinMultiplicationCoef = 0.5f;
  std::vector<SurpriseBoxData>
      _initialCoinValues;  ///< A prize is one of these, times the level and the factor.
  Template<FloatingBubbleBehaviour> _bubblePrefab;
  Ref<Camera> _keyCam;  ///< Draws the bubble for the in-game panel.
  float _camDistance = 3;
  int _targetKeyCount = 3;

  Ref<FloatingBubbleBehaviour> _keyBubble;
  bool _isKeyTransitionActive = false;
};

}  // namespace gc
