#include "engine/render/gpu/mesh_pass.h"

#include <GLES3/gl3.h>

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/render/gl_context.h"
#include "engine/render/gpu/device.h"

namespace gc::gpu {
namespace {

/// A surface looks for its shadow this many texels above itself, so that it does not shade itself.
constexpr float kNormalOffsetTexels = 2;

/// A software rasteriser works out vertices on this thread and pixels on others, which idle until it is
/// flushed.
constexpr std::uint32_t kIndicesInFlush = 3 * 8000;

/// A broader highlight than this is smooth enough when it is worked out at the vertices.
constexpr float kGlossiestPerVertex = 0.6f;

bool IsLitPerVertex(const MeshDraw& draw) {
  const Material& material = *draw.material;
  const Material::StandardValues& values = material.Standard();
  const float metallic = values.finish.x;
  const float glossiness = values.finish.y;
  // At the vertices, a glow would be patterned by the texture as the lit colour is.
  const bool glowsPlainly = Vec3(values.emission) == Vec3() || (!values.mainTexture && !values.emissionMap);
  return metallic == 0 && glossiness <= kGlossiestPerVertex && glowsPlainly && !material.GetShader() &&
         !material.IsDoubleSided() && !draw.IsTransparent();
}

}  // namespace

Mesh& MeshPass::MeshOf(const MeshDraw& draw) const {
  return _detail == Detail::Coarse ? draw.mesh->Coarse() : *draw.mesh;
}

float MeshPass::FarthestDepth(const Bounds& box) const {
  return _view.DepthOf(box.Center()) + Dot(box.Extents(), glm::abs(_view.Forward()));
}

void MeshPass::DrawOpaque(std::span<const MeshDraw> draws) {
  // The merged scenery goes first. It is few triangles to work out here and most of the picture's pixels,
  // which a software renderer's pixel threads then shade while this thread works out the vertices of the
  // rest. After it, near things go before far ones, so that what they hide is not shaded.
  using Key = std::pair<bool, float>;
  std::vector<std::pair<Key, const MeshDraw*>> sorted;
  for (const MeshDraw& draw : draws) {
    if (draw.IsTransparent() || !_view.Sees(draw.bounds) || Hides(draw.bounds)) continue;
    sorted.push_back({{!draw.IsScenery(), FarthestDepth(draw.bounds)}, &draw});
  }
  std::ranges::sort(sorted);
  for (const auto& [key, draw] : sorted) Draw(*draw);
}

void MeshPass::Draw(const MeshDraw& draw) {
  Guarded({}, [&] {
    const Program& program = UseProgramFor(draw);
    const Material::StandardValues& values = draw.material->Standard();
    program.Set("uModel", draw.matrix);
    program.Set("uNormalMatrix", glm::inverseTranspose(glm::mat3(draw.matrix)));
    program.Set("uMaterial", std::array{values.color * draw.tint.Rgba(), values.finish, values.emission,
                                        values.textureMapping});
    program.Apply(*draw.material);

    const bool blends = _output == Output::Lit && draw.IsTransparent();
    SetBlending(blends ? Blending::Premultiplied : Blending::Replace);
    SetDepth(blends ? DepthUse::Test : DepthUse::TestAndWrite);
    glFrontFace(glm::determinant(glm::mat3(draw.matrix)) < 0 ? GL_CCW : GL_CW);
    MeshOf(draw).Bind();

    const bool isDoubleSided = draw.material->IsDoubleSided();
    (isDoubleSided && !blends ? glDisable : glEnable)(GL_CULL_FACE);
    if (isDoubleSided && blends) {
      glCullFace(GL_FRONT);
      DrawRuns(draw);
      glCullFace(GL_BACK);
    }
    DrawRuns(draw);
  });
}

const Program& MeshPass::UseProgramFor(const MeshDraw& draw) {
  const bool isLit = _output == Output::Lit;
  const Shader* shader = draw.material->GetShader().Get();
  if (shader && !isLit && !shader->discards) shader = nullptr;

  const Material::StandardValues& values = draw.material->Standard();
  const Variant variant{.mainTexture = values.mainTexture && (isLit || shader),
                        .emissionMap = values.emissionMap && isLit,
                        .transparent = draw.IsTransparent(),
                        .perVertex = isLit && IsLitPerVertex(draw),
                        .depthOnly = _output == Output::Depth,
                        .positions = _output == Output::Positions};
  Programs& programs = Device::Get().programs;
  const Program& program = programs.Use("Mesh", shader ? shader : &programs.Text("Plain"), variant);
  if (std::ranges::count(_prepared, &program) == 0) {
    _prepared.push_back(&program);
    SetSharedUniforms(program);
  }
  return program;
}

void MeshPass::SetSharedUniforms(const Program& program) const {
  program.Set("uViewProjection", _view.ViewProjection());
  program.Set("uTime", static_cast<float>(Clock::Time()));
  program.Set("uEye", _view.GetLens().orthographic ? Vec4(-_view.Forward(), 0) : Vec4(_view.Position(), 1));
  if (_output != Output::Lit) return;

  program.Set("uForward", _view.Forward());
  program.Set("uToLight", -Normalized(_lighting.direction));
  program.Set("uKeyColor", _lighting.key.Rgb());
  program.Set("uSkyColor", _lighting.sky.Rgb());
  program.Set("uFloorColor", _lighting.floor.Rgb());
  program.Set("uFill", _lighting.fill);
  program.Set("uToShadow", _shadows.toShadow);
  program.Set("uShadow", Vec4(_shadows.shareOfMap, _shadows.texelSize * kNormalOffsetTexels,
                              _shadows.texture != 0 ? _lighting.shadowStrength : 0));
  BindTexture(kShadowUnit, _shadows.texture);
}

void MeshPass::DrawRuns(const MeshDraw& draw) {
  _runs.clear();
  for (const Mesh::Run& run : MeshOf(draw).RunsOf(draw.section)) {
    const Bounds bounds = run.bounds.Transformed(draw.matrix);
    if (_view.Sees(bounds) && !Hides(bounds)) _runs.emplace_back(FarthestDepth(bounds), &run);
  }
  if (!draw.IsTransparent()) std::ranges::sort(_runs);

  Render::Stats& stats = Device::Get().stats;
  ++stats.draws;
  for (const auto& [depth, run] : _runs) {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run->indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(run->firstIndex * sizeof(std::uint32_t)));
    (_output == Output::Lit ? stats.triangles : stats.shadowTriangles) +=
        static_cast<int>(run->indexCount / 3);
    _indicesSinceFlush += run->indexCount;
    if (_indicesSinceFlush >= kIndicesInFlush && GlContext::Current().IsSoftware()) {
      _indicesSinceFlush = 0;
      glFlush();
    }
  }
}

}  // namespace gc::gpu
