/*
 * Reads and checks the simulation's settings, and stands in the world's list while switched on.
 */
#include "engine/physics/physics_settings.h"

#include "engine/physics/physics_world.h"

namespace gc {

GC_COMPONENT(PhysicsSettings);

void PhysicsSettings::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Add("substeps", _values.substeps);
  fields.Add("solverIterations", _values.solverIterations);
  fields.Add("frictionDirections", _values.frictionDirections);
  fields.AfterRead([this] {
    // The check runs once all fields are read, and the limits themselves are allowed: 16 substeps
    // pass, 0 or 17 fail.
    if (_values.substeps < 1 || _values.substeps > 16 || _values.solverIterations < 1 ||
        _values.solverIterations > 64 || _values.frictionDirections < 1 || _values.frictionDirections > 2) {
      Fail("the physics settings of '{}' are out of range", Object().Path());
    }
  });
}

// The world reads the values anew at each step, so switching off the latest brings back the one
// before it.
void PhysicsSettings::OnEnable() { PhysicsWorld::Get().Add(*this); }
void PhysicsSettings::OnDisable() { PhysicsWorld::Get().Remove(*this); }

}  // namespace gc
