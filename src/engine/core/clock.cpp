/*
 * Keeps scaled and real time in one shared state. BeginFrame advances both and adds the scaled
 * part to unstepped, from which NextPhysicsStep then takes fixed steps until less than one is
 * left. Stopwatch measures with real time, so the time scale does not affect it.
 */
#include "engine/core/clock.h"

#include <algorithm>
#include <optional>

#include "engine/core/global.h"

namespace gc {
namespace {

/// Keeps a step that is due exactly now from slipping to the next frame by rounding.
constexpr double kSlack = 1e-6;

struct ClockState {
  double time = 0;
  double realTime = 0;
  double unstepped = 0;  ///< Scaled time that physics has not covered yet.
  float delta = 0;
  float realDelta = 0;
  float timeScale = 1;
  std::int64_t frameCount = 0;
  bool inPhysicsStep = false;
  int targetFrameRate = 60;
  bool verticalSync = true;
  std::optional<UtcTime> simulatedLaunch;
};

Global<ClockState> state;

}  // namespace

namespace Clock {

float Delta() { return state->inPhysicsStep ? kPhysicsStep : state->delta; }
float RealDelta() { return state->realDelta; }
double Time() { return state->time; }
double RealTime() { return state->realTime; }
std::int64_t FrameCount() { return state->frameCount; }

UtcTime UtcNow() {
  using std::chrono::microseconds;
  const auto& simulatedLaunch = state->simulatedLaunch;
  if (!simulatedLaunch) return std::chrono::time_point_cast<microseconds>(std::chrono::system_clock::now());
  // Real time counts from launch, not from the call of SimulateDate, and the time scale has no
  // effect on the date.
  return *simulatedLaunch + std::chrono::round<microseconds>(std::chrono::duration<double>(RealTime()));
}

float PhysicsStepFraction() {
  // The slack in NextPhysicsStep can leave unstepped a hair below zero, hence the clamp.
  return std::clamp(static_cast<float>(state->unstepped / kPhysicsStep), 0.0f, 1.0f);
}

float TimeScale() { return state->timeScale; }
// A negative scale or NaN becomes 0.
void SetTimeScale(float scale) { state->timeScale = scale > 0 ? scale : 0; }

int TargetFrameRate() { return state->targetFrameRate; }
void SetTargetFrameRate(int framesPerSecond) { state->targetFrameRate = framesPerSecond; }
bool VerticalSync() { return state->verticalSync; }
void SetVerticalSync(bool on) { state->verticalSync = on; }

void Driver::SimulateDate(UtcTime launch) { state->simulatedLaunch = launch; }

void Driver::BeginFrame(double realSeconds) {
  // The cap comes before the scale: a frame of 0.5 s at scale 2 adds 0.2 s of scaled time, ten
  // physics steps' worth, but 0.5 s of real time.
  const double scaled = std::min<double>(realSeconds, kLongestFrame) * state->timeScale;
  ++state->frameCount;
  state->realDelta = static_cast<float>(realSeconds);
  state->realTime += realSeconds;
  state->delta = static_cast<float>(scaled);
  state->time += scaled;
  state->unstepped += scaled;
}

void Driver::PassWhilePaused(double realSeconds) { state->realTime += realSeconds; }

bool Driver::NextPhysicsStep() {
  // Call this until it returns false, or Delta goes on giving the physics step. With 0.05 s
  // unstepped it returns true twice, then false, and 0.01 s is carried into the next frame.
  state->inPhysicsStep = state->unstepped + kSlack >= kPhysicsStep;
  if (state->inPhysicsStep) state->unstepped -= kPhysicsStep;
  return state->inPhysicsStep;
}

}  // namespace Clock

void Stopwatch::Start() {
  // A second Start would move _startedAt and lose the time since the first.
  if (_isRunning) return;
  _isRunning = true;
  _startedAt = Clock::RealTime();
}

void Stopwatch::Stop() {
  // Seconds must be read while _isRunning is still true, or the current run would not be counted.
  _banked = Seconds();
  _isRunning = false;
}

double Stopwatch::Seconds() const { return _banked + (_isRunning ? Clock::RealTime() - _startedAt : 0); }

}  // namespace gc
