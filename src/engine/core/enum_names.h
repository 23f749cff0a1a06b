#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace gc {

/// Enumerators from -1 up to, not including, this value have names. Specialise it for a longer enumeration.
template <class Enum>
inline constexpr int kEnumLimit = 48;

/// The enumerators of one enumeration, as the source spells them.
class EnumTable {
 public:
  /// `signatures[i]` is the compiler's name for a function specialised on the value i - 1.
  explicit EnumTable(std::initializer_list<const char*> signatures);

  /// Empty for a value that has no name.
  std::string_view NameOf(int value) const;
  /// Ignores letter case.
  std::optional<int> ValueOf(std::string_view name) const;
  /// "A, B, C", for error messages.
  std::string List() const;

  template <class Enum>
  static const EnumTable& Of() {
    static const EnumTable table = Make<Enum>(std::make_integer_sequence<int, kEnumLimit<Enum> + 1>());
    return table;
  }

 private:
  template <auto Value>
  static consteval const char* Signature() {
    return __PRETTY_FUNCTION__;
  }

  template <class Enum, int... Index>
  static EnumTable Make(std::integer_sequence<int, Index...>) {
    return EnumTable({Signature<static_cast<Enum>(Index - 1)>()...});
  }

  std::vector<std::pair<std::string_view, int>> _entries;
};

/// `EnumName(Ease::OutBack)` is "OutBack". For `enum class` types.
template <class Enum>
requires std::is_enum_v<Enum> std::string_view EnumName(Enum value) {
  return EnumTable::Of<Enum>().NameOf(static_cast<int>(value));
}

template <class Enum>
requires std::is_enum_v<Enum> std::optional<Enum> ParseEnum(std::string_view name) {
  const std::optional<int> value = EnumTable::Of<Enum>().ValueOf(name);
  return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

}  // namespace gc
