#pragma once

#include <chrono>
#include <cstdint>

namespace gc {

using UtcTime = std::chrono::sys_time<std::chrono::microseconds>;

/// The one source of time. Times are in seconds and stand still within a frame.
namespace Clock {

constexpr float kPhysicsStep = 0.02f;
/// However long a frame took, scaled time advances by no more than this (times the time scale).
constexpr float kLongestFrame = 0.1f;

/// Scaled time since the last frame; `kPhysicsStep` during a physics step.
float Delta();
/// Real time since the last frame.
float RealDelta();
/// Scaled time since launch.
double Time();
/// Real time since launch. It never goes back, and it runs on while the application is paused.
double RealTime();
UtcTime UtcNow();
std::int64_t FrameCount();

/// How far scaled time has run past the last physics step, in steps: [0, 1).
float PhysicsStepFraction();

float TimeScale();
void SetTimeScale(float scale);

/// Frames a second that the window aims for; 0 or less is no limit.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);
bool VerticalSync();
void SetVerticalSync(bool on);

/// For `Application`, which drives the clock.
namespace Driver {

/// From now on the date is `launch` plus real time, instead of the machine's.
void SimulateDate(UtcTime launch);
void BeginFrame(double realSeconds);
void PassWhilePaused(double realSeconds);
/// Enters the next physics step that is due, or leaves the last one and returns false.
bool NextPhysicsStep();

}  // namespace Driver
}  // namespace Clock

/// Adds up real time while it runs.
class Stopwatch {
 public:
  void Start();
  void Stop();
  /// Stops, and forgets the time so far.
  void Reset() { *this = {}; }

  bool IsRunning() const { return _isRunning; }
  double Seconds() const;

 private:
  double _banked = 0;
  double _startedAt = 0;
  bool _isRunning = false;
};

}  // namespace gc
