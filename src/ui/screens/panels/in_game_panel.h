#pragma once

#include "ui/navigation/panel_view.h"

namespace gc {

class KeyButtonElement;
class KeyIndicatorElement;
class Label;
class MoneyIndicator;
class RawImage;

/// What shows during a level: its number, the money and, in a level that has one, the key in its bubble.
class InGamePanel : public PanelView {
 public:
  /// The bubble was tapped, or the level is finishing: the key starts to fly.
  static inline StaticEvent<> BubbleExploded;
  /// The key has reached its slot, or the panel has closed on its way there.
  static inline StaticEvent<> KeyCollected;

  void Describe(Fields& fields) override;

  void Open(const std::shared_ptr<PanelParams>& params) override;
  void Close() override;

 private:
  void RegisterEvents(bool hasKey);
  void UnregisterEvents();
  void InitializeElements(bool hasKey);

  void OnKeyButtonClicked();
  void OnKeyArrived();
  void CollectKey();
  void OnGameCopleting();
  void OnRewardClaimed();

  Ref<Label> _levelIndicator;
  Ref<MoneyIndicator> _moneyIndicator;
  Ref<RawImage> _keyRenderImage;
  Ref<KeyButtonElement> _keyButtonElement;
  Ref<KeyIndicatorElement> _keyIndicatorElement;
  bool _bubbleExploded = false;
  bool _keyTransitionInProgress = false;
};

}  // namespace gc
