/*
 * Gets the names of enumerators out of function signatures that the compiler spells. The
 * constructor cuts each signature down to its last word and keeps it if it is a name; the lookups
 * then scan these entries in order of value.
 */
#include "engine/core/enum_names.h"

#include <algorithm>
#include <cctype>

namespace gc {

EnumTable::EnumTable(std::initializer_list<const char*> signatures) {
  int value = -1;
  for (std::string_view name : signatures) {
    // It ends with "= gc::Ease::OutBack]", or with "= (gc::Ease)47]" for a value that has no name.
    name.remove_suffix(1);
    // "gc::Ease::OutBack" leaves "OutBack", and "(gc::Ease)47" leaves "47", which the letter test
    // drops. The entries are views into the signatures, whose text must outlive the table.
    name.remove_prefix(name.find_last_of(":) ") + 1);
    if (std::isalpha(static_cast<unsigned char>(name[0]))) {
      _entries.emplace_back(name, value);
    }
    // Nameless values count too, which keeps value at the signature's index minus 1.
    ++value;
  }
}

std::string_view EnumTable::NameOf(int value) const {
  const auto found = std::ranges::find(_entries, value, &std::pair<std::string_view, int>::second);
  return found == _entries.end() ? std::string_view() : found->first;
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
  const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
  for (const auto& [known, value] : _entries) {
    if (std::ranges::equal(known, name, sameLetter)) return value;
  }
  return std::nullopt;
}

std::string EnumTable::List() const {
  std::string list;
  for (const auto& [name, value] : _entries) list.append(list.empty() ? "" : ", ").append(name);
  return list;
}

}  // namespace gc
