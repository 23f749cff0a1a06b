#include "engine/render/gpu/facing.h"

#include <GLES3/gl3.h>

namespace gc::gpu {
namespace {

/// Below this many triangles a buffer of its own costs a section more than it saves.
constexpr std::uint32_t kFewestTriangles = 64;

/// A section's triangles are kept for every eye within this share of its distance from the eye they were
/// picked for, or for a faraway eye within this angle in radians, so that something that sways need not pick
/// them anew at every picture.
constexpr float kReach = 0.02f;

/// A section that goes undrawn for longer than this is forgotten, and its buffer with it: scenery that is
/// merged anew is a section of its own each time.
constexpr int kPicturesKeptUnused = 2;

/// How far the eye may be from where it was for `eye`, in the mesh's own space.
float ReachAround(const Mesh& mesh, int section, Vec4 eye) {
  return eye.w == 0 ? kReach : kReach * Distance(Vec3(eye), mesh.BoundsOf(section).Center());
}

}  // namespace

void KeepFacing(const Mesh& mesh, int section, Vec4 eye, float reach, std::vector<std::uint32_t>& kept,
                std::vector<IndexRange>& ranges) {
  const std::vector<Vertex>& vertices = mesh.Vertices();
  const std::vector<std::uint32_t>& indices = mesh.Data().indices;
  const Vec3 toward = eye.w == 0 ? Normalized(Vec3(eye)) : Vec3(eye);
  for (const Mesh::Run& run : mesh.RunsOf(section)) {
    const auto first = static_cast<std::uint32_t>(kept.size());
    for (std::uint32_t i = run.firstIndex; i < run.firstIndex + run.indexCount; i += 3) {
      const Vec3 a = vertices[indices[i]].position;
      const Vec3 outward =
          Cross(vertices[indices[i + 1]].position - a, vertices[indices[i + 2]].position - a);
      // How far in front of the triangle the eye is, or for a faraway one the cosine of its angle.
      const float front = Dot(outward, eye.w == 0 ? toward : toward - a);
      if (front >= 0 || front * front <= reach * reach * Dot(outward, outward)) {
        kept.insert(kept.end(), {indices[i], indices[i + 1], indices[i + 2]});
      }
    }
    ranges.push_back({first, static_cast<std::uint32_t>(kept.size()) - first});
  }
}

std::optional<FacingTriangles::Kept> FacingTriangles::Of(const MeshDraw& draw, Vec4 eyeInWorld) {
  if (draw.mesh->Data().sections[draw.section].indexCount < 3 * kFewestTriangles) return {};

  // A mesh squashed flat has no inverse, and nothing to cull.
  const Vec3 seen(glm::inverse(draw.matrix) * eyeInWorld);
  if (!IsFinite(seen)) return {};
  const Vec4 eye(seen, eyeInWorld.w);

  const auto [at, isNew] = _entries.try_emplace(draw.Key());
  Entry& entry = at->second;
  entry.picturesUnused = 0;
  const Vec3 moved = eye.w == 0 ? Normalized(Vec3(eye)) - Normalized(Vec3(entry.eye)) : Vec3(eye - entry.eye);
  if (isNew || entry.version != draw.mesh->Version() || entry.eye.w != eye.w ||
      !(Length(moved) <= entry.reach) || !entry.indices) {
    // Picked for a reach twice as far as the eye may move, they cover the eye as long as they are kept.
    entry.version = draw.mesh->Version();
    entry.eye = eye;
    entry.reach = ReachAround(*draw.mesh, draw.section, eye);
    // One list serves every pass, since each is handed to the GL at once.
    static std::vector<std::uint32_t> kept;
    kept.clear();
    entry.ranges.clear();
    KeepFacing(*draw.mesh, draw.section, eye, 2 * entry.reach, kept, entry.ranges);
    if (!entry.indices) {
      entry.indices = Handle(Handle::Kind::Buffer);
      entry.capacity = 0;
    }
    // The indices that a vertex array draws with are its own: this one's are bound with no array. The buffer
    // grows with room to spare, so that it is seldom made anew as the eye moves.
    glBindVertexArray(0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.indices.Id());
    const auto needed = static_cast<std::uint32_t>(kept.size());
    if (needed > entry.capacity) {
      entry.capacity = std::min(needed + needed / 16, draw.mesh->Data().sections[draw.section].indexCount);
      glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(entry.capacity * sizeof(std::uint32_t)),
                   nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(needed * sizeof(std::uint32_t)),
                    kept.data());
  }
  return Kept{&entry.indices, entry.ranges};
}

void FacingTriangles::EndPicture() {
  for (auto at = _entries.begin(); at != _entries.end();) {
    at = ++at->second.picturesUnused > kPicturesKeptUnused ? _entries.erase(at) : std::next(at);
  }
}

}  // namespace gc::gpu
