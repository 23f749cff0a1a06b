#pragma once

#include <string>

#include "engine/canvas/canvas_image.h"
#include "engine/canvas/label.h"
#include "game/rewards/premium_tool.h"

namespace gc {

/// A printed card. Its face is its up.
class IdCardBehaviour : public Component {
 public:
  /// It is out of the printer.
  Event<> PrintMovementCompleted;

  void Describe(Fields& fields) override;

  void Initialize(const std::string& name, const std::string& surname, Asset<Sprite> picture) const;
  /// Slides out, flies up to be read, and pops.
  void StartToMove(Vec3 printPos, Vec3 cameraPos, Action<> onComplete);

 private:
  void Pop();

  Template<> _popParticle;
  Ref<Label> _nameArea;
  Ref<Label> _surnameArea;
  Ref<CanvasImage> _pictureArea;

  Action<> _onComplete;
};

class CardPrinterBehaviour : public Component, public IPremiumTool {
 public:
  void Describe(Fields& fields) override;
  void SwapToPremiumTool(const Template<>& objectToSwap) override;

  /// The card is still inside.
  Ref<IdCardBehaviour> PrintCard(const std::string& name, const std::string& surname,
                                 Asset<Sprite> picture) const;

 private:
  Template<IdCardBehaviour> _idCardBehaviourPrefab;
  Ref<SceneObject> _cardSpawnPos;
};

}  // namespace gc
