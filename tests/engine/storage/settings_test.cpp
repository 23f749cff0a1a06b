/*
 * Saves settings, restarts the game and checks what came back from the disk. Relaunch drops
 * whatever was not yet saved, so it plays the part of a kill. Tests of damaged files write
 * settings.json by hand, while the last ones open a SettingsStore directly on the same data
 * folder. Such a store is refused while the folder is in use, so those tests depend on who holds
 * it.
 */
#include "engine/storage/settings.h"

#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "engine/storage/settings_store.h"
#include "support/engine_test.h"

namespace gc {
namespace {

using testing::Contains;
using testing::HasSubstr;

class SettingsTest : public EngineTest {
 protected:
  std::filesystem::path File() const { return DataFolder() / "settings.json"; }

  // Nothing may read a setting between the relaunch and the write, as the text must be in place
  // when the settings are first loaded. The temporary stream closes the file at the end of its
  // statement.
  void RelaunchOn(std::string_view text) {
    Relaunch();
    std::ofstream(File()) << text;
  }
};

TEST_F(SettingsTest, AFlushAPauseAndAQuitSaveButAKillDoesNot) {
  Settings::SetFloat("Volume", 2);
  Settings::SetString("Name", "\"Zoë\"\n");
  Settings::SetInt("Level", 1);
  Settings::Flush();
  Settings::SetInt("Level", 2);
  Relaunch();
  EXPECT_EQ(Settings::GetFloat("Volume"), 2);
  EXPECT_EQ(Settings::GetString("Name"), "\"Zoë\"\n");
  EXPECT_EQ(Settings::GetInt("Level"), 1);

  Settings::DeleteKey("Name");
  App().SetPaused(true);
  Relaunch();
  EXPECT_FALSE(Settings::HasKey("Name"));

  // The pause comes before the deletion, so its save cannot cover it and the quit has to.
  App().SetPaused(true);
  Settings::DeleteAll();
  App().Quit();
  Relaunch();
  EXPECT_FALSE(Settings::HasKey("Level"));
}

TEST_F(SettingsTest, AnOverrideIsNeverSaved) {
  Settings::SetInt("Level", 1);
  Settings::OverrideInt("Level", 9);
  Settings::Flush();
  EXPECT_EQ(Settings::GetInt("Level"), 9);
  Relaunch();
  EXPECT_EQ(Settings::GetInt("Level"), 1);
}

TEST_F(SettingsTest, AValueOfTheWrongTypeReadsAsTheDefault) {
  // Cut to 32 bits, 4294967297 would read as 1 and 18446744073709551615 as -1. The default of 42
  // tells a refusal from both.
  RelaunchOn(R"({"a": "7", "b": 1.5, "c": [1], "d": null, "e": true, "f": 4294967297,
                 "g": 18446744073709551615, "good": 3})");
  for (const char* key : {"a", "b", "c", "d", "e", "f", "g"}) EXPECT_EQ(Settings::GetInt(key, 42), 42) << key;
  EXPECT_EQ(Settings::GetString("good", "default"), "default");
  EXPECT_EQ(Settings::GetInt("good"), 3);
}

TEST_F(SettingsTest, ADamagedFileIsSetAsideAndTheLastGoodCopyUsed) {
  Settings::SetInt("Money", 500);
  Settings::Flush();

  const std::vector<std::string> damages = {R"({"Money": 5)", "", "[1]", std::string(100'000, '[')};
  for (const std::string& damage : damages) {
    RelaunchOn(damage);
    EXPECT_EQ(Settings::GetInt("Money"), 500);
  }
  // The copies are numbered from 1, so damages[0] lies in the one ending in 1.
  for (std::size_t i = 0; i < damages.size(); ++i) {
    EXPECT_EQ(Content::ReadText(fmt::format("{}.damaged-{}", File().string(), i + 1)), damages[i]);
  }
}

TEST_F(SettingsTest, AFailedWriteKeepsTheOldFileAndIsTriedAgain) {
  Settings::SetInt("Money", 1);
  Settings::Flush();
  const std::string before = Content::ReadText(File());

  // A limit on the size of files stands in for a full disk.
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // Four bytes are too few for the settings. The hard limit stays as it was, since an ordinary
  // process could not raise it again.
  const rlimit full{4, usual.rlim_max};
  // By default this signal ends the process. Ignored, it lets the write fail with an error
  // instead.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  Settings::SetInt("Money", 2);
  Settings::Flush();
  setrlimit(RLIMIT_FSIZE, &usual);
  EXPECT_EQ(Content::ReadText(File()), before);
  EXPECT_THAT(Logged(LogChannel::Error), Contains(HasSubstr("Could not save")));

  // Nothing was set since the failure, so the value 2 must still count as unsaved.
  Settings::Flush();
  Relaunch();
  EXPECT_EQ(Settings::GetInt("Money"), 2);
}

TEST_F(SettingsTest, AKillDuringAFlushLeavesAWholeFile) {
  bool hasFiller = false;
  for (int round = 0; round < 10; ++round) {
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      SettingsStore store(DataFolder());
      for (int i = 0; i < 10'000; ++i) {
        // The length grows with each pass, so every flush has a changed value to write.
        store.Set("filler", std::string(200'000 + i, 'x'));
        store.Flush();
      }
      // Leaves without running the exit handlers and static destructors that the child copied from
      // the test process.
      _exit(0);
    }
    // Waits of 10 to 37 ms let the kills fall at different points of a write.
    std::this_thread::sleep_for(std::chrono::milliseconds(10 + 3 * round));
    kill(writer, SIGKILL);
    // The writer has to be gone before the next store opens the folder.
    waitpid(writer, nullptr, 0);
    const SettingsStore survivor(DataFolder());
    hasFiller = survivor.Find("filler") != nullptr;
  }
  // Some flush got through, so that the later kills came while a whole file stood to be replaced.
  EXPECT_TRUE(hasFiller);
  EXPECT_FALSE(exists(DataFolder() / "settings.json.damaged-1"));
}

TEST_F(SettingsTest, AFolderThatIsInUseOrIsNoneIsRefused) {
  Settings::SetInt("Level", 1);
  Settings::Flush();
  EXPECT_THAT([&] { SettingsStore second(DataFolder()); }, FailsWith("Another game is using"));
  EXPECT_THAT([&] { SettingsStore misplaced(File()); }, FailsWith("Cannot read the data folder"));
}

}  // namespace
}  // namespace gc
