/*
 * Makes one GL object of the asked kind and stamps it with the generation of the context it came
 * from. The handle counts as full only while that generation is the present one, so that the
 * destructor never deletes a name in a later context.
 */
#include "engine/render/gpu/handle.h"

#include <GLES3/gl3.h>

#include "engine/render/gl_context.h"

namespace gc::gpu {

Handle::Handle(Kind kind) : _kind(kind), _generation(GlContext::Current().Generation()) {
  switch (kind) {
    case Kind::Buffer: glGenBuffers(1, &_id); break;
    case Kind::VertexArray: glGenVertexArrays(1, &_id); break;
    case Kind::Texture: glGenTextures(1, &_id); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &_id); break;
    case Kind::Program: _id = glCreateProgram(); break;
  }
}

Handle& Handle::operator=(Handle&& other) noexcept {
  // The target's former object moves to `other`, whose destructor then deletes it.
  std::swap(_kind, other._kind);
  std::swap(_id, other._id);
  std::swap(_generation, other._generation);
  return *this;
}

Handle::~Handle() {
  if (!*this) return;

  switch (_kind) {
    case Kind::Buffer: glDeleteBuffers(1, &_id); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &_id); break;
    case Kind::Texture: glDeleteTextures(1, &_id); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &_id); break;
    case Kind::Program: glDeleteProgram(_id); break;
  }
}

Handle::operator bool() const { return _generation == GlContext::Generation(); }

}  // namespace gc::gpu
