#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace gc {

struct NavMeshPath {
  enum class Status {
    Invalid,
    Partial,  ///< It ends as near to the target as one can walk.
    Complete,
  };

  Status status = Status::Invalid;
  std::vector<Vec3> corners;  ///< From the start to the end.
};

namespace NavMesh {

/// An area mask has bit n set when ground of area n may be walked on.
constexpr int kAllAreas = -1;
constexpr int kAreaCount = 16;

/// The shortest way on the first `NavMeshSurface` that has ground near both points. Returns false, and leaves
/// `path` invalid, when none has.
bool CalculatePath(Vec3 from, Vec3 to, int areaMask, NavMeshPath& path);

}  // namespace NavMesh

/// Gives the colliders of its object, and those below it, an area other than 0.
class NavMeshArea : public Component {
 public:
  void Describe(Fields& fields) override;

  int Area() const { return _area; }

 private:
  int _area = 0;
};

/// Asks for paths from where its object stands.
class NavMeshAgent : public Component {
 public:
  void Describe(Fields& fields) override;

  bool CalculatePath(Vec3 target, NavMeshPath& path) const;

 private:
  int _areaMask = NavMesh::kAllAreas;
};

}  // namespace gc
