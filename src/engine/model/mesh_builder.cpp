/*
 * Turns a tree of parts into a single mesh with sections and blend shapes. BuildMesh has the
 * Builder build the tree at rest, which also collects the morph names, and then once for each
 * name. Point i of every pose becomes the same vertex, so all passes must produce the same points
 * in the same order. Within a part, the shape and its children are joined first, then cut,
 * painted, deformed and copied.
 */
#include "engine/model/mesh_builder.h"

#include <algorithm>
#include <set>
#include <utility>

namespace gc::model {
namespace {

/// What a part takes from the parts around it.
struct Surroundings {
  float detail = 1;
  float scale = 1;
  // A view, not a copy: the name it refers to must outlive the build.
  std::string_view slot;
};

void Coat(Surface::Point& point, Color color) {
  // The first coat wins. Children are finished before the part around them, so a child's own
  // colour holds against its parent's; shading still multiplies on top.
  if (!std::exchange(point.painted, true)) point.color *= color.Rgba();
}

void Shade(Surface::Point& point, float shade) { point.color *= Vec4(Vec3(shade), 1); }

void ApplyPaint(Surface& surface, const Paint& paint) {
  if (paint.gradient.empty() && paint.shade == Vec2(1)) return;

  const std::vector<Color>& stops = paint.gradient;
  const Bounds bounds = surface.Measure();
  float farthest = 0;
  for (const Surface::Point& point : surface.points) farthest = std::max(farthest, Length(point.position));

  for (Surface::Point& point : surface.points) {
    Shade(point, Lerp(paint.shade.x, paint.shade.y, Fraction(bounds, point.position, 1)));
    if (stops.empty()) continue;

    const float along = paint.axis == Paint::Axis::Out
                            ? InverseLerp(0, farthest, Length(point.position))
                            : Fraction(bounds, point.position, static_cast<int>(paint.axis));
    // With three stops, 0.75 along gives place 1.5, halfway between the second and the third. At
    // the very end the next stop is capped at the last one.
    const float place = along * static_cast<float>(stops.size() - 1);
    const auto stop = static_cast<size_t>(place);
    Coat(point, Lerp(stops[stop], stops[std::min(stop + 1, stops.size() - 1)], glm::fract(place)));
  }
}

Surface PlaceCopies(const Surface& original, const Part& part, const Form& form) {
  const std::vector<Color>& colors = part.paint.perCopy;
  Surface all;
  for (const Copy& copy : part.copies) {
    Surface surface = original;
    // Read from the right: the form turns and scales the piece, the copy's matrix places it, and
    // form.at moves the whole arrangement. A part without copies yields nothing.
    surface.Transform(Placement(form.at) * copy.matrix * Placement(Vec3(0), form.turn, form.scale));
    for (Surface::Point& point : surface.points) {
      Shade(point, copy.shade);
      // Colours repeat: with three of them, index 4 takes the second.
      if (!colors.empty()) Coat(point, colors[copy.colorIndex % colors.size()]);
    }
    all.Append(surface);
  }
  // Each axis mirrors all that has been gathered so far, so two axes turn one copy into four.
  for (int axis : part.mirrorAxes) {
    Vec3 scale(1);
    scale[axis] = -1;
    Surface image = all;
    image.Transform(Placement(Vec3(0), Vec3(0), scale));
    all.Append(image);
  }
  return all;
}

/// Builds a recipe at rest, and then in each of its blend shapes.
class Builder {
 public:
  /// `slots` come first, in their order, whether or not the recipe uses them.
  Builder(float detail, std::span<const std::string> slots) : _detail(detail) {
    // Registering these first fixes their numbers, which later become the section numbers.
    for (const std::string& slot : slots) SlotIndex(slot);
  }

  /// The first call must be the one without a name.
  Surface Build(const Part& root, const std::optional<std::string>& morph = {}) {
    _morph = morph;
    // Every pass goes through the decisions from the start again, so it has to ask for them in the
    // same order.
    _choices.Rewind();
    return BuildPart(root, {.detail = _detail});
  }

  const std::vector<std::string>& Slots() const { return _slots; }
  // A copy, so that BuildMesh walks a fixed list while further passes insert into the set.
  std::set<std::string> MorphNames() const { return _morphNames; }

 private:
  int SlotIndex(std::string_view name) {
    // Finds the name or appends it. Names are never removed or reordered, so numbers already
    // stored in faces stay valid.
    const auto index = static_cast<size_t>(std::ranges::find(_slots, name) - _slots.begin());
    if (index == _slots.size()) _slots.emplace_back(name);
    return static_cast<int>(index);
  }

  Surface BuildBody(const Part& part, const Form& form, const Surroundings& surroundings) {
    Surface surface;
    if (form.shape) {
      surface =
          BuildShape(*form.shape, {_choices, surroundings.detail, surroundings.scale, part.sides, _detail});
      const int slot = SlotIndex(surroundings.slot);
      // Done before the children are appended, as they bring slots of their own.
      for (Surface::Face& face : surface.faces) face.slot = slot;
    }
    for (const Part& child : part.children) surface.Append(BuildPart(child, surroundings));
    return surface;
  }

  Surface BuildPart(const Part& part, Surroundings surroundings) {
    // The coarse part replaces this one entirely, its slots and morphs included. The test uses the
    // builder's own detail, so all passes choose alike.
    if (_detail < 1 && part.coarse) return BuildPart(*part.coarse, surroundings);
    for (const std::string& slot : part.slotOrder) SlotIndex(slot);
    // Collected whichever form is built, so the rest pass alone already finds the names.
    for (const auto& [name, form] : part.morphs) _morphNames.insert(name);
    // A part without this morph keeps its rest form, and parts that share a name change together.
    const Form& form = _morph && part.morphs.contains(*_morph) ? part.morphs.at(*_morph) : part.form;

    const Vec3 scale = glm::abs(form.scale);
    // A mirroring scale counts by its size: (-2, 1, 1) doubles the scale.
    surroundings.scale *= std::max({scale.x, scale.y, scale.z});
    surroundings.detail *= part.detail;
    if (part.paint.slot) surroundings.slot = *part.paint.slot;

    Surface surface = BuildBody(part, form, surroundings);
    // The order matters from here on. Clipping precedes standing on the origin, so the lowest
    // remaining point is what touches it. Slicing adds the points that gradients and deformations
    // need. Paint goes on before the deformation, so its gradient follows the undeformed shape.
    Clip(surface, part.kept, _choices);
    if (part.standsOnOrigin) surface.Transform(Placement({0, -surface.Measure().min.y, 0}));
    Slice(surface, part.slices, _choices);
    ApplyPaint(surface, part.paint);
    Deform(surface, form.deformation);
    // Comes after the deformation, which would otherwise go on to turn the facets' normals.
    if (part.faceted) surface.Facet();
    if (part.insideOut) surface.TurnInsideOut();
    if (part.twoSided) surface.AddBackFaces();
    return PlaceCopies(surface, part, form);
  }

  float _detail;
  std::optional<std::string> _morph;
  Choices _choices;
  std::vector<std::string> _slots;
  std::set<std::string> _morphNames;
};

/// Two corners fall together, as they do at a pole or along an edge without thickness.
bool IsCollapsed(const Surface::Face& face, const Surface& surface) {
  constexpr float kSamePlace = 1e-6f;
  const Vec3 a = surface.points[face.corners[0]].position;
  const Vec3 b = surface.points[face.corners[1]].position;
  const Vec3 c = surface.points[face.corners[2]].position;
  return std::min({Distance(a, b), Distance(b, c), Distance(c, a)}) < kSamePlace;
}

/// `poses` are the rest shape and then the mesh's blend shapes.
void AddVertex(MeshData& mesh, const std::vector<Surface>& poses, uint32_t index) {
  const Surface::Point& rest = poses.front().points[index];
  // Paint and shade multiply without a limit, so the product is brought into range here.
  const Vec4 color = glm::clamp(rest.color, 0.0f, 1.0f);
  mesh.vertices.push_back({rest.position, rest.normal, rest.uv, {color.r, color.g, color.b, color.a}});
  // The bounds take in every pose, so a blend shape at full weight still fits them.
  for (const Surface& pose : poses) mesh.bounds.Include(pose.points[index].position);
  for (size_t i = 0; i < mesh.blendShapes.size(); ++i) {
    // Pose 0 is the rest shape, so blend shape i is pose i + 1.
    const Surface::Point& moved = poses[i + 1].points[index];
    mesh.blendShapes[i].positionOffsets.push_back(moved.position - rest.position);
    mesh.blendShapes[i].normalOffsets.push_back(moved.normal - rest.normal);
  }
}

}  // namespace

MeshData BuildMesh(const Part& root, float detail, std::span<const std::string> slots) {
  MeshData mesh;
  Builder builder(detail, slots);
  std::vector<Surface> poses;
  poses.push_back(builder.Build(root));
  for (const std::string& name : builder.MorphNames()) {
    poses.push_back(builder.Build(root, name));
    mesh.blendShapes.push_back({name, {}, {}});
  }

  constexpr uint32_t kUnused = UINT32_MAX;
  // Maps a point to its vertex. Points that no remaining face uses, such as those left over by
  // clipping, never become vertices.
  std::vector<uint32_t> vertexOfPoint(poses.front().points.size(), kUnused);
  for (const std::string& name : builder.Slots()) {
    // One section is added per slot, even an empty one, so the count so far is the slot's number.
    const auto slot = static_cast<int>(mesh.sections.size());
    const auto firstIndex = static_cast<uint32_t>(mesh.indices.size());
    for (const Surface::Face& face : poses.front().faces) {
      // A face must be collapsed in every pose to be dropped; one that is closed at rest may open
      // in a blend shape.
      if (face.slot != slot ||
          std::ranges::all_of(poses, [&](const Surface& pose) { return IsCollapsed(face, pose); }))
        continue;

      for (uint32_t point : face.corners) {
        // A point that already has a vertex reuses it, across sections too.
        if (vertexOfPoint[point] == kUnused) {
          vertexOfPoint[point] = static_cast<uint32_t>(mesh.vertices.size());
          AddVertex(mesh, poses, point);
        }
        mesh.indices.push_back(vertexOfPoint[point]);
      }
    }
    mesh.sections.push_back({name, firstIndex, static_cast<uint32_t>(mesh.indices.size()) - firstIndex});
  }
  mesh.vertices.shrink_to_fit();
  mesh.indices.shrink_to_fit();
  return mesh;
}

}  // namespace gc::model
