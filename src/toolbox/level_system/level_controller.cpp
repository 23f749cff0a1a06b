/*
 * Keeps the level number in the settings, so that every `LevelController<T>` shares it, and offers
 * it to the debug console.
 */
#include "toolbox/level_system/level_controller.h"

#include "engine/storage/settings.h"

namespace gc::JXToolbox::Packages::LevelSystem {
namespace {

constexpr std::string_view kLevelKey = "Level";

}  // namespace

GC_COMPONENT(LevelBaseBehaviour);

// Falls back to 1, which `LevelPrefab` turns into index 0.
int LevelController<>::Level() { return Settings::GetInt(kLevelKey, 1); }
void LevelController<>::SetLevel(int level) { Settings::SetInt(kLevelKey, level); }

DebugOptionContainer DebugOptions() {
  return {.title = "Level system",
          .numbers = {{"Level", &LevelController<>::Level, &LevelController<>::SetLevel}}};
}

}  // namespace gc::JXToolbox::Packages::LevelSystem
