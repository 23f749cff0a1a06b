#pragma once

#include <vector>

#include "engine/debug/debug_console.h"
#include "engine/scene/template.h"
#include "foundations/extensions/list_extensions.h"

namespace gc::JXToolbox::Packages::LevelSystem {

/// For the root of a level's template.
class LevelBaseBehaviour : public Component {};

template <class T = void>
class LevelController;

/// The level number, from 1. Raising it after a win is the caller's business. It is stored under the key that
/// the game uses for its own.
template <>
class LevelController<> {
 public:
  static int Level();
  static void SetLevel(int level);
};

/// Makes and destroys levels whose root has a `T`: a fixed list first, then random ones. It can be a field.
template <class T>
class LevelController : public LevelController<> {
 public:
  static inline StaticEvent<Ref<T>> LevelCreated;
  static inline StaticEvent<> LevelDisposed;

  void Describe(Fields& fields) {
    fields.Add("levels", _levels);
    fields.Add("randomLevels", _randomLevels);
  }

  /// Past the fixed list, each call draws anew; it fails when there is nothing to draw from.
  Template<T> LevelPrefab() const {
    if (const auto fixed = ListExtensions::TryGetValue(_levels, Level() - 1)) return *fixed;
    return ListExtensions::GetRandomElement(_randomLevels);
  }

  Ref<T> CreateLevel() {
    _currentLevel = LevelPrefab().Instantiate();
    LevelCreated.Raise(_currentLevel);
    return _currentLevel;
  }

  void DisposeLevel() {
    if (_currentLevel) _currentLevel->Object().Destroy();
    LevelDisposed.Raise();
  }

  Ref<T> CurrentLevel() const { return _currentLevel; }
  void ResetLevelCount() { SetLevel(1); }
  /// Whether the fixed list goes on after the present level.
  bool CheckNextLevelExistence() const { return std::ssize(_levels) > Level(); }

 private:
  std::vector<Template<T>> _levels;
  std::vector<Template<T>> _randomLevels;
  Ref<T> _currentLevel;
};

/// For `DebugConsole::Add`: the number "Level".
DebugOptionContainer DebugOptions();

}  // namespace gc::JXToolbox::Packages::LevelSystem
