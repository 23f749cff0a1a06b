#include "platform/desktop/journal_services.h"

#include <fmt/format.h>

namespace gc {

void JournalAttribution::Start(const AttributionConfig& config) {
  _journal.Write("attribution started");
  if (config.attributionChanged) {
    _reporter = std::jthread(config.attributionChanged, AttributionRecord{.adid = _id, .network = "Organic"});
  }
  if (config.sessionSucceeded) config.sessionSucceeded();
}

void JournalAttribution::TrackEvent(const std::string& token) {
  _journal.Write("attribution event " + token);
}

void JournalAttribution::TrackAdRevenue(const std::string& source, const std::string& impressionJson) {
  _journal.Write(fmt::format("attribution revenue {} {}", source, impressionJson));
}

void JournalSocialEvents::Initialize(std::function<void()> completed,
                                     std::function<void(bool)> /*gameShown*/) {
  _isInitialized = true;
  completed();
}

void JournalSocialEvents::ActivateApp() { _journal.Write("social activated"); }

void JournalSocialEvents::LogEvent(const SocialEvent& event) {
  std::string entry = "social event " + event.name;
  if (event.valueToSum) entry += fmt::format(" value={}", *event.valueToSum);
  for (const auto& [name, value] : event.parameters) entry += fmt::format(" {}={}", name, value);
  _journal.Write(entry);
}

std::shared_ptr<const ReviewOperation> JournalStoreReview::Finish(std::string_view entry) const {
  _journal.Write(entry);
  return std::make_shared<ReviewOperation>(ReviewOperation{.isDone = true});
}

}  // namespace gc
