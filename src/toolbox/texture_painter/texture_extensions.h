#pragma once

#include "engine/core/global.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"

/// Operations on textures, done by shaders: they need a `GlContext`, and the main thread. An input is
/// stretched to the size of the output.
namespace gc::JXToolbox::Packages::TexturePainter::Extensions::TextureExtensions {

// Made on first use from Shaders/Painter. A game may put its own in their place.
extern Global<Asset<Material>> CombinerMaterial;
extern Global<Asset<Material>> ReverserMaterial;
extern Global<Asset<Material>> ReplacerMaterial;
extern Global<Asset<Material>> RevealAreaPickerMaterial;

void Blit(const Asset<Texture>& input, Texture& output);
/// Lays `in2` over `in1`.
void Combine(const Asset<Texture>& in1, const Asset<Texture>& in2, Texture& output);
/// Makes opaque what is clear, and clear what is opaque.
void Reverse(const Asset<Texture>& input, Texture& output);
/// Gives all that is not clear one colour.
void ReplaceWithColor(const Asset<Texture>& input, Color col, Texture& output);

/// Stamps the part of `revealTexture` that lies under the brush onto the canvas. `textureCoord` is the
/// brush's middle, from (0, 0) at the bottom left to (1, 1).
void RevealPaint(Vec2 textureCoord, const Asset<Texture>& revealTexture, const Asset<Texture>& brushTexture,
                 RenderTexture& canvasTexture);

Asset<Texture> GetReadableCopy(const RenderTexture& render);

}  // namespace gc::JXToolbox::Packages::TexturePainter::Extensions::TextureExtensions
