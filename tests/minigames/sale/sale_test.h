/*
 * Shared fixture that starts a weed sale with chosen settings and taps through its order menus and
 * jars. PlaySale must come first, as the other helpers read the running level. Enter is called
 * once for the weed and once for the amount, and TapJar serves the job after that.
 */
#pragma once

#include <optional>

#include "game/loaders/level_loading_behaviour.h"
#include "minigames/customer_order/weed_order_screen_ui_controller.h"
#include "minigames/pick_the_weed/pick_the_weed_jar_job.h"
#include "support/game_test.h"

namespace gc {

/// Plays the first steps of a pack sale.
class SaleTest : public GameTest {
 protected:
  struct Sale {
    int level = 1;
    int amount = 3;
    bool isStrict = false;
  };

  void PlaySale(Sale sale, std::string_view remoteSettings = "{}") {
    // The level is written as level 2 on top of the template asked for. A maximum one above the
    // minimum pins the amount: 7 gives the range 7 to 8, and the customer asks for 7.
    WriteContent(
        "Levels/Level_2.yaml",
        fmt::format("template: Levels/Level_{}\n"
                    "WeedLevelLoader: {{minPurchaseAmount: {}, maxPurchaseAmount: {}, canGiveWrongWeed: {}}}",
                    sale.level, sale.amount, sale.amount + 1, !sale.isStrict));
    JobBehaviour::Completed.Add(this, [this](JobBehaviour&, bool success) { lastResult = success; });
    Play(2, remoteSettings);
  }

  template <class T>
  static Ref<T> InLevel() {
    return Level()->Object().GetInChildren<T>(Search::IncludeInactive);
  }
  static WeedLevelData& Data() { return *LevelDataOf<WeedLevelData>(*Level()); }

  /// Taps the right button of the order screen's open menu, or its neighbour, and returns that button.
  Ref<Button> Enter(bool isRight) {
    const auto menus = InLevel<WeedOrderScreenUiController>();
    EXPECT_TRUE(RunUntil([&] { return static_cast<bool>(menus->WeedButton()); }));
    Run(0.5);
    const SceneObject& right =
        menus->WeedButton()->IsActive() ? *menus->WeedButton() : *menus->AmountButton();
    const SceneObject& menu = *right.Parent();
    // The neighbour wraps round: with four buttons, the one after index 3 is index 0.
    const SceneObject& chosen = isRight ? right : menu.Child((right.SiblingIndex() + 1) % menu.ChildCount());
    finger.Tap(PixelOf(chosen));
    return chosen.Get<Button>();
  }

  void TakeOrder() {
    Enter(true);
    Enter(true);
    // Forgets the result of the order job, so that a later check sees just the jobs that follow.
    lastResult.reset();
  }

  Ref<WeedJarBehaviour> TapJar(bool isRight) {
    for (const auto& jar : Level()->Object().GetAllInChildren<WeedJarBehaviour>()) {
      // Skips jars of the other kind, so the first match is tapped. Null means that there was
      // none.
      if ((jar->Weed == Data().CustomerData()->Need) != isRight) continue;
      finger.Tap(PixelOf(jar->Object()));
      return jar;
    }
    return nullptr;
  }

  std::optional<bool> lastResult;  ///< Of the job that completed last.
};

}  // namespace gc
