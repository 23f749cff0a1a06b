/*
 * Starts and ends the process-wide state of a run and drives its frames. `Tick` moves the clock
 * and then goes through hooks, phases and routines in a fixed order, which is what other systems
 * rely on to see each other's results within the frame.
 */
#include "engine/application.h"

#include <random>

#include "engine/core/dispatcher.h"
#include "engine/core/frame.h"
#include "engine/core/random.h"
#include "engine/routine/scheduler.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_graph.h"

namespace gc {
namespace {

constexpr UtcTime kSimulatedLaunch = std::chrono::sys_days(std::chrono::year(2024) / 4 / 20);

// Not owned: set by the constructor and cleared by the destructor.
Application* current = nullptr;

void RunPhase(FramePhase phase) { Frame::On(phase).Raise(); }

}  // namespace

Application::Application(ApplicationOptions options) : _options(std::move(options)) {
  // Checked before anything is touched, so a refused second application leaves the running one as
  // it was.
  if (current) Fail("an application is already running");

  ProcessState::DiscardAll();
  current = this;
  if (!_options.contentRoots.empty()) Content::SetRoots(_options.contentRoots);
  Random::Seed(_options.seed ? *_options.seed : std::random_device()());
  if (_options.seed) Clock::Driver::SimulateDate(kSimulatedLaunch);
}

Application::~Application() {
  // The scene goes first, while `Current` still works for components that are being destroyed.
  SceneGraph::Instance().Clear();
  Scheduler::Instance().Clear();
  ProcessState::DiscardAll();
  Dispatcher::Clear();
  current = nullptr;
}

Application& Application::Current() {
  if (!current) Fail("no application is running");
  return *current;
}

bool Application::IsRunning() { return current != nullptr; }

void Application::Launch(std::string_view scenePath) {
  BeforeFirstScene.Raise();
  Scene::Load(scenePath);
  AfterFirstScene.Raise();
}

void Application::Tick(double realSeconds) {
  if (_isPaused) {
    Clock::Driver::PassWhilePaused(realSeconds);
    return;
  }

  SceneGraph& scene = SceneGraph::Instance();
  Scheduler& routines = Scheduler::Instance();
  Clock::Driver::BeginFrame(realSeconds);
  RunPhase(FramePhase::Input);
  scene.RunStartHooks();

  // Runs as often as the clock has steps due, which may be several times in a frame or not at all.
  while (Clock::Driver::NextPhysicsStep()) {
    scene.RunPhysicsStepHooks();
    RunPhase(FramePhase::StepTweens);
    RunPhase(FramePhase::Simulation);
    routines.RunAfterPhysicsStep();
  }

  RunPhase(FramePhase::PointerEvents);
  Dispatcher::Drain();
  RunPhase(FramePhase::Requests);

  scene.RunUpdateHooks();
  routines.RunFrame();
  RunPhase(FramePhase::Tweens);
  RunPhase(FramePhase::Animation);
  // After the animation phase, so these hooks see the posed figures, and before the cameras, which
  // see what the hooks moved.
  scene.RunLateUpdateHooks();
  RunPhase(FramePhase::Cameras);
  RunPhase(FramePhase::Effects);

  RunPhase(FramePhase::BeforeDrawing);
  RunPhase(FramePhase::Drawing);
  RunPhase(FramePhase::AfterDrawing);
  routines.RunEndOfFrame();
  scene.EndFrame();
  RunPhase(FramePhase::End);
}

void Application::SetPaused(bool paused) {
  // The flag changes before the hooks run, so they read the new state, and a nested call with the
  // same value does nothing.
  if (std::exchange(_isPaused, paused) == paused) return;
  SceneGraph::Instance().RunPauseHooks(paused);
  PauseChanged.Raise(paused);
}

void Application::SetFocused(bool focused) {
  if (std::exchange(_isFocused, focused) == focused) return;
  SceneGraph::Instance().RunFocusHooks(focused);
  FocusChanged.Raise(focused);
}

void Application::Quit() {
  if (std::exchange(_hasQuit, true)) return;
  // Has no effect when already paused, so the pause hooks are not run twice.
  SetPaused(true);
  SceneGraph::Instance().RunQuitHooks();
  Quitting.Raise();
}

}  // namespace gc
