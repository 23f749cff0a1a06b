/*
 * Cuts each section of a mesh into short runs with bounds for culling, blends its shape in main
 * memory, and hands the result to the GL when it is bound. The constructor and each change of
 * weights end in Reshaped, which renews the version and the runs and marks the vertices as not
 * uploaded. Bind then creates the GL objects if the context has none, and uploads vertices that
 * are out of date.
 */
#include "engine/render/gpu/mesh.h"

#include <GLES3/gl3.h>

#include "engine/core/error.h"

namespace gc::gpu {
namespace {

// A multiple of three, so that no triangle is split between runs. A section of 1500 indices gives
// runs of 576, 576 and 348.
constexpr std::uint32_t kIndicesInRun = 3 * 192;
constexpr float kFullWeight = 100;

std::uint64_t lastVersion = 0;

void Attribute(GLuint index, GLint floats, std::size_t offset) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

template <class T>
void Upload(GLenum binding, const Handle& buffer, const std::vector<T>& items) {
  glBindBuffer(binding, buffer.Id());
  glBufferData(binding, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STATIC_DRAW);
}

}  // namespace

Mesh::Mesh(std::shared_ptr<const MeshData> data, DataMaker makeCoarse)
    : _data(std::move(data)), _makeCoarse(std::move(makeCoarse)) {
  Reshaped();
}

Mesh& Mesh::Coarse() {
  // The maker is taken out before it is called, so a coarse mesh that saves nothing is not made
  // again.
  if (const DataMaker make = std::exchange(_makeCoarse, {})) {
    std::shared_ptr<const MeshData> coarse = make();
    if (coarse->indices.size() < _data->indices.size()) _coarse = std::make_unique<Mesh>(std::move(coarse));
  }
  if (!_coarse) return *this;
  _coarse->SetBlendShapeWeights(_weights);
  return *_coarse;
}

void Mesh::SetBlendShapeWeights(const std::vector<float>& weights) {
  if (_data->blendShapes.empty() || weights == _weights) return;

  _weights = weights;
  // Starts from the unblended vertices, so that weights do not add up from call to call. A weight
  // of 50 adds half of each offset.
  _blended = _data->vertices;
  for (std::size_t i = 0; i < std::min(weights.size(), _data->blendShapes.size()); ++i) {
    const BlendShape& shape = _data->blendShapes[i];
    const float share = weights[i] / kFullWeight;
    for (std::size_t v = 0; v < shape.positionOffsets.size(); ++v)
      _blended[v].position += shape.positionOffsets[v] * share;
    for (std::size_t v = 0; v < shape.normalOffsets.size(); ++v)
      _blended[v].normal += shape.normalOffsets[v] * share;
  }
  Reshaped();
}

void Mesh::Reshaped() {
  _version = ++lastVersion;
  _isUploaded = false;
  _sections.clear();

  const std::vector<Vertex>& vertices = Vertices();
  for (const MeshSection& source : _data->sections) {
    Section& section = _sections.emplace_back();
    for (std::uint32_t done = 0; done < source.indexCount; done += kIndicesInRun) {
      Run run{source.firstIndex + done, std::min(kIndicesInRun, source.indexCount - done)};
      for (const std::uint32_t index : std::span(_data->indices).subspan(run.firstIndex, run.indexCount)) {
        run.bounds.Include(vertices[index].position);
      }
      section.bounds.Include(run.bounds);
      section.runs.push_back(run);
    }
  }
}

void Mesh::Bind() {
  if (IsLost()) Fail("a mesh whose vertices only the graphics driver held is drawn in another context");
  if (!_layout) Create();
  glBindVertexArray(_layout.Id());
  if (!std::exchange(_isUploaded, true)) Upload(GL_ARRAY_BUFFER, _vertices, Vertices());
  if (_isLeftToTheDriver && !std::exchange(_isOnlyWithTheDriver, true)) {
    _data = std::make_shared<const MeshData>(MeshData{.sections = _data->sections, .bounds = _data->bounds});
  }
}

void Mesh::Create() {
  _layout = Handle(Handle::Kind::VertexArray);
  _vertices = Handle(Handle::Kind::Buffer);
  _indices = Handle(Handle::Kind::Buffer);
  // The new vertex buffer is empty, even if a lost one was filled, so Bind must upload again.
  _isUploaded = false;

  glBindVertexArray(_layout.Id());
  // The vertex array records this binding, so it has to be bound first. The attributes below
  // likewise record the array buffer bound at that moment.
  Upload(GL_ELEMENT_ARRAY_BUFFER, _indices, _data->indices);
  glBindBuffer(GL_ARRAY_BUFFER, _vertices.Id());
  Attribute(0, 3, offsetof(Vertex, position));
  Attribute(1, 3, offsetof(Vertex, normal));
  Attribute(2, 4, offsetof(Vertex, color));
  Attribute(3, 2, offsetof(Vertex, uv));
}

}  // namespace gc::gpu
