#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/application.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"

namespace gc {

/// An application with an empty scene on the simulated clock. The test fails on any engine error that it has
/// not taken. It is `Tracked`, so it can own callbacks: `event.Add(this, [&] { ++calls; })`.
class EngineTest : public testing::Test, public Tracked {
 public:
  EngineTest();
  ~EngineTest() override;

  Application& App() { return *_application; }
  /// Ends the application without a quit, as a kill would, and makes another on the same folders.
  void Relaunch();

  void SetFrameRate(double framesPerSecond) { _frameSeconds = 1 / framesPerSecond; }
  void Tick(int frames = 1);
  void Run(double seconds);
  /// Ticks until `condition` holds; false when it does not within `seconds`.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 10);

  /// Writes a content file, such as "Props/Jar.yaml", that is found before the game's own.
  void WriteContent(const std::filesystem::path& file, std::string_view text) const;
  /// Creates the object that `yaml` describes, as a template file would.
  SceneObject& Spawn(std::string_view yaml);

  /// Removed when the test ends.
  const std::filesystem::path& TempFolder() const { return _folder; }
  std::filesystem::path DataFolder() const { return _folder / "data"; }

  /// The messages of the engine errors since the last call, which then no longer fail the test.
  std::vector<std::string> TakeErrors();
  /// Every line logged so far on a channel.
  std::vector<std::string> Logged(LogChannel channel) const;

 private:
  void StartApplication();

  std::filesystem::path _folder;
  std::unique_ptr<Application> _application;
  double _frameSeconds = 1.0 / 60;
  mutable std::mutex _logMutex;
  std::vector<std::pair<LogChannel, std::string>> _log;
  std::vector<std::string> _errors;
};

/// `EXPECT_THAT(jar.Position(), IsNear(Vec3(0, 1, 0)))`.
testing::Matcher<Vec3> IsNear(Vec3 expected, float tolerance = 1e-3f);
testing::Matcher<Vec2> IsNear(Vec2 expected, float tolerance = 1e-3f);
testing::Matcher<Quat> IsNear(Quat expected, float degrees = 0.1f);

/// `EXPECT_THAT([&] { ... }, FailsWith("has no Collider"))`.
inline auto FailsWith(const std::string& part) {
  return testing::ThrowsMessage<EngineError>(testing::HasSubstr(part));
}

}  // namespace gc

namespace glm {

void PrintTo(const vec2& value, std::ostream* out);
void PrintTo(const vec3& value, std::ostream* out);
void PrintTo(const quat& value, std::ostream* out);

}  // namespace glm
