#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/content/asset.h"

namespace gc {

/// The state machines that an `Animator` runs, one for each layer. See docs/animation.md.
struct AnimatorController {
  enum class ParameterType { Bool, Int, Float, Trigger };

  struct Parameter {
    std::string name;
    ParameterType type = ParameterType::Bool;
  };

  /// Compares a parameter with a number; true and a set trigger count as 1.
  struct Condition {
    enum class Test { Equal, NotEqual, Less, Greater };

    bool HoldsFor(float value) const;

    int parameter = 0;
    Test test = Test::Equal;
    float operand = 1;
  };

  struct State {
    std::string name;
    Asset<AnimationClip> clip;  ///< Never empty.
  };

  struct Transition {
    std::vector<int> from;
    int to = 0;
    std::vector<Condition> conditions;
    float after = 0;  ///< The normalised time that the state must have reached.
    float fade = 0;   ///< Seconds.
  };

  struct Layer {
    std::optional<int> FindState(std::string_view name) const;

    std::vector<State> states;            ///< It starts in the first.
    std::vector<Transition> transitions;  ///< The first that applies is taken.
    float weight = 1;
  };

  static constexpr std::string_view kSuffix = ".animator.yaml";
  static std::shared_ptr<AnimatorController> FromNode(const Node& node);
  /// A machine whose one state, "Default", plays `clip`.
  static Asset<AnimatorController> Playing(Asset<AnimationClip> clip);

  std::optional<int> FindParameter(std::string_view name) const;

  std::vector<Parameter> parameters;
  std::vector<Layer> layers;
};

}  // namespace gc
