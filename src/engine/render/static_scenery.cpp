/*
 * Replaces opaque draws that stay still with one merged mesh, which has a section for each pairing
 * of material and shadow casting. Merge compares each draw with the signature it was last merged
 * under; one that has changed or gone missing enters _restless, which is never emptied, and is
 * drawn by itself from then on. Rebuild runs only when the set of merged draws differs or the mesh
 * is lost.
 */
#include "engine/render/static_scenery.h"

#include <glm/gtc/matrix_inverse.hpp>

namespace gc {

GC_COMPONENT(StaticScenery);

namespace {

/// Also changes with what is baked into the merged mesh besides the shape.
std::uint64_t SignatureOf(const MeshDraw& draw) {
  // The tint is shifted by one bit to leave the lowest bit to castsShadow.
  return draw.Signature() ^ reinterpret_cast<std::uintptr_t>(draw.material) ^
         std::uint64_t{std::bit_cast<std::uint32_t>(Color32::From(draw.tint))} << 1 ^ draw.castsShadow;
}

void Append(const MeshDraw& draw, MeshData& merged) {
  const MeshData& source = draw.mesh->Data();
  const MeshSection& section = source.sections[draw.section];
  // The inverse transpose keeps normals at right angles to the surface under uneven scaling.
  const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(draw.matrix));
  constexpr std::uint32_t kNotCopied = ~0U;
  // Maps each source vertex to its merged copy, so triangles go on sharing vertices and those of
  // other sections are not copied.
  std::vector<std::uint32_t> copies(source.vertices.size(), kNotCopied);

  const std::size_t first = merged.indices.size();
  for (const std::uint32_t index :
       std::span(source.indices).subspan(section.firstIndex, section.indexCount)) {
    if (copies[index] == kNotCopied) {
      copies[index] = static_cast<std::uint32_t>(merged.vertices.size());
      const Vertex& vertex = source.vertices[index];
      merged.vertices.push_back({Vec3(draw.matrix * Vec4(vertex.position, 1)),
                                 glm::normalize(normalMatrix * vertex.normal), vertex.uv,
                                 vertex.color * draw.tint});
    }
    merged.indices.push_back(copies[index]);
  }
  // A mirroring matrix turns triangles inside out. Reversing this draw's indices makes (a, b, c)
  // into (c, b, a), which restores the winding.
  if (glm::determinant(draw.matrix) < 0) {
    std::reverse(merged.indices.begin() + static_cast<std::ptrdiff_t>(first), merged.indices.end());
  }
  // Counts towards the last section, so all draws of a group must be appended before the next
  // section is begun.
  merged.sections.back().indexCount += section.indexCount;
}

}  // namespace

void StaticScenery::Merge(std::vector<MeshDraw>& draws, std::size_t first) {
  const auto isMergeable = [this](const MeshDraw& draw) {
    if (draw.IsTransparent() || !draw.mesh->Data().blendShapes.empty()) return false;
    const auto merged = _signatures.find(draw.Key());
    // An unknown draw is merged straight away; only a later call can find that it has changed.
    // This test therefore also records, and must run for each draw before the comparison below.
    if (merged != _signatures.end() && merged->second != SignatureOf(draw)) _restless.insert(draw.Key());
    return !_restless.contains(draw.Key());
  };
  // Draws that stay by themselves move to the front in their old order; those from still onwards
  // get merged.
  const auto still = std::stable_partition(draws.begin() + static_cast<std::ptrdiff_t>(first), draws.end(),
                                           std::not_fn(isMergeable));

  const auto isMerged = [this](const MeshDraw& draw) { return _signatures.contains(draw.Key()); };
  // Signatures were compared above, so here an equal count and known keys are enough to show that
  // the set is the same.
  if (draws.end() - still != std::ssize(_signatures) || !std::all_of(still, draws.end(), isMerged) ||
      (_mesh && _mesh->IsLost())) {
    Rebuild({still, draws.end()});
  }
  draws.erase(still, draws.end());
  draws.insert(draws.end(), _merged.begin(), _merged.end());
}

void StaticScenery::Rebuild(std::span<const MeshDraw> still) {
  const auto before = std::exchange(_signatures, {});
  for (const MeshDraw& draw : still) _signatures[draw.Key()] = SignatureOf(draw);
  // A draw that was merged and is now absent, perhaps switched off, becomes restless, so its
  // return does not force another merge.
  for (const auto& [key, signature] : before) {
    if (!_signatures.contains(key)) _restless.insert(key);
  }

  _merged.clear();
  auto data = std::make_shared<MeshData>();
  for (const MeshDraw& leader : still) {
    const auto goesWithLeader = [&](const MeshDraw& draw) {
      return draw.material == leader.material && draw.castsShadow == leader.castsShadow;
    };
    if (std::ranges::any_of(_merged, goesWithLeader)) continue;

    // Groups and sections are added in step, so the number of groups so far is also the index of
    // the new section.
    MeshDraw group{.section = static_cast<int>(_merged.size()), .material = leader.material};
    group.castsShadow = leader.castsShadow;
    data->sections.push_back({.firstIndex = static_cast<std::uint32_t>(data->indices.size())});
    for (const MeshDraw& draw : still) {
      if (!goesWithLeader(draw)) continue;
      Append(draw, *data);
      group.bounds.Include(draw.bounds);
    }
    _merged.push_back(group);
  }

  _mesh = std::make_unique<gpu::Mesh>(std::move(data));
  _mesh->LeaveToTheDriver();
  for (MeshDraw& group : _merged) {
    group.mesh = _mesh.get();
    // A new owner each time, or the shadows would take the scenery for something that moves.
    group.owner = -static_cast<int>(_mesh->Version());
  }
}

}  // namespace gc
