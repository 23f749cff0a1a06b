#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/template.h"

namespace gc {

/// Turns the level number into a level's template, going round the level order.
class LevelController : public Component {
 public:
  static constexpr int kNoDebugLevel = -1;

  /// The scene's; when it is first found, its `Level` is set from the player data.
  static Ref<LevelController> Instance();

  void Describe(Fields& fields) override;

  /// Takes level ids with commas between them, dropping what is no id of a level. When none is left the
  /// default order is used, and failing that the levels that exist.
  void SetLevels(std::string_view levelString);
  Template<> GetLevel() const;

  bool IsLevelExists(int index) const;
  /// The ids of the levels that exist.
  const std::vector<std::string>& Levels() const { return _levelsInResources; }
  /// The length of the level order.
  int LevelCount() const { return static_cast<int>(_levels.size()); }

  /// The id of a level to play every time, or `kNoDebugLevel`. It does not hold when there is a tutorial
  /// level.
  int DebugLevel() const;
  void SetDebugLevel(int id);

  void Initialize();
  /// These two also store the number and save.
  void SetLevel(int level);
  void IncrementLevel();

  int Level = 1;  ///< The number of the level to play, from 1.
  int LevelMode = 0;

 private:
  std::vector<int> ExistingIn(std::string_view levelString) const;

  Template<> _tutorialLevel;  ///< When set, it is level 1, and the order starts after it.
  std::vector<std::string> _levelsInResources;
  std::vector<int> _levels;
};

}  // namespace gc
