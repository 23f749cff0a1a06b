/*
 * Checks what the command line and the YAML configuration turn into, and that a mistake in either
 * is reported by a message naming the culprit. Load and Parse take the input as text, so that a
 * case is a single line. The environment takes part too, since a variable can replace the secret
 * key from the file.
 */
#include <fstream>

#include "app/launch.h"
#include "app/options.h"
#include "support/engine_test.h"

namespace gc {
namespace {

class StartupTest : public EngineTest {
 protected:
  // A variable from the surrounding shell, or left by an earlier test, would override the key in
  // the file and hide the case where none is given.
  StartupTest() { unsetenv("GREEN_COUNTER_SECRET_KEY"); }

  // Overwrites the same file at each call, so one test can load many texts.
  Configuration Load(const std::string& text) {
    std::ofstream(TempFolder() / "game.yaml") << text;
    return Configuration::Load(TempFolder() / "game.yaml");
  }

  // Puts the program name and a data folder first, so callers pass only the arguments they are
  // about.
  static Options Parse(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), {"green-counter", "--data-dir", "saves"});
    return Options::Parse(static_cast<int>(arguments.size()), arguments.data()).value();
  }
};

TEST_F(StartupTest, ReadsItsOptionsAndNamesABadOne) {
  const Options options = Parse({"--window", "400x900", "--level", "7", "--debug"});
  EXPECT_EQ(options.windowSize, IVec2(400, 900));
  EXPECT_EQ(options.dataFolder, "saves");
  EXPECT_EQ(options.level, 7);
  EXPECT_TRUE(options.isDebugging);

  // One number, an empty side, zero, a negative, a third part, and a width beyond 32 bits.
  for (const char* size : {"540", "540x", "x", "0x0", "-540x1080", "540x1080x3", "99999999999x500"}) {
    EXPECT_THAT([&] { Parse({"--window", size}); }, FailsWith("--window")) << size;
  }
  EXPECT_THAT([] { Parse({"--level", "one"}); }, FailsWith("--level"));
  EXPECT_THAT([] { Parse({"--cheat"}); }, FailsWith("--cheat"));
  EXPECT_THAT([&] { LaunchGame(App(), {.level = 99}); }, FailsWith("no level 99"));
}

TEST_F(StartupTest, ReadsAConfiguration) {
  EXPECT_FALSE(Load("").tracker);

  // The file has to exist, as a missing one is refused; its relative path is resolved against the
  // folder of game.yaml.
  std::ofstream(TempFolder() / "ca.pem") << "";
  // The key must stay text: read as a number, 007 would lose its zeros. The slash that ends the
  // url is dropped.
  const std::string text =
      "tracker: {url: 'https://localhost:8443/tracker/', game_id: 7, secret_key: 007, ca_file: ca.pem}\n"
      "ping_address: '::1'";
  const Configuration configuration = Load(text);
  EXPECT_EQ(configuration.tracker->url, "https://localhost:8443/tracker");
  EXPECT_EQ(configuration.tracker->secretKey, "007");
  EXPECT_EQ(configuration.tracker->caFile, TempFolder() / "ca.pem");
  EXPECT_EQ(configuration.pingAddress, "::1");

  setenv("GREEN_COUNTER_SECRET_KEY", "from outside", 1);
  EXPECT_EQ(Load(text).tracker->secretKey, "from outside");
}

TEST_F(StartupTest, SaysWhatIsWrongWithAConfiguration) {
  const std::pair<const char*, const char*> cases[] = {
      {"tracker: {url: 'http://localhost/tracker', game_id: 7, secret_key: k}", "https://"},
      {"tracker: {url: 'https://', game_id: 7, secret_key: k}", "https://"},
      {"tracker: {url: 'https://localhost', game_id: seven, secret_key: k}", "game_id"},
      {"tracker: {url: 'https://localhost', game_id: 7}", "GREEN_COUNTER_SECRET_KEY"},
      {"tracker: {url: 'https://localhost', game_id: 7, secret_key: k, ca_file: gone.pem}", "gone.pem"},
      {"ping_address: localhost", "IP address"},
      {"\n\ntraker: {}", "game.yaml:3"},
      {"tracker: [", "game.yaml"},
  };
  for (const auto& [text, message] : cases) EXPECT_THAT([&] { Load(text); }, FailsWith(message)) << text;
  EXPECT_THAT([&] { Configuration::Load(TempFolder()); }, FailsWith("Cannot read"));
}

}  // namespace
}  // namespace gc
