#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "foundations/serializable_dictionary.h"

namespace gc::JXToolbox::Packages::InGameProfile {
inline namespace Enums {

enum class Nationality {
  Brazil,
  China,
  Finland,
  France,
  Germany,
  Israel,
  Italy,
  Japan,
  Mexico,
  Netherlands,
  Poland,
  Portugal,
  Russia,
  SaudiArabia,
  SouthKorea,
  Spain,
  Turkey,
  UnitedKingdom,
  UnitedStates,
};

constexpr int kNationalityCount = static_cast<int>(Nationality::UnitedStates) + 1;

}  // namespace Enums

inline namespace Models {

struct ColorStorage {
  static constexpr std::string_view kSuffix = ".colors.yaml";
  void Describe(Fields& fields) { fields.Add("colors", Colors); }

  std::vector<Color> Colors;
};

using Flags = SerializableDictionary<Nationality, Asset<Sprite>>;

class FlagDictionary {
 public:
  static constexpr std::string_view kSuffix = ".flags.yaml";
  void Describe(Fields& fields);

  /// For a nationality that has no flag.
  const Asset<Sprite>& Global() const { return _global; }
  const Models::Flags& Flags() const { return _flags; }

 private:
  Asset<Sprite> _global;
  Models::Flags _flags;
};

using StringStorage = KorvaxUtils::SerializableDictionary::Storage<std::vector<std::string>>;
using NationalityStringListDictionary =
    SerializableDictionary<Nationality, std::vector<std::string>, StringStorage>;

/// Reads blocks of lines: a nationality, a count, and that many names. Empty lines are ignored, and a count
/// that is no number is 0. Fails, naming the line, for an unknown nationality or a block that is cut short.
NationalityStringListDictionary ParseNames(std::string_view text);

}  // namespace Models
}  // namespace gc::JXToolbox::Packages::InGameProfile
