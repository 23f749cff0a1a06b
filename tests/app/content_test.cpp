/*
 * Walks the content folder with all its subfolders and has each regular file verified under its
 * path relative to the root; finding none fails too.
 */
#include "support/engine_test.h"

namespace gc {
namespace {

using ContentTest = EngineTest;

TEST_F(ContentTest, EveryFileLoads) {
  const std::filesystem::path root = Content::DefaultRoot();
  int count = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    Guarded({}, [&] { Content::Verify(entry.path().lexically_relative(root)); });
    ++count;
  }
  EXPECT_GT(count, 0);
}

}  // namespace
}  // namespace gc
