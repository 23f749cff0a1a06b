/*
 * Runs shader passes over textures by way of shared materials. Most operations set up a material
 * and go through `RunPass` and `RenderInto`, which draw into a temporary target and then copy to
 * the output. `RevealPaint` instead renders a brush-sized stamp and draws it onto part of the
 * canvas.
 */
#include "toolbox/texture_painter/texture_extensions.h"

namespace gc::JXToolbox::Packages::TexturePainter::Extensions::TextureExtensions {
namespace {

Asset<Material> MaterialWith(std::string_view shader) {
  const Asset<Material> material = Material::Create();
  material->SetShader(Asset<Shader>::Load(shader));
  return material;
}

IVec2 SizeOf(const Texture& texture) { return {texture.Width(), texture.Height()}; }

/// `source` is a texture to copy or a material to run.
template <class Source>
void RenderInto(const Source& source, Texture& output) {
  // Drawing to a temporary first means that a pass never writes to the texture it reads, so input
  // and output may be the same.
  RenderTexture temporary(output.Width(), output.Height());
  temporary.Blit(source);
  if (auto* target = dynamic_cast<RenderTexture*>(&output)) {
    target->Blit(temporary);
  } else {
    // A plain texture is not a render target, so the result is read back and uploaded as pixels.
    const Image pixels = temporary.Pixels();
    output.SetPixels(pixels.Pixels());
  }
}

void RunPass(Material& material, const Asset<Texture>& input, Texture& output) {
  material.SetMainTexture(input);
  RenderInto(material, output);
  // The material outlives the call, and would otherwise go on holding the input.
  material.SetMainTexture(nullptr);
}

}  // namespace

Global<Asset<Material>> CombinerMaterial{[] { return MaterialWith("Shaders/Painter/Combine"); }};
Global<Asset<Material>> ReverserMaterial{[] { return MaterialWith("Shaders/Painter/Reverse"); }};
Global<Asset<Material>> ReplacerMaterial{[] { return MaterialWith("Shaders/Painter/Replace"); }};
Global<Asset<Material>> RevealAreaPickerMaterial{[] { return MaterialWith("Shaders/Painter/Reveal"); }};

void Blit(const Asset<Texture>& input, Texture& output) { RenderInto(*input, output); }

void Combine(const Asset<Texture>& in1, const Asset<Texture>& in2, Texture& output) {
  Material& combiner = **CombinerMaterial;
  combiner.SetTexture("_SecondaryTex", in2);
  RunPass(combiner, in1, output);
}

void Reverse(const Asset<Texture>& input, Texture& output) { RunPass(**ReverserMaterial, input, output); }

void ReplaceWithColor(const Asset<Texture>& input, Color col, Texture& output) {
  Material& replacer = **ReplacerMaterial;
  replacer.SetColor(col);
  RunPass(replacer, input, output);
}

void RevealPaint(Vec2 textureCoord, const Asset<Texture>& revealTexture, const Asset<Texture>& brushTexture,
                 RenderTexture& canvasTexture) {
  const IVec2 brush = SizeOf(*brushTexture);
  const IVec2 half = brush / 2;
  const Vec2 canvas = SizeOf(canvasTexture);

  Material& picker = **RevealAreaPickerMaterial;
  picker.SetMainTexture(brushTexture);
  picker.SetTexture("_RevealTex", revealTexture);
  // The brush's size as a share of the reveal texture: 64 pixels on 256 give 0.25. Converting to
  // `Vec2` first avoids whole-number division, which would give 0.
  picker.SetVector("_ScaleDif", Vec4(Vec2(brush) / Vec2(SizeOf(*revealTexture)), 0, 0));
  // The brush's lower left corner in canvas coordinates. With a 64 pixel brush on a 256 pixel
  // canvas, a middle of 0.5 gives 0.5 - 32 / 256 = 0.375.
  picker.SetVector("_MapPoint", Vec4(textureCoord - Vec2(half) / canvas, 0, 0));
  RenderTexture stamp(brush.x, brush.y);
  stamp.Blit(picker);
  picker.SetMainTexture(nullptr);

  // The brush hangs from its top left corner, which matters when its size is odd.
  const IVec2 point(RoundToInt(textureCoord.x * canvas.x), RoundToInt(textureCoord.y * canvas.y));
  // With a 5 by 5 brush at (10, 10), `half` is 2 and the corner is (8, 7), so the extra row goes
  // below the middle and the extra column to its right. For even sizes both sides are equal.
  const IVec2 corner(point.x - half.x, point.y + half.y - brush.y);
  canvasTexture.Draw(stamp, {corner, corner + brush});
}

Asset<Texture> GetReadableCopy(const RenderTexture& render) {
  return Asset<Texture>(std::make_shared<Texture>(render.Pixels()));
}

}  // namespace gc::JXToolbox::Packages::TexturePainter::Extensions::TextureExtensions
