/*
 * Drives the panel, popup and overlay managers through one scene written in YAML, with game time
 * advanced by hand. The fixture spawns that scene and notes in a shared list each popup type that
 * opens, plus "none" when all are closed, so a test can compare a whole sequence at once. What is
 * on screen is read from the active state and the parent of named objects. Most waits are chosen
 * to fall before or after the end of an opening or closing animation.
 */
#include "support/engine_test.h"
#include "ui/navigation/async_popup_view.h"
#include "ui/navigation/nav.h"

namespace gc {
namespace {

using testing::ElementsAre;

struct PlainPopup : PopupView {};
GC_COMPONENT(PlainPopup);

struct SlowPopup : AsyncPopupView {
  bool CheckRequiredConditions(const std::shared_ptr<AsyncPopupParams>&) override { return isAllowed; }
  // Content takes two seconds to arrive, and the waits of 1.9 and 2.2 seconds and the limit of one
  // second in the async test are set around that.
  Routine InitializeContent() override { co_await RealSeconds(2); }

  bool isAllowed = true;
};
GC_COMPONENT(SlowPopup);

struct AnimatedPanel : PanelView, IPanelAnimationsHandler {
  // Never finished by its own account, so popups over this panel stay back until
  // AllAnimationsFinished is raised.
  bool IsAnimationsFinished() const override { return false; }
};
GC_COMPONENT(AnimatedPanel);

// The tests lean on these entries: popup A needs Coins above the dimmer and overlay Notice needs
// Keys, B may not be registered twice, and the Strict panel has a list that names A. Everything
// that can be opened starts inactive.
constexpr char kScreens[] = R"(
Canvas:
BlackenManager:
  popupRoot: Popups
  overlayRoot: Overlays
  backgroundObject: Dimmer
  nonBlockedObjects: [{object: Coins, contentTypes: [A]}, {object: Keys, contentTypes: [Notice]}]
children:
  - {name: Dimmer, active: false}
  - name: Panels
    PanelManager: {variations: {Default: {MainMenuPanel: Menu, Strict: Strict, Animated: Animated}}}
    children:
      - {name: Coins}
      - {name: Keys}
      - {name: Menu, active: false, PanelView: {}}
      - {name: Strict, active: false, PanelView: {}}
      - {name: Animated, active: false, AnimatedPanel: {}}
  - name: Popups
    PopupManager:
      variations: {Default: {A: A, B: B, C: C, Slow: Slow}}
      panelBlackListDictionary: {Strict: [A]}
      noDuplicateList: [B]
    children:
      - {name: A, active: false, PlainPopup: {closeButton: Cross}, children: [{name: Cross, Button: {}}]}
      - {name: B, active: false, PlainPopup: {}}
      - {name: C, active: false, PlainPopup: {}}
      - {name: Slow, active: false, SlowPopup: {}}
  - name: Overlays
    OverlayManager: {variations: {Default: {LoadingOverlay: Loading, Notice: Notice}}}
    children:
      - {name: Loading, active: false, OverlayView: {}}
      - {name: Notice, active: false, OverlayView: {}}
)";

class Navigation : public EngineTest {
 public:
  Navigation() {
    Spawn(kScreens);
    popups = Nav::Popup();
    popups->Opening.Add(this, [this](const std::string& type) { shown.push_back(type); });
    popups->AllPopupsClosed.Add(this, [this] { shown.emplace_back("none"); });
  }

  static bool Shows(std::string_view name) { return Scene::FindObject(name)->IsActive(); }
  static std::string ParentOf(std::string_view name) { return Scene::FindObject(name)->Parent()->Name(); }

  void CloseEveryPopup() {
    // The first wait lets a popup open fully; the longer one after each Close covers its closing
    // and the opening of the next. The loop ends when no popup is active, which can leave popups
    // waiting that the current panel does not admit.
    for (Run(0.5); popups->ActiveView(); Run(0.7)) popups->Close();
  }

  Ref<PopupManager> popups;
  std::vector<std::string> shown;
};

TEST_F(Navigation, APanelClosesAtOnceAndItsSuccessorFollowsAStepLater) {
  int closings = 0;
  const auto menu = std::make_shared<PanelParams>("MainMenuPanel");
  menu->CloseCallback = {this, [&](bool) { ++closings; }};
  Nav::Panel()->ChangePanel(menu);
  // Asking for the panel that is already open must not close and reopen it, or the callback would
  // count a second closing below.
  Nav::Panel()->ChangePanel("MainMenuPanel");
  // Open does not replace an active panel; only ChangePanel does.
  EXPECT_FALSE(Nav::Panel()->Open("Strict"));
  EXPECT_TRUE(Shows("Menu"));

  Nav::Panel()->ChangePanel("Strict");
  EXPECT_FALSE(Shows("Menu") || Shows("Strict"));
  Run(0.05);
  EXPECT_TRUE(Shows("Strict"));
  EXPECT_EQ(closings, 1);
  // The closed panel must keep no listener, or listeners would pile up each time it is opened
  // again.
  EXPECT_EQ(Nav::Panel()->PreviousPanelView()->Opened.ListenerCount(), 0);
  EXPECT_THAT([] { Nav::Panel()->GetPanelView("A"); },
              FailsWith("Content type A is not defined as a panel!"));
}

TEST_F(Navigation, StackedPopupsGoBeforeQueuedOnesAndListedDuplicatesAreDropped) {
  popups->Register("A", NavigationType::Queue);
  popups->Register("B", NavigationType::Queue);
  popups->Register("C");
  // B is on noDuplicateList and already waits in the queue, so this one is dropped. The second A
  // below is kept, since A is not listed.
  popups->Register("B");
  popups->Register("A", NavigationType::Queue);
  CloseEveryPopup();
  // C was registered third but is stacked, so it goes ahead of the queue. That also shows that
  // registering opens nothing within the call itself.
  EXPECT_THAT(shown, ElementsAre("C", "A", "B", "A", "none"));
}

TEST_F(Navigation, APopupWaitsForAPanelThatAdmitsIt) {
  Nav::Panel()->Open("Strict");
  popups->Register("B", NavigationType::Queue);
  popups->Register("A", NavigationType::Queue);
  popups->Register(std::make_shared<PopupParams>("C", NavigationType::Stack, /*forceShow=*/true));
  CloseEveryPopup();
  // The list under Strict in panelBlackListDictionary names what may open there: A does, while B,
  // though first in the queue, waits. C gets through because it is forced. No "none" is heard, as
  // B is still pending.
  EXPECT_THAT(shown, ElementsAre("C", "A"));

  Nav::Panel()->ChangePanel("Animated");
  Run(0.1);
  // Being opened is not enough: B still waits for the animations, which end with the event raised
  // below.
  Nav::Panel()->ActiveView()->OnOpened();
  Run(1);
  EXPECT_FALSE(Shows("B"));
  Nav::Panel()->GetDefinition<AnimatedPanel>()->AllAnimationsFinished.Raise(false);
  Run(0.1);
  EXPECT_TRUE(Shows("B"));
}

TEST_F(Navigation, TheCloseButtonWorksOnlyWhileThePopupIsFullyOpen) {
  const Ref<PopupView> popup = popups->Open("A");
  Run(0.2);
  // At 0.2 seconds the popup is still growing, so this click is ignored; the full scale at 0.5
  // seconds shows that the opening ran on.
  popup->CloseButtonClicked();
  EXPECT_FALSE(Shows("Cross"));
  Run(0.3);
  EXPECT_THAT(popup->Object().LocalScale(), IsNear(Vec3(1)));

  popup->CloseButton()->Clicked.Raise();
  // The button disappears at once on a click, before the popup has finished closing, so it cannot
  // be clicked twice.
  EXPECT_FALSE(Shows("Cross"));
  EXPECT_TRUE(Shows("A"));
  Run(0.25);
  EXPECT_FALSE(Shows("A"));
}

TEST_F(Navigation, ARestoredPopupKeepsItsCallbacksAndClosesOnceHoweverOftenItIsAsked) {
  // Nothing can be restored before the popup has been opened once with its parameters.
  EXPECT_FALSE(popups->Restore("A"));
  int closings = 0;
  const auto params = std::make_shared<PopupParams>("A");
  params->CloseCallback = {this, [&](bool) { ++closings; }};
  popups->Open(params);
  // B is not open, so naming it must leave the count alone; the one closing comes from A.
  popups->CloseNow("B");
  popups->CloseNow("A");
  EXPECT_EQ(closings, 1);

  EXPECT_TRUE(popups->Restore("A"));
  Run(0.05);
  popups->Close();
  // Both calls come while the restored popup is still opening, and together they add one closing,
  // from the callback given before the restore.
  popups->Close();
  Run(1);
  EXPECT_EQ(closings, 2);
  // Asks for the button's own state, because under the closed popup IsActive would be false
  // anyway. The interrupted opening must not have switched the button on.
  EXPECT_FALSE(Scene::FindObject("Cross")->IsActiveSelf());
}

TEST_F(Navigation, OnlyTheLastActionPendingOnAnOverlayRuns) {
  ASSERT_TRUE(Nav::Overlay()->Open("Notice"));
  EXPECT_FALSE(Nav::Overlay()->Open("LoadingOverlay"));
  Nav::Overlay()->CloseAndDo([] { FAIL(); });
  // Replaces the action still pending from the line above, whose FAIL would end the test if it
  // ran. The new one runs after Notice has closed, when Open is accepted again.
  Nav::Overlay()->CloseAndDo([] { Nav::Overlay()->Open("LoadingOverlay"); });
  Run(1);
  EXPECT_FALSE(Shows("Notice"));
  EXPECT_TRUE(Shows("Loading"));
}

TEST_F(Navigation, AnAsyncPopupShowsWhenItsContentIsReadyOrGivesUp) {
  popups->Register("Slow");
  Run(1.9);
  EXPECT_TRUE(Shows("Loading") && !Shows("Slow"));
  Run(0.3);
  EXPECT_TRUE(!Shows("Loading") && Shows("Slow"));
  CloseEveryPopup();

  // The limit of one second is shorter than the two that the content needs, so the popup gives up
  // and takes the loading overlay with it.
  popups->Register(std::make_shared<AsyncPopupParams>("Slow", /*waitTimeInSeconds=*/1));
  EXPECT_FALSE(RunUntil([] { return Shows("Slow"); }, 3));
  EXPECT_FALSE(Shows("Loading"));

  popups->GetDefinition<SlowPopup>()->isAllowed = false;
  popups->Register("Slow");
  EXPECT_FALSE(RunUntil([] { return Shows("Slow") || Shows("Loading"); }, 1));
  // Three rounds leave three pairs, although the popup was seen only in the first: Opening is
  // raised also for one that times out or is refused.
  EXPECT_THAT(shown, ElementsAre("Slow", "none", "Slow", "none", "Slow", "none"));
}

TEST_F(Navigation, TheDimmerLiesBehindTheTopmostScreenAndLiftsWhatThatNeeds) {
  const auto places = [] { return std::vector{ParentOf("Dimmer"), ParentOf("Coins"), ParentOf("Keys")}; };
  popups->Register("B");
  popups->Register("A");
  Run(0.5);
  // A lies on top of B, so the dimmer moves to the popups and Coins, which A needs, moves under
  // the dimmer. Keys stays with the panels.
  EXPECT_THAT(places(), ElementsAre("Popups", "Dimmer", "Panels"));
  EXPECT_EQ(Scene::FindObject("Dimmer")->SiblingIndex(), 0);

  Nav::Overlay()->Open("Notice");
  // The overlay takes the dimmer along at once; Coins goes back and Keys is lifted in its place.
  EXPECT_THAT(places(), ElementsAre("Overlays", "Panels", "Dimmer"));
  Nav::Overlay()->Close();
  Run(0.5);
  EXPECT_THAT(places(), ElementsAre("Popups", "Dimmer", "Dimmer"));

  popups->Close();
  // B follows A, and the dimmer must stay visible through the change instead of flickering.
  EXPECT_FALSE(RunUntil([] { return !Shows("Dimmer"); }, 1));
  CloseEveryPopup();
  EXPECT_FALSE(Shows("Dimmer"));
  // An object under the hidden dimmer would count as inactive, so this shows that both have left
  // it.
  EXPECT_TRUE(Shows("Coins") && Shows("Keys"));
}

TEST_F(Navigation, EscapeGoesToTheMenuAndQuitsThereOnADoublePress) {
  Nav::Panel()->Open("Strict");
  for (int press = 0; press < 3; ++press) {
    // Waits long enough that two presses do not count as a double one. The first press leads to
    // the menu and the next two do nothing; the fourth, right after the third, quits.
    Run(1.1);
    Nav::HandleEscapeButton();
  }
  EXPECT_TRUE(Shows("Menu"));
  EXPECT_FALSE(App().IsQuitRequested());
  Nav::HandleEscapeButton();
  EXPECT_TRUE(App().IsQuitRequested());
}

}  // namespace
}  // namespace gc
