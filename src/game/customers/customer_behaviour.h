#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "game/models/customer_data.h"

namespace gc {

class Camera;
class ChatBubbleElement;
class CustomerAnimationBehaviour;

/// A visitor of the shop, who walks, talks and reacts as the jobs tell them, and keeps an eye on the player.
class CustomerBehaviour : public Component {
 public:
  void Describe(Fields& fields) override;

  const std::shared_ptr<CustomerData>& Data() const { return _data; }
  /// An empty value leaves the old data.
  void SetData(std::shared_ptr<CustomerData> data);
  Ref<CustomerAnimationBehaviour> AnimationBehaviour() const { return _animationBehaviour; }

  /// Walks there at its present height. When it is there already, `callback` runs within the call. A move
  /// that is still running is not stopped.
  void MoveTo(Vec3 target, float duration, Action<> callback = {});
  void MoveTo(Vec3 target, Action<> callback = {}) { MoveTo(target, _moveDuration, std::move(callback)); }
  /// Turns to the exit, walks there and is destroyed.
  void LeaveShop(Vec3 exit);
  /// Walks away along a curve through the points, and stays in the scene.
  void FollowPath(std::vector<Vec3> waypoints);

  void PlayReactionAnimation(bool isHappy);

  void ToggleChatBubble(bool active);
  void ToggleChatBubble(bool active, const std::string& text);
  void ToggleChatBubble(bool active, const std::string& text, Asset<Sprite> image);

  CasualCustomerData::Sex sex = CasualCustomerData::Sex::Male;
  Asset<Sprite> Photo;
  bool isVip = false;

 protected:
  void OnCreate() override;
  void OnLateUpdate() override;

 private:
  /// The head lets go of the camera and faces forward again.
  void StartLeaving();

  float _moveDuration = 2;  ///< Seconds.
  Ref<ChatBubbleElement> _chatBubbleElement;
  Ref<SceneObject> _head;

  Ref<CustomerAnimationBehaviour> _animationBehaviour;
  std::shared_ptr<CustomerData> _data;
  Ref<Camera> _camera;
  bool _leaving = false;
};

}  // namespace gc
