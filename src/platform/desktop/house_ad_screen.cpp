#include "platform/desktop/house_ad_screen.h"

namespace gc {
namespace {

constexpr float kSecondsOfThanks = 0.8f;

}  // namespace

GC_COMPONENT(HouseAdScreen);

void HouseAdScreen::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Require("closeButton", _closeButton);
  fields.Add("seconds", _seconds);
  fields.Add("countdown", _countdown);
  fields.Add("progress", _progress);
  fields.Add("whileCounting", _whileCounting);
  fields.Add("whenWatched", _whenWatched);
}

void HouseAdScreen::OnCreate() {
  _closeButton->Clicked.Add(this, &HouseAdScreen::Close);
  if (_seconds > 0) StartRoutine(CountDown());
}

void HouseAdScreen::OnEnable() {
  _cover.emplace();
  _gameTimeScale = Clock::TimeScale();
  Clock::SetTimeScale(0);
}

void HouseAdScreen::OnDisable() {
  _cover.reset();
  Clock::SetTimeScale(_gameTimeScale);
}

Routine HouseAdScreen::CountDown() {
  // Frames are added up, so that time spent minimised does not count as watching.
  for (float left = _seconds; left > 0; left -= Clock::RealDelta()) {
    _countdown->SetText(fmt::format("{:.0f}", std::ceil(left)));
    _progress->SetFillAmount(1 - left / _seconds);
    co_await NextFrame();
  }

  _whileCounting->SetActive(false);
  _whenWatched->SetActive(true);
  Watched.Raise();
  co_await RealSeconds(kSecondsOfThanks);
  Close();
}

void HouseAdScreen::Close() {
  Object().SetActive(false);
  Object().Destroy();
  Closed.Raise();
}

}  // namespace gc
