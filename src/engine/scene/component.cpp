/*
 * Drives a component from creation to destruction and keeps the registry of classes by name.
 * RefreshState compares the state a component is in with the one it should be in and runs the
 * hooks between them; enabling and destroying both go through it. Routines are handed to the
 * scheduler, with the component as host or, for delayed actions, as owner.
 */
#include "engine/scene/component.h"

#include <map>
#include <utility>

#include "engine/routine/scheduler.h"
#include "engine/scene/scene_graph.h"

namespace gc {
namespace {

// The unused parameter makes the component the routine's owner, so the action is dropped once it
// is gone. There is no host, hence inactivity does not stop it.
Routine Delayed(Component& /*owner*/, Wait::Kind clock, float seconds, std::function<void()> action) {
  co_await Wait(clock, seconds);
  if (action) action();
}

struct ComponentType {
  const std::type_info* type;
  ComponentFactory factory;
};

// Registration runs while static variables are being initialised, so the map is built on first
// use. It keeps views of the names, which must therefore outlive it, as the macro's literals do.
std::map<std::string_view, ComponentType>& Types() {
  static std::map<std::string_view, ComponentType> types;
  return types;
}

}  // namespace

Component::Component() : _instanceId(SceneGraph::NextInstanceId()) {}

void Component::Describe(Fields& /*fields*/) {}

std::string Component::DebugName() const {
  return fmt::format("{} ({})", _object ? _object->Path() : "", TypeName(typeid(*this)));
}

void Component::SetEnabled(bool enabled) {
  _isEnabled = enabled;
  if (_object) RefreshState();
}

void Component::Remove() {
  // A second call changes nothing, so the component is queued once.
  if (std::exchange(_isDoomed, true)) return;
  SceneGraph::Instance()._doomedComponents.emplace_back(this);
  ++_object->_componentsVersion;
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!_object->IsActive()) {
    Log::Warning("{} is inactive, so its routine {} does not start", DebugName(), routine.Name());
    return {};
  }
  return Scheduler::Instance().Start(std::move(routine), this);
}

void Component::After(float realSeconds, std::function<void()> action) {
  Routines::Start(Delayed(*this, Wait::Kind::RealSeconds, realSeconds, std::move(action)));
}

void Component::AfterScaled(float seconds, std::function<void()> action) {
  Routines::Start(Delayed(*this, Wait::Kind::Seconds, seconds, std::move(action)));
}

void Component::RefreshState() {
  if (!_isCreated) {
    if (!_object->IsActive() || IsDoomed()) return;
    // Set before the hook, so that a hook that leads back here does not create twice.
    _isCreated = true;
    Guarded(Life(), [this] { OnCreate(); });
  }

  // Worked out after OnCreate, which may itself have switched the object or the component off.
  const bool shouldBeAwake = _object->IsActive() && _isEnabled && !_isDying;
  if (std::exchange(_isAwake, shouldBeAwake) == shouldBeAwake) return;
  if (shouldBeAwake) {
    SceneGraph::Instance().Enlist(*this);
    Guarded(Life(), [this] { OnEnable(); });
  } else {
    SceneGraph::Instance().Delist(*this);
    Guarded(Life(), [this] { OnDisable(); });
  }
}

void Component::RunDestroyHook() {
  // Its turn to be disabled may not have come yet, when a hook destroys a tree that is being switched off.
  _isDying = true;
  // With `_isDying` set, an awake component gets OnDisable here, before OnDestroy.
  RefreshState();
  if (std::exchange(_isCreated, false)) Guarded(Life(), [this] { OnDestroy(); });
}

bool ComponentTypes::Register(std::string_view name, const std::type_info& type, ComponentFactory factory) {
  if (!Types().try_emplace(name, &type, factory).second) Fail("two component classes are named {}", name);
  return true;
}

ComponentFactory ComponentTypes::Find(std::string_view name) {
  const auto found = Types().find(name);
  return found == Types().end() ? nullptr : found->second.factory;
}

std::string_view ComponentTypes::NameOf(const Component& component) {
  for (const auto& [name, entry] : Types()) {
    if (*entry.type == typeid(component)) return name;
  }
  Fail("{} is not registered with GC_COMPONENT", component.DebugName());
}

}  // namespace gc
