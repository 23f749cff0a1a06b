/*
 * Builds and tears down the application that a test drives, and supplies matchers and printers for
 * vectors and rotations. Each test gets its own temporary folder, which a relaunch keeps, so saved
 * data carries over. Run and RunUntil advance the application through Tick, in steps of one frame.
 * Log lines of every channel are kept, and those on the exception channel also fail the test at
 * its end unless taken.
 */
#include "support/engine_test.h"

#include <cstdlib>
#include <fstream>

namespace gc {
namespace {

std::filesystem::path MakeTempFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "green-counter-test-XXXXXX";
  if (!mkdtemp(pattern.data())) Fail("cannot make {}", pattern);
  return pattern;
}

MATCHER_P2(IsWithinDistance, expected, tolerance, "") { return Distance(arg, expected) <= tolerance; }
MATCHER_P2(IsWithinDegrees, expected, degrees, "") { return Angle(arg, expected) <= degrees; }

}  // namespace

EngineTest::EngineTest() : _folder(MakeTempFolder()) {
  std::filesystem::create_directories(DataFolder());
  // Installed before the application starts, so that errors during its start-up are caught too.
  // The lock lets lines arrive from other threads.
  Log::SetSink([this](LogChannel channel, std::string_view line) {
    const std::lock_guard lock(_logMutex);
    _log.emplace_back(channel, line);
    if (channel == LogChannel::Exception) _errors.emplace_back(line);
  });
  StartApplication();
}

EngineTest::~EngineTest() {
  EndLife();
  // The application goes first, so errors from its teardown still reach the sink. The sink goes
  // next, because it captures this fixture.
  _application.reset();
  Log::SetSink({});
  EXPECT_THAT(_errors, testing::IsEmpty()) << "engine errors";
  std::error_code ignored;
  std::filesystem::remove_all(_folder, ignored);
}

void EngineTest::StartApplication() {
  _application = std::make_unique<Application>(ApplicationOptions{
      .contentRoots = {_folder / "content", Content::DefaultRoot()}, .dataFolder = DataFolder(), .seed = 1});
}

void EngineTest::Relaunch() {
  // Without this reset, the assignment in StartApplication would build the new application while
  // the old one still exists.
  _application.reset();
  StartApplication();
}

void EngineTest::Tick(int frames) {
  for (int i = 0; i < frames; ++i) _application->Tick(_frameSeconds);
}

// Rounds to whole frames: 0.4 seconds at 60 frames per second is 24 ticks.
void EngineTest::Run(double seconds) { Tick(static_cast<int>(std::lround(seconds / _frameSeconds))); }

bool EngineTest::RunUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is tested before the time limit, so one that already holds costs no frame, and
  // one met by the last frame still counts.
  for (double waited = 0; !condition(); waited += _frameSeconds) {
    if (waited >= seconds) return false;
    Tick();
  }
  return true;
}

void EngineTest::WriteContent(const std::filesystem::path& file, std::string_view text) const {
  const std::filesystem::path path = _folder / "content" / file;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

SceneObject& EngineTest::Spawn(std::string_view yaml) {
  return *Instantiate(*TemplateTree::FromNode(Node::ParseYaml(yaml, "fixture"))->root);
}

std::vector<std::string> EngineTest::TakeErrors() {
  const std::lock_guard lock(_logMutex);
  return std::exchange(_errors, {});
}

std::vector<std::string> EngineTest::Logged(LogChannel channel) const {
  const std::lock_guard lock(_logMutex);
  std::vector<std::string> lines;
  for (const auto& [loggedOn, line] : _log) {
    if (loggedOn == channel) lines.push_back(line);
  }
  return lines;
}

testing::Matcher<Vec3> IsNear(Vec3 expected, float tolerance) {
  return IsWithinDistance(expected, tolerance);
}
testing::Matcher<Vec2> IsNear(Vec2 expected, float tolerance) {
  return IsWithinDistance(expected, tolerance);
}
testing::Matcher<Quat> IsNear(Quat expected, float degrees) { return IsWithinDegrees(expected, degrees); }

}  // namespace gc

namespace glm {

// These overloads live in glm because GoogleTest finds PrintTo through the namespace of the
// argument.
void PrintTo(const vec2& value, std::ostream* out) { *out << fmt::format("({}, {})", value.x, value.y); }
void PrintTo(const vec3& value, std::ostream* out) {
  *out << fmt::format("({}, {}, {})", value.x, value.y, value.z);
}
void PrintTo(const quat& value, std::ostream* out) { PrintTo(gc::ToEuler(value), out); }

}  // namespace glm
