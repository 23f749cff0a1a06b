/*
 * Checks that the desktop device keeps one id per data folder and names the language of a locale.
 */
#include "platform/desktop/desktop_device.h"

#include <fstream>

#include "support/engine_test.h"

namespace gc {
namespace {

using Desktop = EngineTest;

TEST_F(Desktop, EachInstallationKeepsAnIdOfItsOwn) {
  const auto idIn = [&](const char* folder) {
    return DesktopDevice(TempFolder() / folder, "app", "1.0").Info().uniqueId;
  };
  const std::string id = idIn("one");
  EXPECT_EQ(idIn("one"), id);
  EXPECT_NE(idIn("two"), id);

  // The stream is a temporary, closed at the end of this statement, so the device reads the
  // finished file and replaces its unusable id.
  std::ofstream(TempFolder() / "one" / "device-id") << "rubbish";
  EXPECT_THAT(idIn("one"), testing::MatchesRegex("[0-9a-f]{16}"));
}

TEST_F(Desktop, TheLanguageComesFromTheLocale) {
  EXPECT_EQ(LanguageOfLocale("de_AT.UTF-8"), "German");
  EXPECT_EQ(LanguageOfLocale("C.UTF-8"), "English");
  EXPECT_EQ(LanguageOfLocale("tlh"), "Unknown");
}

}  // namespace
}  // namespace gc
