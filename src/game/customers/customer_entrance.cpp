/*
 * Creates a customer at the spawn point's position and rotation, hands over its data before
 * returning it, and can add a short-lived cloud.
 */
#include "game/customers/customer_entrance.h"

namespace gc {
namespace {

constexpr float kPuffScale = 3;
constexpr float kPuffSeconds = 2;

}  // namespace

Ref<CustomerBehaviour> EnterShop(const Template<CustomerBehaviour>& customer,
                                 std::shared_ptr<CustomerData> data, const SceneObject& spawnPoint,
                                 SceneObject& parent, const Template<>& puff) {
  const Ref<CustomerBehaviour> visitor = customer.Instantiate(
      {.parent = parent, .position = spawnPoint.Position(), .rotation = spawnPoint.Rotation()});
  visitor->SetData(std::move(data));

  if (puff) {
    // The cloud is given no parent and no one keeps a reference to it, so its own timer is what
    // removes it.
    const Ref<SceneObject> cloud = puff.Instantiate({.position = spawnPoint.Position(), .rotation = Quat()});
    cloud->SetLocalScale(cloud->LocalScale() * kPuffScale);
    cloud->DestroyAfter(kPuffSeconds);
  }
  return visitor;
}

}  // namespace gc
