#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/content/fields.h"

namespace gc::JXToolbox::Attributes {

/// The names of a type's described string fields, in order, as the choices of a drop-down.
class FieldPickerAttribute {
 public:
  template <Described T>
  static FieldPickerAttribute Of() {
    const T sample{};
    return FieldPickerAttribute(typeid(T), gc::Fields::Of(sample));
  }

  const std::type_info& Type() const { return *_type; }
  const std::vector<std::string>& Fields() const { return _fields; }
  /// -1 when no field has that name.
  int IndexOf(std::string_view current) const;

 private:
  FieldPickerAttribute(const std::type_info& type, const gc::Fields& fields);

  const std::type_info* _type;
  std::vector<std::string> _fields;
};

}  // namespace gc::JXToolbox::Attributes
