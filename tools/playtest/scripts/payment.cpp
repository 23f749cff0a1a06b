/*
 * Takes payment by keypad, by card or by QR code. Each script makes one attempt and returns, and
 * is called again if its job is still foremost. The keypad and QR scripts therefore first look at
 * what an earlier attempt has left.
 */
#include <algorithm>

#include "engine/canvas/label.h"
#include "minigames/payment/credit_card_job.h"
#include "minigames/payment/qr_payment_job_behaviour.h"
#include "minigames/payment/qr_reader_device_tool.h"
#include "minigames/payment/take_payment_job.h"
#include "playtest/script.h"

namespace gc::playtest {
namespace {

// Drops signs and separators, so "$12.50" becomes "1250", which can be typed key by key.
std::string DigitsOn(const SceneObject& label) {
  std::string digits = label.Get<Label>()->Text();
  std::erase_if(digits, [](char each) { return each < '0' || each > '9'; });
  return digits;
}

}  // namespace

GC_SCRIPT(TakePaymentJob, job) {
  player.WaitForTurn();
  player.Wait(0.6f);

  // Digits left from an earlier attempt would otherwise stand in front of the new ones.
  if (!DigitsOn(Look(job, "Entry")).empty()) player.Tap(Look(job, "KeyReset"));
  // Entering zero is how the player gets the sum wrong on purpose.
  const std::string sum = player.WantsToLose() ? "0" : DigitsOn(Look(job, "Cost"));
  for (const char digit : sum) player.Tap(Look(job, fmt::format("Key{}", digit)));
  player.Snap();
  player.Tap(Look(job, "KeyOk"));
}

GC_SCRIPT(CreditCardJob, job) {
  player.WaitForTurn();
  player.Wait(0.4f);
  player.Drag(Look(job, "CreditCard"), Look(job, "Slot"), Player::kCarefulSpeed);
  player.Wait(0.7f);
  player.Snap();
  player.Wait(1);
}

GC_SCRIPT(QRPaymentJobBehaviour, job) {
  constexpr float kLongestStroke = 300;
  constexpr float kShortestStroke = 50;

  const Ref<QRReaderDeviceTool> reader = job.Object().GetInChildren<QRReaderDeviceTool>();
  player.WaitUntil([&] { return job.IsActive() && reader->ToolTransform->IsActive(); });
  player.WaitForTurn();
  player.Wait(0.5f);

  // A reading under way is left alone; a further stroke could take the beam off the code.
  if (reader->IsReading()) {
    player.Snap();
    player.WaitUntil([&] { return !reader->IsReading(); });
    return;
  }

  // One stroke, of the length from the beam's spot to the code.
  const Vec3 code = Look(job, "QrCode").Position();
  const Ray beam = reader->ScanRay();
  // Follows the beam to the height of the code. From height 5 to a code at 1, with a direction of
  // -0.8 in y, the factor is 5. The beam must not be level, as that would divide by zero.
  const Vec3 spot = beam.origin + beam.direction * ((code.y - beam.origin.y) / beam.direction.y);
  const Vec2 miss = Aim(code).Pixel() - Aim(spot).Pixel();
  // A miss of 800 pixels gives a stroke of 300, and one of 20 gives 50. What remains is measured
  // again on the next call.
  const Vec2 stroke = Normalized(miss) * std::clamp(Length(miss), kShortestStroke, kLongestStroke);
  player.Drag(Player::FreeSpot(), Player::FreeSpot() + stroke, Player::kCarefulSpeed);
}

}  // namespace gc::playtest
