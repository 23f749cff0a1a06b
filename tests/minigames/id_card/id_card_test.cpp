/*
 * Types names on the letter keys of level 16's registration screen and deletes them again.
 * Pressing a key removes it from the job's children and deleting brings it back, so the keys that
 * are left tell as much as the typed text.
 */
#include "minigames/id_card/register_customer_job.h"
#include "support/game_test.h"

namespace gc {
namespace {

class IdCardTest : public GameTest {
 protected:
  auto Keys() const { return job->Object().GetAllInChildren<RegisterButtonBehaviour>(); }

  std::string Typed() const {
    return job->Object().GetInChildren<IdRegistrationScreenBehavior>()->CurrentInputFieldText();
  }

  void Type(std::string letters) {
    for (const char letter : letters) {
      const auto keys = Keys();
      // Used keys are gone from the list, so a repeated letter finds its next key.
      const auto key = std::ranges::find(keys, letter, [](const auto& each) { return each->Letter(); });
      ASSERT_NE(key, keys.end()) << letter;
      finger.Tap(PixelOf((*key)->Object()));
    }
  }

  void Erase() { finger.Tap(PixelOf(job->Object().GetInChildren<RegisterDeleteButton>()->Object())); }

  Ref<RegisterCustomerJob> job;
};

TEST_F(IdCardTest, DeletingGivesKeysBackLastFirstButNeverReachesIntoAFinishedName) {
  Play(16);
  job = CurrentJob<RegisterCustomerJob>();
  ASSERT_TRUE(RunUntil([&] { return !Keys().empty(); }));
  const std::string name = job->CurrentWord();
  // Moving the first letter to the end, as in ANNA to NNAA, uses up the same keys without spelling
  // the name.
  std::string wrong = name.substr(1) + name[0];

  Type(wrong);
  ASSERT_EQ(Typed(), wrong);
  Erase();
  ASSERT_EQ(Keys().size(), 1u);
  EXPECT_EQ(Keys()[0]->Letter(), wrong.back());
  for (std::size_t i = 0; i < name.size(); ++i) Erase();  // Once more than there are letters left.
  EXPECT_EQ(Typed(), "");

  Type(name);
  const std::string surname = job->CurrentWord();
  ASSERT_NE(surname, name);
  // Nothing of the surname is typed yet, so no key of the finished name may come back.
  Erase();
  EXPECT_EQ(Keys().size(), surname.size());

  Type(surname);
  EXPECT_TRUE(job->Object().GetInChildren<IdCardBehaviour>());
}

}  // namespace
}  // namespace gc
