/*
 * Plain records of what to draw: a sphere, a line, or a path that joins its waypoints. The key is
 * the identity that `GizmosController` compares when it replaces or removes a pack, so packs of
 * one kind that keep the default key take each other's place.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"

namespace gc::JXToolbox::Packages::GizmosHelper {

/// A debug shape, known by its key.
struct DebugPack {
  DebugPack(std::string key, gc::Color color) : Key(std::move(key)), Color(color) {}

  std::string Key;
  gc::Color Color;
};

struct SphereDebugPack : DebugPack {
  SphereDebugPack(gc::Color color, float radius, std::string key = {}, Vec3 position = {})
      : DebugPack(std::move(key), color), Position(position), Radius(radius) {}

  Vec3 Position;
  float Radius;
};

struct LineDebugPack : DebugPack {
  explicit LineDebugPack(gc::Color color, std::string key = {}, Vec3 start = {}, Vec3 end = {})
      : DebugPack(std::move(key), color), Start(start), End(end) {}

  Vec3 Start;
  Vec3 End;
};

struct PathDebugPack : DebugPack {
  // The base colour is only a filler. A path is drawn with the colours of `Sphere` and `Line`,
  // whose own keys and positions are ignored.
  PathDebugPack(std::string key, std::vector<Vec3> waypoints, SphereDebugPack sphere, LineDebugPack line)
      : DebugPack(std::move(key), kWhite),
        Waypoints(std::move(waypoints)),
        Sphere(std::move(sphere)),
        Line(std::move(line)) {}

  std::vector<Vec3> Waypoints;
  SphereDebugPack Sphere;  ///< The colour and radius of each waypoint.
  LineDebugPack Line;      ///< The colour of the segments.
};

}  // namespace gc::JXToolbox::Packages::GizmosHelper
