#pragma once

#include <utility>

namespace gc::gpu {

/// Owns one GL object. It reads empty once the context that the object was made in is gone.
class Handle {
 public:
  enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Program };

  Handle() = default;
  /// Fails when there is no context.
  explicit Handle(Kind kind);
  Handle(Handle&& other) noexcept { *this = std::move(other); }
  Handle& operator=(Handle&& other) noexcept;
  ~Handle();

  explicit operator bool() const;
  unsigned Id() const { return _id; }

 private:
  Kind _kind = Kind::Buffer;
  unsigned _id = 0;
  int _generation = -1;
};

}  // namespace gc::gpu
