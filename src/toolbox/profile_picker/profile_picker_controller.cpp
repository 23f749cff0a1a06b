/*
 * Hands out random nationalities, flags, names and colours for made-up profiles. Names and colours
 * go through lists of what is already taken, which both `GetName` overloads and `GetColor` extend
 * and only `ClearUsedProfiles` empties. Each name search first checks that an unused name exists,
 * then draws at random until `TryName` takes one.
 */
#include "toolbox/profile_picker/profile_picker_controller.h"

#include "foundations/extensions/list_extensions.h"

namespace gc::JXToolbox::Packages::InGameProfile {
namespace {

using ListExtensions::GetRandomElement;

constexpr const char* kFallbackName = "Player";
constexpr int kMostMisses = 101;

// Compares by value, so a name listed under two nationalities counts as used in both once either
// has given it out.
template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
  return std::ranges::find(list, value) != list.end();
}

}  // namespace

GC_COMPONENT(ProfilePickerController);

void ProfilePickerController::Describe(Fields& fields) {
  SingletonBehaviour::Describe(fields);
  fields.Add("botNameDatabaseText", _botNameDatabaseText);
  fields.Add("nameDatabase", _nameDatabase);
  fields.Add("colorDatabase", _colorDatabase);
  fields.Add("flags", _flags);
}

void ProfilePickerController::OnAwake() {
  // A dictionary that already holds entries wins over the text, which is then not parsed.
  if (_botNameDatabaseText && _nameDatabase.Count() == 0) ParseNameDatabase();
}

Nationality ProfilePickerController::GetNationality() const {
  return static_cast<Nationality>(Random::Range(0, kNationalityCount));
}

Asset<Sprite> ProfilePickerController::GetFlag(Nationality nation) const {
  const Asset<Sprite>* flag = _flags->Flags().TryGetValue(nation);
  return flag ? *flag : _flags->Global();
}

std::string ProfilePickerController::GetName() {
  if (std::ranges::none_of(_nameDatabase.Keys(), [this](Nationality n) { return HasUnusedName(n); }))
    return kFallbackName;

  for (int misses = 0; misses < kMostMisses;) {
    const Nationality nationality = GetNationality();
    // Counts draws in a row that hit a nationality without an entry. After 100 misses a hit sets
    // it back to 0, while a 101st miss ends the loop. A hit whose drawn name is already used also
    // resets it, so such draws never lead to the fallback.
    misses = _nameDatabase.ContainsKey(nationality) ? 0 : misses + 1;
    if (const std::optional<std::string> name = TryName(nationality)) return *name;
  }
  return kFallbackName;
}

std::string ProfilePickerController::GetName(const std::vector<Nationality>& nationalities) {
  // Also true for an empty list, so the loop below never draws from one. The loop has no other
  // limit: it ends because some listed nationality still has an unused name.
  if (std::ranges::none_of(nationalities, [this](Nationality n) { return HasUnusedName(n); }))
    return kFallbackName;

  while (true) {
    if (const std::optional<std::string> name = TryName(GetRandomElement(nationalities))) return *name;
  }
}

Color ProfilePickerController::GetColor() {
  const std::vector<Color>& colors = _colorDatabase->Colors;
  const auto isUnused = [this](const Color& color) { return !Contains(_colorsUsed, color); };
  // A repeated colour is returned without being recorded, since it is in `_colorsUsed` already.
  if (std::ranges::none_of(colors, isUnused)) return GetRandomElement(colors);
  return _colorsUsed.emplace_back(GetRandomElement(colors, isUnused));
}

void ProfilePickerController::ClearUsedProfiles() {
  _namesUsed.clear();
  _colorsUsed.clear();
}

const std::vector<std::string>& ProfilePickerController::NamesOf(Nationality nationality) const {
  // Static, so that the reference returned for a nationality without an entry stays valid after
  // the call.
  static const std::vector<std::string> kNone;
  const std::vector<std::string>* names = _nameDatabase.TryGetValue(nationality);
  return names ? *names : kNone;
}

bool ProfilePickerController::HasUnusedName(Nationality nationality) const {
  return std::ranges::any_of(NamesOf(nationality),
                             [this](const std::string& name) { return !Contains(_namesUsed, name); });
}

std::optional<std::string> ProfilePickerController::TryName(Nationality nationality) {
  if (NamesOf(nationality).empty()) return {};
  // Draws from used and unused names alike, so an empty result does not mean that the nationality
  // has run out. Callers have to try again.
  const std::string name = GetRandomElement(NamesOf(nationality));
  if (Contains(_namesUsed, name)) return {};
  return _namesUsed.emplace_back(name);
}

}  // namespace gc::JXToolbox::Packages::InGameProfile
