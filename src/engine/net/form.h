#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gc {

/// The fields of a posted form, in the order in which they were added.
class Form {
 public:
  using Field = std::pair<std::string, std::string>;

  void Add(std::string_view name, std::string_view value) { _fields.emplace_back(name, value); }
  void Add(std::string_view name, std::int64_t value) { Add(name, std::to_string(value)); }
  void AddUnlessEmpty(std::string_view name, std::string_view value) {
    if (!value.empty()) Add(name, value);
  }

  const std::vector<Field>& Entries() const { return _fields; }

 private:
  std::vector<Field> _fields;
};

}  // namespace gc
