/*
 * Keeps the behaviour instances in pools by type name. A request takes a passive instance of the
 * same model, or makes one, and lists it as active; its `Recycled` event moves it back. The lists
 * own the instances through pointers, so a reference to one stays valid while its entry moves.
 */
#include "toolbox/ai/ai_behaviour_model.h"

#include "toolbox/ai/ai_behaviour.h"

namespace gc::JXToolbox::Packages::AI {
namespace {

/// The instances of one behaviour type.
struct Pool {
  using List = std::vector<std::unique_ptr<IAIBehaviour>>;

  List passive;
  List active;
};

Global<std::map<std::string, Pool>> pools;

IAIBehaviour& Move(Pool::List& from, Pool::List::iterator behaviour, Pool::List& to) {
  to.push_back(std::move(*behaviour));
  from.erase(behaviour);
  return *to.back();
}

}  // namespace

GC_ASSET(AIBehaviourModel);
GC_ASSET(AIModel);

std::shared_ptr<AIBehaviourModel> AIBehaviourModel::FromNode(const Node& node) {
  const std::shared_ptr<AIBehaviourModel> model = Classes::Read(node);
  // Follows the read, which fills in the type and the count. By now a shared pointer owns the
  // model, as `AIBehaviour::Set` needs for `shared_from_this`.
  model->Enable();
  return model;
}

void AIBehaviourModel::Describe(Fields& fields) {
  fields.Add("remoteKey", RemoteKey);
  fields.Require("behaviourType", _behaviourType);
  fields.Add("priority", _priority);
  fields.Add("lock", _lock);
  fields.Add("overrideType", _overrideType);
  fields.Add("initialPoolObjectCount", _initialPoolObjectCount);
}

void AIBehaviourModel::Enable() {
  if (pools.Exists()) return;
  Pool& pool = (*pools)[_behaviourType];
  // With the default count, two passive instances. Pools of other types start empty and grow in
  // `GetBehaviour`.
  for (int i = 0; i < _initialPoolObjectCount; ++i) pool.passive.push_back(GetInstance());
}

IAIBehaviour& AIBehaviourModel::GetBehaviour() {
  Enable();
  Pool& pool = (*pools)[_behaviourType];

  // Variants share a type, and so a pool; another's instance would run with that one's priority and lock.
  const auto own =
      std::ranges::find(pool.passive, this, [](const auto& passive) { return &passive->Model(); });
  IAIBehaviour& behaviour = own != pool.passive.end() ? Move(pool.passive, own, pool.active)
                                                      : *pool.active.emplace_back(GetInstance());

  // The handler serves one loan and is added again at the next. It may keep a reference to the
  // pool, because map entries stay in place as others are added.
  behaviour.Recycled.AddOnce(&behaviour, [&pool](IAIBehaviour& recycled) {
    Move(pool.active, std::ranges::find(pool.active, &recycled, &Pool::List::value_type::get), pool.passive);
  });
  return behaviour;
}

}  // namespace gc::JXToolbox::Packages::AI
