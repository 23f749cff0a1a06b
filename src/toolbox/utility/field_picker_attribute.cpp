/*
 * Collects the names of a type's string fields and finds a name's position among them.
 */
#include "toolbox/utility/field_picker_attribute.h"

namespace gc::JXToolbox::Attributes {

FieldPickerAttribute::FieldPickerAttribute(const std::type_info& type, const gc::Fields& fields)
    : _type(&type) {
  for (const gc::Fields::Field& field : fields.All()) {
    // Only an exact `std::string` matches. The name is copied, so the list does not depend on
    // `fields`.
    if (*field.codec->type == typeid(std::string)) _fields.emplace_back(field.name);
  }
}

int FieldPickerAttribute::IndexOf(std::string_view current) const {
  const auto found = std::ranges::find(_fields, current);
  return found == _fields.end() ? -1 : static_cast<int>(found - _fields.begin());
}

}  // namespace gc::JXToolbox::Attributes
