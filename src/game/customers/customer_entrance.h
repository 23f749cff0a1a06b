#pragma once

#include <memory>

#include "engine/scene/template.h"
#include "game/customers/customer_behaviour.h"

namespace gc {

/// Makes a customer with an order appear at `spawnPoint`, as a child of `parent`, in a `puff` if one is
/// given.
Ref<CustomerBehaviour> EnterShop(const Template<CustomerBehaviour>& customer,
                                 std::shared_ptr<CustomerData> data, const SceneObject& spawnPoint,
                                 SceneObject& parent, const Template<>& puff = {});

}  // namespace gc
