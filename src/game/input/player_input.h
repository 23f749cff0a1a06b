#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/asset.h"

namespace gc {

/// Named actions and the controls bound to them. This is data only: input goes through `InputController`.
struct PlayerInput {
  static constexpr std::string_view kSuffix = ".input.yaml";

  enum class ActionType { Value, Button, PassThrough };

  struct InputAction {
    void Describe(Fields& fields);

    ActionType type = ActionType::Button;
    std::string control;  ///< The kind of value: "Vector2", "Button".
    std::vector<std::string> bindings;
  };

  static Asset<PlayerInput> Load() { return Asset<PlayerInput>::Load("PlayerInput"); }
  void Describe(Fields& fields);

  std::map<std::string, std::map<std::string, InputAction>> maps;
  std::vector<std::string> controlSchemes;
};

}  // namespace gc
