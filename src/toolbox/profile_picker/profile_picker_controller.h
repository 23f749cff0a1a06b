#pragma once

#include "foundations/singleton_behaviour.h"
#include "toolbox/profile_picker/profile_models.h"

namespace gc::JXToolbox::Packages::InGameProfile {
inline namespace Controllers {

/// Makes up profiles for bots. No name or colour is handed out twice while there are others.
class ProfilePickerController : public SingletonBehaviour<ProfilePickerController> {
 public:
  void Describe(Fields& fields) override;

  Nationality GetNationality() const;
  Asset<Sprite> GetFlag(Nationality nation) const;

  /// "Player" when all names are used, or when 101 nationalities drawn in a row have none.
  std::string GetName();
  /// "Player" when these have no unused name.
  std::string GetName(const std::vector<Nationality>& nationalities);
  /// One that was used before when all are.
  Color GetColor();
  void ClearUsedProfiles();

 protected:
  void OnAwake() override;

 private:
  void ParseNameDatabase() { _nameDatabase = ParseNames(_botNameDatabaseText->text); }

  const std::vector<std::string>& NamesOf(Nationality nationality) const;
  bool HasUnusedName(Nationality nationality) const;
  /// Draws one of its names, and takes it unless it is used.
  std::optional<std::string> TryName(Nationality nationality);

  Asset<TextAsset> _botNameDatabaseText;  ///< Read when `_nameDatabase` is left empty.
  NationalityStringListDictionary _nameDatabase;
  Asset<ColorStorage> _colorDatabase;
  Asset<FlagDictionary> _flags;

  std::vector<std::string> _namesUsed;
  std::vector<Color> _colorsUsed;
};

}  // namespace Controllers
}  // namespace gc::JXToolbox::Packages::InGameProfile
