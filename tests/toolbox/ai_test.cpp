/*
 * Drives an AIBrain through states written in YAML and checks which behaviour is current, and
 * when. DeedState writes its entries and exits into the Wolf's story, as "Hunt 5" and "exit", and
 * the tests compare that story as a whole. Deed::made counts constructions across the whole
 * process, so a test that reads it sets it to zero first.
 */
#include "support/engine_test.h"
#include "toolbox/ai/ai_brain.h"
#include "toolbox/ai/ai_controller.h"
#include "toolbox/ai/ai_extensions.h"
#include "toolbox/ai/ai_values.h"

namespace gc::JXToolbox::Packages::AI {
namespace {

using testing::ElementsAre;

struct Wolf : Player {
  std::vector<std::string> story;
};

struct DeedModel;

struct Deed : AIBehaviour<DeedModel> {
  explicit Deed(DeedModel& model) : AIBehaviour(model) { ++made; }
  static inline int made = 0;
};

struct DeedModel : AIBehaviourModel {
  std::unique_ptr<IAIBehaviour> GetInstance() override { return std::make_unique<Deed>(*this); }
};

struct DeedState : AIStateBehaviour<Deed, Wolf> {
  void Enter(IAIBehaviour& behaviour) override {
    AIStateBehaviour::Enter(behaviour);
    Agent()->story.push_back(fmt::format("{} {}", Behaviour()->BehaviourType(), Behaviour()->Priority()));
  }
  void Exit() override {
    if (Agent()) Agent()->story.push_back("exit");
  }
  void RunBehaviour() override {
    // A break lets even a lower priority follow: with this key, Idle at 0 takes over from Hunt at
    // 5 after one second.
    if (Behaviour()->Data().RemoteKey == "breaks" && PassedTime() >= 1) OnBehaviourBreakEvent();
  }
};

struct DeedStateModel : AIStateModel {
  std::unique_ptr<IAiState> GetState() override { return std::make_unique<DeedState>(); }
};

GC_AI_ASSET(DeedModel);
GC_AI_ASSET(DeedStateModel);

class AITest : public EngineTest {
 protected:
  static std::string Model(std::string_view type, std::string_view more = "") {
    // An empty `more` leaves a trailing comma, which YAML allows in a flow mapping.
    return fmt::format("{{DeedModel: {{behaviourType: {}, {}}}}}", type, more);
  }
  static std::string Logic(std::string_view type, int priority, std::string_view conditions = "{True: }") {
    // Ends in a comma, so that several results can be joined with + inside the list of logics.
    return fmt::format("{{aiStateType: {}, priority: {}, behaviourVariants: [{}], conditions: [{}]}},", type,
                       priority, Model(type), conditions);
  }
  static Asset<AIBehaviourModel> Load(const std::string& yaml) {
    return Asset<AIBehaviourModel>::FromNode(Node::ParseYaml(yaml, "model"));
  }

  /// A wolf that starts to hunt at priority 5, and never leaves its other states.
  void Start(std::string_view hunt, const std::string& logics) {
    // The brain is spawned disabled because the Wolf is added afterwards, and it has to be
    // initialised with that wolf before it is enabled.
    SceneObject& object = Spawn(fmt::format(R"(
      AIBrain:
        enabled: false
        initialState: Hunt
        stateData:
          Hunt: {{DeedStateModel: {{defaultState: {}, logics: [{}]}}}}
          Idle: {{DeedStateModel: }}
          Flee: {{DeedStateModel: }})",
                                            Model("Hunt", fmt::format("priority: 5, {}", hunt)), logics));
    _wolf = object.Add<Wolf>();
    _brain = object.Get<AIBrain>();
    _brain->Initialize(_wolf);
    _brain->Enable();
  }

  Ref<Wolf> _wolf;
  Ref<AIBrain> _brain;
};

TEST_F(AITest, PrioritiesLocksAndConditionsDecideWhatTakesOverAndWhen) {
  // Left without its closing brace, so that a case can add further lock fields.
  const std::string lock = "lock: {useTimeLock: true, lockDuration: 3";
  // A logic takes over if its conditions hold and its priority is at least that of the current
  // behaviour, and the first in the list that fits wins: Idle at 5 goes before Flee at 9. A lock
  // of 3 seconds holds back even Flee at 9 until it ends. With lockExceptionLogics, Idle: 2 lets
  // Idle in after 2 seconds in spite of its priority of 0, while an unlisted Flee at 5 isn't held
  // and enters at 0.
  const struct {
    std::string hunt;
    std::string logics;
    std::string next;
    double seconds;
  } cases[] = {
      {"", Logic("Idle", 5) + Logic("Flee", 9), "Idle", 0},
      {"", Logic("Idle", 4) + Logic("Flee", 9), "Flee", 0},
      {"", Logic("Idle", 9, "{True: }, {Dice: {rate: 0}}") + Logic("Flee", 5, ""), "Flee", 0},
      {"", Logic("Idle", 4), "Hunt", 5},
      {"remoteKey: breaks", Logic("Idle", 0), "Idle", 1},
      {lock + "}", Logic("Flee", 9), "Flee", 3},
      {lock + "}", Logic("Idle", 0), "Hunt", 5},
      {lock + ", ignorePriorityOnLockTimeEnd: true}", Logic("Idle", 0), "Idle", 3},
      {lock + ", lockExceptionLogics: {Idle: 2}}", Logic("Idle", 0) + Logic("Flee", 4), "Idle", 2},
      {lock + ", lockExceptionLogics: {Idle: 2}}", Logic("Idle", 9) + Logic("Flee", 5), "Flee", 0},
  };
  for (const auto& [hunt, logics, next, seconds] : cases) {
    SCOPED_TRACE(hunt + " " + logics);
    Relaunch();
    Start(hunt, logics);
    // In two cases Hunt is meant to stay, so running into the limit of 5 seconds is a valid
    // result.
    std::ignore = RunUntil([&] { return _brain->CurrentBehaviour()->BehaviourType() != "Hunt"; }, 5);
    EXPECT_EQ(_brain->CurrentBehaviour()->BehaviourType(), next);
    // Holds because Relaunch sets the clock back to zero for each case.
    EXPECT_NEAR(Clock::Time(), seconds, 0.05);
  }
}

TEST_F(AITest, TheOverrideTypeRulesOverABehaviourOfTheSameType) {
  Start("", "");
  // Against Hunt at 5, the first two are refused, one because of its type and the other because 4
  // is below 5. An equal 5 passes PriorityCheck, and Override lets even 1 through.
  for (const char* model :
       {"priority: 9, overrideType: DoNotOverride", "priority: 4, overrideType: PriorityCheck",
        "priority: 5, overrideType: PriorityCheck", "priority: 1, overrideType: Override"}) {
    _brain->SetBehaviour(*Load(Model("Hunt", model)));
  }
  EXPECT_THAT(_wolf->story, ElementsAre("Hunt 5", "exit", "Hunt 5", "exit", "Hunt 1"));
  EXPECT_THAT([&] { _brain->SetBehaviour("Sing"); }, FailsWith("no state 'Sing'"));
}

TEST_F(AITest, ABrainStartsAfreshAfterItWasDisabled) {
  Start("lock: {useTimeLock: true, lockDuration: 1}", Logic("Flee", 9));
  std::vector<bool> changes;
  // Added after Start, so the first enabling is not among the changes.
  _brain->EnableStatusChanged.Add(this, [&](bool isEnabled) { changes.push_back(isEnabled); });

  Run(0.8);
  _brain->Disable();
  Run(2);
  EXPECT_FALSE(_brain->CurrentBehaviour());
  _brain->Enable();
  // The two runs of 0.8 seconds add up to more than the lock of 1 second, so Flee would enter here
  // if the lock had kept its time.
  Run(0.8);
  EXPECT_THAT(_wolf->story, ElementsAre("Hunt 5", "exit", "Hunt 5"));

  _brain->Object().DestroyNow();
  EXPECT_THAT(changes, ElementsAre(false, true, false));
}

TEST_F(AITest, BehavioursThatAreNotUsedGoBackToTheirPool) {
  // Flee can't pass its dice, and Hunt at 9 does not replace the Hunt that runs. Once two ticks
  // have filled the pools, a whole second of turning both down must construct nothing.
  Start("", Logic("Flee", 9, "{Dice: {rate: 0}}") + Logic("Hunt", 9));
  Tick(2);
  Deed::made = 0;
  Run(1);
  EXPECT_EQ(Deed::made, 0);
  EXPECT_THAT(_wolf->story, ElementsAre("Hunt 5"));
}

TEST_F(AITest, OnlyTheFirstModelFillsItsPoolAndVariantsKeepTheirOwnInstances) {
  Deed::made = 0;
  const auto weak = Load(Model("Hunt", "priority: 1"));
  const auto strong = Load(Model("Hunt", "priority: 7"));
  EXPECT_EQ(Deed::made, 2);

  IAIBehaviour& first = strong->GetBehaviour();
  EXPECT_EQ(first.Priority(), 7);
  first.Recycle();
  // A second Recycle must not pool the instance twice, or both of the calls below would return it.
  first.Recycle();
  EXPECT_EQ(&strong->GetBehaviour(), &first);
  EXPECT_NE(&strong->GetBehaviour(), &first);
  EXPECT_THAT([] { Load("Nothing:"); }, FailsWith("unknown kind"));
}

TEST_F(AITest, DistanceIsMeasuredAlongTheWayRound) {
  // The floor reaches from -5 to 5 and the wall fills z from -5 to 2, so the way leads through the
  // gap beyond z = 2. The ends lie 4 apart but about 12.5 along that way, which is why a limit of
  // 10 fails and 14 passes.
  Spawn(R"(
    AIController: {passableMask: 1}
    NavMeshSurface:
    BoxCollider: [{size: [10, 1, 10], center: [0, -0.5, 0]}, {size: [0.5, 2, 7], center: [0, 1, -1.5]}])");
  const int mask = AIController::Instance()->PassableMask;

  NavMeshPath path;
  EXPECT_FALSE(AIExtensions::InDistance({-2, 0, -3}, {2, 0, -3}, path, mask, 10));
  // The path is filled in even when the answer was no.
  EXPECT_NEAR(AIExtensions::Length(path), 12.5f, 0.7f);
  EXPECT_TRUE(AIExtensions::InDistance({-2, 0, -3}, {2, 0, -3}, path, mask, 14));
  EXPECT_FALSE(AIExtensions::InDistance({-2, 0, -3}, {2, 0, -3}, path, ~mask, 14));
  // With no passable area there is no way, and the path of the earlier call is emptied.
  EXPECT_EQ(AIExtensions::Length(path), 0);
}

TEST_F(AITest, ValuesAreChosenOnceAndLookedUpByThreshold) {
  // The first value counts as the current one: Increase goes on to 2, Decrease wraps round to 3,
  // and RandomExceptCurrent has just 2 to choose from, or keeps 1 when it stands alone. The second
  // Get must repeat the first.
  const std::pair<const char*, float> cases[] = {
      {"{values: [1, 2, 3], type: None}", 1},          {"{values: [1, 2, 3], type: Increase}", 2},
      {"{values: [1, 2, 3], type: Decrease}", 3},      {"{values: [1, 2], type: RandomExceptCurrent}", 2},
      {"{values: [1], type: RandomExceptCurrent}", 1},
  };
  for (const auto& [yaml, value] : cases) {
    auto randomer = ReadAs<FloatValueRandomer>(Node::ParseYaml(yaml, "values"));
    EXPECT_EQ(randomer.Get(), value) << yaml;
    EXPECT_EQ(randomer.Get(), value) << yaml;
  }

  // Picks the lowest threshold that is not below the argument: 2.5 gets the 30 of key 3, while 6
  // lies beyond the last key and gets 0.
  const ValueByActiveCountDictionary table{{{1, 10}, {3, 30}, {5, 50}}};
  EXPECT_EQ(table.GetValue(2.5f), 30);
  EXPECT_EQ(table.GetValue(5), 50);
  EXPECT_EQ(table.GetValue(6), 0);
}

}  // namespace
}  // namespace gc::JXToolbox::Packages::AI
