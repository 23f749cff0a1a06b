#pragma once

#include <functional>
#include <memory>
#include <span>

#include "engine/render/gpu/handle.h"
#include "engine/render/mesh_data.h"

namespace gc::gpu {

/// A mesh ready for drawing. It needs no GL until it is bound.
class Mesh {
 public:
  /// Triangles that follow each other and lie close together: the unit of culling.
  struct Run {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    Bounds bounds;
  };

  using DataMaker = std::function<std::shared_ptr<const MeshData>()>;

  /// `makeCoarse` gives the same shape with fewer triangles and the same sections and blend shapes. It is
  /// called on first use, since most meshes never need it.
  explicit Mesh(std::shared_ptr<const MeshData> data, DataMaker makeCoarse = {});

  const MeshData& Data() const { return *_data; }
  std::span<const Run> RunsOf(int section) const { return _sections[section].runs; }
  const Bounds& BoundsOf(int section) const { return _sections[section].bounds; }
  /// Differs between any two meshes, and after each change of shape.
  std::uint64_t Version() const { return _version; }

  /// From 0 to 100 each.
  void SetBlendShapeWeights(const std::vector<float>& weights);
  /// The coarse mesh in the same blend, or this one where there is none with fewer triangles.
  Mesh& Coarse();
  /// Frees the vertices and indices in main memory once the graphics driver holds them, for a mesh that
  /// never changes shape. It cannot upload them again, so it is lost with the context that holds them.
  void LeaveToTheDriver() { _isLeftToTheDriver = true; }
  bool IsLost() const { return _isOnlyWithTheDriver && !_layout; }
  /// Fails for a mesh that is lost.
  void Bind();

 private:
  struct Section {
    std::vector<Run> runs;
    Bounds bounds;
  };

  const std::vector<Vertex>& Vertices() const { return _blended.empty() ? _data->vertices : _blended; }
  void Reshaped();
  void Create();

  std::shared_ptr<const MeshData> _data;
  DataMaker _makeCoarse;
  std::unique_ptr<Mesh> _coarse;
  std::vector<float> _weights;
  std::vector<Vertex> _blended;
  std::vector<Section> _sections;
  std::uint64_t _version = 0;
  bool _isUploaded = false;
  bool _isLeftToTheDriver = false;
  bool _isOnlyWithTheDriver = false;
  Handle _layout;
  Handle _vertices;
  Handle _indices;
};

}  // namespace gc::gpu
