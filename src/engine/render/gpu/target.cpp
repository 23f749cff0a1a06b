/*
 * Makes textures, attaches them to framebuffers and points GL's drawing at them. Prepare has to
 * come before Whole is used, and it leaves its framebuffer bound only when it makes a new one, so
 * callers bind Whole themselves before drawing. The bound framebuffer, viewport, scissor and
 * active texture unit are shared GL state, and these functions do not put back what was set
 * before.
 */
#include "engine/render/gpu/target.h"

#include <GLES3/gl3.h>

#include "engine/core/error.h"

namespace gc::gpu {
namespace {

GLenum FormatOf(Target::Colors colors) {
  switch (colors) {
    case Target::Colors::Grey: return GL_R8;
    case Target::Colors::Floats: return GL_RGBA32F;
    default: return GL_RGBA8;
  }
}

// Attaches to whichever framebuffer is bound. Storage from glTexStorage2D cannot be resized, so a
// new size needs a new texture. Unit 0 is left empty, so callers must bind their own textures
// after preparing a target.
Handle Attach(GLenum attachment, GLenum format, GLint filter, IVec2 size) {
  Handle texture(Handle::Kind::Texture);
  BindTexture(0, texture.Id());
  glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture.Id(), 0);
  BindTexture(0, 0);
  return texture;
}

}  // namespace

void Viewport::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(box.min.x, box.min.y, box.Size().x, box.Size().y);
  glDisable(GL_SCISSOR_TEST);
}

void Viewport::StretchTo(Viewport other) const {
  other.Bind();
  // Bind sets the reading side too, so the source has to be bound after it.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glBlitFramebuffer(box.min.x, box.min.y, box.max.x, box.max.y, other.box.min.x, other.box.min.y,
                    other.box.max.x, other.box.max.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

void Scissor(PixelBox box) {
  glEnable(GL_SCISSOR_TEST);
  // GL refuses a negative size, which an inside-out box would give; zero lets nothing through.
  glScissor(box.min.x, box.min.y, std::max(box.Size().x, 0), std::max(box.Size().y, 0));
}

void Clear(Color color) {
  // glClear leaves the depth alone while depth writes are off.
  glDepthMask(GL_TRUE);
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void BindTexture(int unit, unsigned texture) {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture);
}

bool Target::Prepare(IVec2 size) {
  if (_framebuffer && size == _size) return false;

  Handle framebuffer(Handle::Kind::Framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
  if (_colors != Colors::None)
    _colorTexture = Attach(GL_COLOR_ATTACHMENT0, FormatOf(_colors), GL_LINEAR, size);
  if (_hasDepth) _depthTexture = Attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, GL_NEAREST, size);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    // Without a framebuffer, the next Prepare tries again instead of returning early.
    _framebuffer = {};
    Fail("the graphics driver cannot draw into a {} x {} texture", size.x, size.y);
  }
  _framebuffer = std::move(framebuffer);
  _size = size;
  return true;
}

Image Target::Read() const {
  Image image(_size.x, _size.y);
  Whole().Bind();
  glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
  return image;
}

}  // namespace gc::gpu
