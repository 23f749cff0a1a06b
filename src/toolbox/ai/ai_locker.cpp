/*
 * Names the lock's settings for content, and stores a state key as plain text, so that an
 * exception is listed under the bare behaviour type.
 */
#include "toolbox/ai/ai_locker.h"

namespace gc {

using JXToolbox::Packages::AI::AILocker;

void AILocker::Describe(Fields& fields) {
  fields.Add("useTimeLock", _useTimeLock);
  fields.Add("lockDuration", _lockDuration);
  fields.Add("ignorePriorityOnLockTimeEnd", _ignorePriorityOnLockTimeEnd);
  fields.Add("lockExceptionLogics", _lockExceptionLogics);
}

void FieldCodec<AILocker::StateKey>::Read(const Node& node, AILocker::StateKey& value, const FieldContext&) {
  value = node.Scalar();
}

Node FieldCodec<AILocker::StateKey>::Write(const AILocker::StateKey& value, const FieldContext&) {
  // Relies on the key's conversion to a string.
  return Node::Text(value);
}

}  // namespace gc
