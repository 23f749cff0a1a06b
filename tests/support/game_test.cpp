/*
 * Starts the game inside a test and waits, frame by frame, for a state that a test can act on.
 * Play goes through Launch and then waits further, while Level and PixelOf read the game that
 * those two have set running.
 */
#include "support/game_test.h"

#include "app/launch.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_pointer.h"
#include "engine/render/camera.h"
#include "engine/storage/settings.h"
#include "game/flow/game_controller.h"
#include "ui/navigation/nav.h"
#include "ui/screens/effects/crossfade_behaviour.h"
#include "ui/screens/screen_params.h"

namespace gc {

void GameTest::Launch(std::optional<int> level, std::string_view remoteSettings) {
  Settings::SetString("settings", remoteSettings);
  LaunchGame(App(), {.level = level, .platform = platform->Services()});
  // ActivePanelView comes first in the condition, so that a time without a panel doesn't pass for
  // the end of loading.
  ASSERT_TRUE(RunUntil([] {
    return Nav::Panel()->ActivePanelView() &&
           !Nav::Panel()->CompareActiveContentType(ContentTypes::LoadingPanel);
  }));
}

void GameTest::Play(std::optional<int> level, std::string_view remoteSettings) {
  Launch(level, remoteSettings);
  ASSERT_TRUE(RunUntil([] { return CurrentJob() && !CrossfadeBehaviour::Instance()->Object().IsActive(); }));
}

Ref<LevelBehaviour> GameTest::Level() { return GameController::Instance()->CurrentLevel; }

Vec2 GameTest::PixelOf(const SceneObject& object) {
  if (object.GetInParents<Canvas>() || object.GetInParents<WorldCanvas>())
    return CanvasPointer::PixelOf(object);
  return Camera::Main()->WorldToScreenPoint(object.Position());
}

}  // namespace gc
