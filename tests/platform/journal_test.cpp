/*
 * Overfills the journal and checks its size on disk and the form of its last line.
 */
#include "platform/desktop/journal.h"

#include "engine/content/content.h"
#include "support/engine_test.h"

namespace gc {
namespace {

using JournalFile = EngineTest;

TEST_F(JournalFile, StaysWithinItsCapAndKeepsTheLatestEntriesOneToALine) {
  const Journal journal(DataFolder());
  // At least 3,000,000 bytes in all, so older entries have to go for the folder to stay within two
  // file limits.
  for (int i = 0; i < 600; ++i) journal.Write(std::string(5000, 'x'));
  journal.Write("two\nlines");

  std::uintmax_t total = 0;
  for (const auto& file : std::filesystem::directory_iterator(DataFolder())) total += file.file_size();
  EXPECT_LE(total, 2 * Journal::kFileLimit);
  EXPECT_GT(total, Journal::kFileLimit / 2);
  EXPECT_THAT(Content::ReadText(DataFolder() / "journal.log"), testing::EndsWith("Z two lines\n"));
}

}  // namespace
}  // namespace gc
