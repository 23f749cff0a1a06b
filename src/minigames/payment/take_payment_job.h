#pragma once

#include "game/jobs/job_behaviour.h"
#include "game/tutorial/tutorial_data.h"

namespace gc {

struct CustomerData;
class PaymentDeviceBehaviour;

/// The price of an order, rounded up to a whole number; 0 for a visit that buys nothing.
int RequiredPayment(const CustomerData& order);

/// Has the player type the price on the terminal below it. It succeeds whatever is typed: judging the sum is
/// left to the delivery.
class TakePaymentJob : public JobBehaviour, public IHasTutorial {
 public:
  /// With the required sum.
  Event<int> StartTakePayment;
  /// The sum typed and the sum required, just before the job completes.
  Event<int, int> TakenPaymentAmount;

  void Activate() override;
  std::optional<TutorialData> GetTutorialData() const override;

  /// Ends the hint, or else moves it on to the key that the entry needs next.
  void FireStateChange(bool finish);

 private:
  void JobDone(int inputPayment);

  Ref<PaymentDeviceBehaviour> _paymentDeviceBehaviour;
  int _reqPayment = 0;
  std::size_t _hintSteps = 0;  ///< Steps the hint has been told to take.
};

}  // namespace gc
