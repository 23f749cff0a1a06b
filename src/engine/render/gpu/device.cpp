/*
 * Sets the GL state for blending and depth, and runs the program in use over a viewport with both
 * set.
 */
#include "engine/render/gpu/device.h"

#include <GLES3/gl3.h>

#include "engine/render/gl_context.h"

namespace gc::gpu {

Device& Device::Get() { return GlContext::Current().Device(); }

void SetBlending(Blending blending) {
  (blending == Blending::Replace ? glDisable : glEnable)(GL_BLEND);
  constexpr GLenum kRest = GL_ONE_MINUS_SRC_ALPHA;
  switch (blending) {
    case Blending::Replace: break;
    // Alpha adds up as cover: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
    case Blending::Straight: glBlendFuncSeparate(GL_SRC_ALPHA, kRest, GL_ONE, kRest); break;
    case Blending::Premultiplied: glBlendFunc(GL_ONE, kRest); break;
    // A source alpha of 0.25 over a target alpha of 1 leaves 0.75.
    case Blending::Masking: glBlendFuncSeparate(GL_ONE, kRest, GL_ZERO, kRest); break;
    case Blending::Additive: glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE); break;
  }
}

void SetDepth(DepthUse use) {
  (use == DepthUse::None ? glDisable : glEnable)(GL_DEPTH_TEST);
  // Equal depths pass, so a surface can be drawn again over itself.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(use == DepthUse::TestAndWrite);
}

void DrawPass(Viewport viewport, Blending blending, std::optional<PixelBox> within) {
  viewport.Bind();
  if (within) Scissor(*within);
  SetBlending(blending);
  SetDepth(DepthUse::None);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(0);
  // No vertex data is set up here: the program has to place the four corners by their number.
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace gc::gpu
