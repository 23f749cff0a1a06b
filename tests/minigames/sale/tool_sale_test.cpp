/*
 * Plays a sale of two tools, first on the order screen and then at the shelf. SetUp starts level 5
 * and waits for the customer. Choose answers one request on the order screen, OpenShelf answers
 * both correctly, and PickOnShelf goes on to tap tools and records what is asked for next. The
 * tests compare these answers with the customer's needs and with the tools selected in the level
 * data.
 */
#include "engine/canvas/label.h"
#include "engine/render/camera.h"
#include "game/loaders/level_loading_behaviour.h"
#include "minigames/tool_sale/purchasable_tool_order_screen_behaviour.h"
#include "minigames/tool_sale/select_purchasable_tool_job.h"
#include "support/game_test.h"
#include "ui/screens/widgets/pt_order_selection_element.h"

namespace gc {
namespace {

class ToolSaleTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Play(5);
    screen = Level()->Object().GetInChildren<PurchasableToolOrderScreenBehaviour>(Search::IncludeInactive);
    // The needs and the speech bubble are read through the active customer's sale, so the tests
    // wait until there is one.
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(Data().ActiveCustomer); }));
    Run(0.5);
  }

  static PurchasableToolLevelData& Data() { return *LevelDataOf<PurchasableToolLevelData>(*Level()); }
  static const std::vector<PurchasableToolPtr>& Needs() { return Data().CustomerData()->Needs; }

  static std::vector<std::string> Says() {
    std::vector<std::string> texts;
    for (const auto& label : Data().ActiveCustomer->Object().GetAllInChildren<Label>())
      texts.push_back(label->Text());
    return texts;
  }

  /// Taps the picture of the tool asked for, or one beside it.
  void Choose(bool isRight) {
    for (const auto& choice : Level()->Object().GetAllInChildren<PTOrderSelectionElement>()) {
      // CurrentNeed changes after each answer, so the match is made anew on every call. A wrong
      // choice is the first picture that differs from it.
      if ((choice->ToolData() == screen->CurrentNeed()) != isRight) continue;
      finger.Tap(PixelOf(choice->Object()));
      Run(0.5);
      return;
    }
    FAIL() << "no choice to tap";
  }

  /// Orders the right tools, and waits until the shelf takes taps.
  Ref<SelectPurchasableToolJob> OpenShelf() {
    // One call for each of the two tools wanted.
    Choose(true);
    Choose(true);
    EXPECT_TRUE(RunUntil([] { return static_cast<bool>(CurrentJob<SelectPurchasableToolJob>()); }));
    // The shelf job is current before it takes taps, so a tap without this wait could be lost.
    Run(2);
    return CurrentJob<SelectPurchasableToolJob>();
  }

  /// Taps each of `tools` on the shelf, and returns what the bubble asks for after each tap.
  std::vector<PurchasableToolPtr> PickOnShelf(const std::vector<PurchasableToolPtr>& tools) {
    const Ref<SelectPurchasableToolJob> shelf = OpenShelf();
    std::vector<PurchasableToolPtr> asked;
    for (const PurchasableToolPtr& tool : tools) {
      finger.Tap(PixelOf(*Level()->Object().Find(tool->toolName)));
      Run(0.3);
      // NextTool is null once nothing more is asked for, so a full round of picks ends with a null
      // entry.
      asked.push_back(shelf->NextTool());
    }
    EXPECT_TRUE(shelf->IsCompleted());
    return asked;
  }

  PurchasableToolPtr Unwanted() const {
    for (const PurchasableToolPtr& tool : Data().Tools) {
      // The first tool on offer that the customer did not ask for, or null if all of them are
      // wanted. The caller has to check.
      if (std::ranges::count(Needs(), tool) == 0) return tool;
    }
    return nullptr;
  }

  Ref<PurchasableToolOrderScreenBehaviour> screen;
};

struct Words {
  std::string request;
  std::string kind;
};

/// What the customer says, and the order screen shows, for a tool of this kind.
Words WordsFor(const PurchasableTool& tool) {
  switch (static_cast<PurchasableToolType>(tool.type)) {
    case PurchasableToolType::Bong: return {"I want to buy a Bong", "Bongs"};
    case PurchasableToolType::Pipe: return {"I want to buy a Pipe", "Pipes"};
    case PurchasableToolType::Ashtray: return {"I want to buy an Ashtray", "Ashtrays"};
  }
  // Reached for a type value outside the three kinds, and gives empty texts.
  return {};
}

TEST_F(ToolSaleTest, TheCustomerAsksForEachToolInTurnAndAWrongPictureOnlySaddens) {
  ASSERT_EQ(Needs().size(), 2);
  const auto kind = [] { return Level()->Object().Find("Kind")->Get<Label>()->Text(); };
  EXPECT_THAT(Says(), testing::Contains(WordsFor(*Needs()[0]).request));
  EXPECT_EQ(kind(), WordsFor(*Needs()[0]).kind);

  Choose(false);
  // A wrong picture still counts as the answer, so the request moves on to the second tool.
  EXPECT_EQ(screen->CurrentNeed(), Needs()[1]);
  EXPECT_THAT(Says(), testing::Contains(WordsFor(*Needs()[1]).request));
  EXPECT_EQ(kind(), WordsFor(*Needs()[1]).kind);
  EXPECT_FALSE(CurrentJob<SelectPurchasableToolJob>());

  Choose(false);
  // Two wrong answers lead to the shelf as well, since the order screen does not fail the sale.
  EXPECT_TRUE(RunUntil([] { return static_cast<bool>(CurrentJob<SelectPurchasableToolJob>()); }));
}

TEST_F(ToolSaleTest, AWrongToolOnTheShelfUsesUpTheToolAskedFor) {
  const PurchasableToolPtr wrong = Unwanted();
  ASSERT_TRUE(wrong);
  // The wrong tool takes the place of the first need: the bubble asks for the second straight
  // away, and after that for nothing.
  EXPECT_THAT(PickOnShelf({wrong, Needs()[1]}), testing::ElementsAre(Needs()[1], nullptr));
  EXPECT_THAT(Data().SelectedTools, testing::ElementsAre(wrong, Needs()[1]));
}

TEST_F(ToolSaleTest, AToolOnItsWayToTheCounterIsNotPickedAgain) {
  const Ref<SelectPurchasableToolJob> shelf = OpenShelf();
  const SceneObject& tool = *Level()->Object().Find(Needs()[0]->toolName);
  finger.Tap(PixelOf(tool));
  Run(0.2);
  // Makes sure that the tool is still in view after 0.2 seconds. If it had left the screen, the
  // second tap would miss it and prove nothing.
  ASSERT_TRUE(Camera::Main()->GetView().Sees(Bounds::Around(tool.Position(), Vec3(0.01f))));
  finger.Tap(PixelOf(tool));
  Run(0.3);
  EXPECT_FALSE(shelf->IsCompleted());
  // The two taps count as one pick, so the second tool is still to come.
  EXPECT_EQ(shelf->NextTool(), Needs()[1]);
}

TEST_F(ToolSaleTest, TheRightToolsCountInEitherOrder) {
  // Picking the second need first leaves the first one open, so a pick is matched by tool and not
  // by its turn. SelectedTools keeps the order of the taps.
  EXPECT_THAT(PickOnShelf({Needs()[1], Needs()[0]}), testing::ElementsAre(Needs()[0], nullptr));
  EXPECT_THAT(Data().SelectedTools, testing::ElementsAre(Needs()[1], Needs()[0]));
}

}  // namespace
}  // namespace gc
