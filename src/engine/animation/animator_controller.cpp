/*
 * Reads an animator description into the state machines that layer players run. The node tree is
 * first read into plain structs and then resolved: names of states and parameters become indices
 * into the controller's vectors, so that playing needs no name lookups. The order matters, as
 * parameters must be in place before any layer, and a layer's states before its transitions,
 * because each step searches what the earlier one filled. A name that is not found is reported on
 * the node that holds it.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>
#include <iterator>
#include <sstream>

namespace gc {

GC_ASSET(AnimatorController);

namespace {

using Condition = AnimatorController::Condition;
using ParameterType = AnimatorController::ParameterType;
using Test = Condition::Test;

struct TransitionFile {
  void Describe(Fields& fields) {
    fields.Add("from", from);
    fields.Require("to", to);
    fields.Add("when", when);
    fields.Add("after", after);
    fields.Add("fade", fade);
  }

  // May be one name or a list, as may `when`. Left out, it stands for any state.
  Node from;
  Node to;
  Node when;
  float after = 0;
  float fade = 0.2f;
};

struct LayerFile {
  void Describe(Fields& fields) {
    fields.Require("states", states);
    fields.Add("transitions", transitions);
    fields.Add("weight", weight);
  }

  Node states;
  std::vector<TransitionFile> transitions;
  float weight = 1;
};

/// The file's top level is the base layer.
struct ControllerFile : LayerFile {
  // Hides the base's `Describe` and so has to call it, or the base layer's states, transitions and
  // weight would not be read.
  void Describe(Fields& fields) {
    LayerFile::Describe(fields);
    fields.Add("parameters", parameters);
    fields.Add("layers", layers);
  }

  Node parameters;
  std::vector<LayerFile> layers;
};

template <class Named>
std::optional<int> IndexOf(const std::vector<Named>& list, std::string_view name) {
  // With duplicate names the first one wins.
  const auto found = std::ranges::find(list, name, &Named::name);
  return found == list.end() ? std::nullopt : std::optional(static_cast<int>(found - list.begin()));
}

// Lets a file write one name without making a list of it. `ReadTransition` counts on an absent
// node giving no items.
std::vector<Node> OneOrMany(const Node& node) { return node.IsScalar() ? std::vector{node} : node.Items(); }

// The words are split at white space alone, so "speed > 2" is a comparison, while "speed>2" is one
// word and gets looked up as a parameter of that name.
Condition ReadCondition(const Node& node, const AnimatorController& controller) {
  std::istringstream text(node.Scalar());
  const std::vector<std::string> words{std::istream_iterator<std::string>(text), {}};
  const auto parameter = [&](const std::string& name) {
    const std::optional<int> index = controller.FindParameter(name);
    if (!index) node.Fail("there is no parameter '{}'", name);
    return *index;
  };

  // A bare name holds for anything but 0, and "not" turns that round: "not grounded" becomes
  // grounded == 0.
  if (words.size() == 1) return {parameter(words[0]), Test::NotEqual, 0};
  if (words.size() == 2 && words[0] == "not") return {parameter(words[1]), Test::Equal, 0};
  if (words.size() == 3) {
    std::istringstream number(words[2]);
    float operand = 0;
    // The whole word must be a number. "5x" reads as 5 but stops before the end, so it is refused.
    const bool isNumber = number >> operand && number.eof();
    for (const auto& [sign, test] :
         {std::pair{"==", Test::Equal}, {"!=", Test::NotEqual}, {"<", Test::Less}, {">", Test::Greater}}) {
      if (isNumber && words[1] == sign) return {parameter(words[0]), test, operand};
    }
  }
  node.Fail("expected 'NAME', 'not NAME', or a name, one of == != < > and a number");
}

AnimatorController::Transition ReadTransition(const TransitionFile& file,
                                              const AnimatorController::Layer& layer,
                                              const AnimatorController& controller) {
  const auto state = [&](const Node& name) {
    const std::optional<int> index = layer.FindState(name.Scalar());
    if (!index) name.Fail("there is no state '{}'", name.Scalar());
    return *index;
  };

  // The target is resolved first, because the any-state case below compares with its index.
  AnimatorController::Transition transition{{}, state(file.to), {}, file.after, file.fade};
  bool isTriggered = false;
  for (const Node& text : OneOrMany(file.when)) {
    const Condition& condition = transition.conditions.emplace_back(ReadCondition(text, controller));
    isTriggered |= controller.parameters[condition.parameter].type == ParameterType::Trigger;
  }
  // Without either, the transition would apply as soon as its state was entered.
  if (transition.conditions.empty() && file.after <= 0) file.to.Fail("a transition needs 'when' or 'after'");

  for (const Node& name : OneOrMany(file.from)) transition.from.push_back(state(name));
  if (transition.from.empty()) {
    // From any state; but a condition that goes on holding must not restart its own state on every frame.
    for (int index = 0; index < std::ssize(layer.states); ++index) {
      // With states Idle, Run and Jump, a transition to Jump gets from = {0, 1}, or {0, 1, 2} when
      // one of its conditions is on a trigger.
      if (isTriggered || index != transition.to) transition.from.push_back(index);
    }
  }
  return transition;
}

AnimatorController::Layer ReadLayer(const LayerFile& file, const AnimatorController& controller) {
  AnimatorController::Layer layer;
  layer.weight = Clamp01(file.weight);
  for (const Node& state : file.states.Entries()) {
    const auto clip = ReadAs<Asset<AnimationClip>>(state);
    // A state without a clip gets a new, empty one, which lets players use `State::clip` without a
    // check.
    layer.states.push_back({state.Key(), clip ? clip : Asset(std::make_shared<AnimationClip>())});
  }
  // A player starts in state 0, so that state has to exist.
  if (layer.states.empty()) file.states.Fail("expected at least one state");

  for (const TransitionFile& transition : file.transitions) {
    layer.transitions.push_back(ReadTransition(transition, layer, controller));
  }
  return layer;
}

}  // namespace

// Equality is exact, which suits flags and whole numbers; a computed float may miss its operand by
// a rounding error.
bool AnimatorController::Condition::HoldsFor(float value) const {
  switch (test) {
    case Test::Equal: return value == operand;
    case Test::NotEqual: return value != operand;
    case Test::Less: return value < operand;
    case Test::Greater: return value > operand;
  }
  return false;
}

std::optional<int> AnimatorController::Layer::FindState(std::string_view name) const {
  return IndexOf(states, name);
}

std::shared_ptr<AnimatorController> AnimatorController::FromNode(const Node& node) {
  const auto file = ReadAs<ControllerFile>(node);
  auto controller = std::make_shared<AnimatorController>();
  for (const Node& parameter : file.parameters.Entries()) {
    controller->parameters.push_back({parameter.Key(), ReadAs<ParameterType>(parameter)});
  }
  // The top level is itself a layer and goes in first, so index 0 is the base layer.
  controller->layers.push_back(ReadLayer(file, *controller));
  for (const LayerFile& layer : file.layers) controller->layers.push_back(ReadLayer(layer, *controller));
  return controller;
}

Asset<AnimatorController> AnimatorController::Playing(Asset<AnimationClip> clip) {
  auto controller = std::make_shared<AnimatorController>();
  // The new layer keeps its default weight of 1 and has no transitions, so it stays in this state.
  controller->layers.emplace_back().states.push_back({"Default", std::move(clip)});
  return Asset(std::move(controller));
}

std::optional<int> AnimatorController::FindParameter(std::string_view name) const {
  return IndexOf(parameters, name);
}

}  // namespace gc
