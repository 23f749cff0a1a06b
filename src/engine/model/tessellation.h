#pragma once

#include <cstddef>
#include <vector>

namespace gc::model {

/// The decisions that settle which points and faces a model has. They are taken while its rest shape is built
/// and repeated for each blend shape, so that all have the same points in the same order.
class Choices {
 public:
  /// Records and returns `proposal`; after `Rewind`, returns what was recorded at this turn instead.
  int Decide(int proposal);
  void Rewind();

 private:
  std::vector<int> _taken;
  size_t _next = 0;
};

/// How finely one shape is divided.
struct Tessellation {
  Choices& choices;
  float detail = 1;  ///< Multiplies every count that follows from size.
  float scale = 1;   ///< By how much the shape will be enlarged.
  int sides = 0;     ///< Sides of the shape's main circle; 0 leaves them to its size.
  /// Multiplies `sides`, which then stay at least eight, so that a square or a hexagon keeps its shape.
  float sidesScale = 1;

  /// Sides for `degrees` of the shape's main circle.
  int Sides(float radius, float degrees = 360) const;
  /// Steps, one at least, for a lesser curve that turns by `degrees`.
  int Steps(float radius, float degrees) const;
  bool Decide(bool proposal) const { return choices.Decide(proposal) != 0; }
};

}  // namespace gc::model
