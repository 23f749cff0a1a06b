#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace gc {

/// The fields of a posted form, in the order in which they were added.
class Form {
 public:
  using Field = std::pair<std::string, std::string>;

  void Add(std::string name, std::string value) { _fields.emplace_back(std::move(name), std::move(value)); }
  void Add(std::string name, std::int64_t value) { Add(std::move(name), std::to_string(value)); }
  void AddUnlessEmpty(std::string name, std::string value) {
    if (!value.empty()) Add(std::move(name), std::move(value));
  }

  const std::vector<Field>& Entries() const { return _fields; }

 private:
  std::vector<Field> _fields;
};

}  // namespace gc
