#pragma once

#include "engine/content/fields.h"

namespace gc::DeepCopyExtension {

/// A copy that shares nothing with its source, made by writing the source out and reading it back. Fails for
/// a type that cannot be a field. An empty `std::optional` gives an empty one.
template <class T>
T DeepCopy(const T& source) {
  if constexpr (requires { sizeof(FieldCodec<T>); }) {
    return ReadAs<T>(WriteValue(source));
  } else {
    Fail("The type must be serializable. (Parameter 'source')");
  }
}

}  // namespace gc::DeepCopyExtension
