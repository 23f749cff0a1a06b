/*
 * Checks how a level passes from job to job, which events it raises on the way and when a job
 * reports its progress.
 */
#include "game/stub_levels.h"

namespace gc {
namespace {

using JobTest = StubLevelsTest;

TEST_F(JobTest, JobsRunInTurnAndOnlyTheLastCompletionDecidesTheLevel) {
  Play();
  std::string story;
  JobBehaviour::Activated.Add(this, [&](JobBehaviour& job) { story += job.JobType() + " begins, "; });
  LevelBehaviour::Finishing.Add(this, [&] { story += "finishing, "; });
  LevelBehaviour::Finished.Add(
      this, [&](bool won, int multiplier) { story += fmt::format("{} x{}", won, multiplier); });
  const Ref<SceneObject> prop = Level()->Object().Find("Prop");
  EXPECT_FALSE(prop->IsActive());

  const Ref<JobBehaviour> first = CurrentJob();
  first->Complete(false);
  // Completing the first job again must not skip the second, and its false result does not cost
  // the level, which ends as won.
  first->Complete(false);
  EXPECT_TRUE(CurrentJob()->IsActive());
  EXPECT_TRUE(prop->IsActive());

  EndLevel(true);
  EXPECT_FALSE(prop->IsActive());
  EXPECT_EQ(story, "Second begins, finishing, true x1");
}

TEST_F(JobTest, ProgressIsComparedBeforeItIsClamped) {
  auto& job = Scene::Create("Job").Add<StubJob>();
  std::vector<float> heard;
  JobBehaviour::ProgressChanged.Add(this, [&](float progress) { heard.push_back(progress); });
  // The raw value is compared with the stored, clamped one. The first 1.5 is stored as 1, so the
  // second 1.5 differs from it and 1 is announced again, while 1.0 matches and stays silent, as do
  // the starting 0 and NaN.
  for (const float value : {0.0f, 1.5f, 1.5f, 1.0f, NAN, 0.25f}) job.SetProgress(value);
  EXPECT_THAT(heard, testing::ElementsAre(1, 1, 0.25f));
}

}  // namespace
}  // namespace gc
