/*
 * Plays through a small set of levels with a LevelController, followed by its static events, and
 * then sends a level model through YAML and back. The level number is kept in the settings, so the
 * controller picks another prefab as soon as the number changes.
 */
#include "engine/storage/settings.h"
#include "support/engine_test.h"
#include "toolbox/level_system/level_controller.h"
#include "toolbox/level_system/level_serializer.h"

namespace gc::JXToolbox::Packages::LevelSystem {
namespace {

using LevelSystemTest = EngineTest;
using Controller = LevelController<LevelBaseBehaviour>;

TEST_F(LevelSystemTest, PlaysTheFixedLevelsAndThenRandomOnes) {
  auto controller = ReadAs<Controller>(Node::ParseYaml(R"(
    levels: [{name: First, LevelBaseBehaviour: }, {name: Second, LevelBaseBehaviour: }]
    randomLevels: [{name: Bonus, LevelBaseBehaviour: }])",
                                                       "levels"));
  std::vector<std::string> story;
  Controller::LevelCreated.Add(
      this, [&](Ref<LevelBaseBehaviour> level) { story.push_back(level->Object().Name()); });
  // Random levels do not count as a next level, so Second is already the last.
  Controller::LevelDisposed.Add(
      this, [&] { story.back() += controller.CheckNextLevelExistence() ? ", more" : ", last"; });

  for (int i = 0; i < 3; ++i) {
    const Ref<LevelBaseBehaviour> level = controller.CreateLevel();
    EXPECT_EQ(controller.CurrentLevel(), level);
    controller.DisposeLevel();
    Tick();
    EXPECT_FALSE(level);
    Controller::SetLevel(Controller::Level() + 1);
  }
  EXPECT_THAT(story, testing::ElementsAre("First, more", "Second, last", "Bonus, last"));
  EXPECT_EQ(Settings::GetInt("Level"), 4);

  // Numbers start at 1, so 0 matches no fixed level and falls to the random ones.
  DebugOptions().Number("Level").set(0);
  EXPECT_EQ(controller.LevelPrefab().Name(), "Bonus");
  controller.ResetLevelCount();
  EXPECT_EQ(controller.LevelPrefab().Name(), "First");
}

TEST_F(LevelSystemTest, ALevelModelSurvivesSavingAndLoading) {
  using LevelSerializer::Models::LevelModel;
  // The ending .level-model.yaml goes with the type, which is why the load below asks for plain
  // "Yard".
  WriteContent("Yard.level-model.yaml",
               WriteValue(LevelModel{2, {{"Tree", {{1, 2, 3}, {0, 90, 0}, Vec3(2)}}}}).ToYaml());

  const Asset<LevelModel> loaded = Asset<LevelModel>::Load("Yard");
  EXPECT_EQ(loaded->StepCount, 2);
  EXPECT_EQ(loaded->Data.at(0).Name, "Tree");
  EXPECT_EQ(loaded->Data[0].Data.Rotation, Vec3(0, 90, 0));
}

}  // namespace
}  // namespace gc::JXToolbox::Packages::LevelSystem
