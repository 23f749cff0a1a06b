#pragma once

#include <thread>

#include "platform/attribution.h"
#include "platform/desktop/journal.h"
#include "platform/social_events.h"
#include "platform/store_review.h"

// The services that a desktop has no provider for. They always succeed, and note in the journal what they are
// told.

namespace gc {

/// Finds every installation organic, and says so from a thread of its own.
class JournalAttribution : public Attribution {
 public:
  JournalAttribution(Journal journal, std::string id) : _journal(std::move(journal)), _id(std::move(id)) {}

  void Start(const AttributionConfig& config) override;
  void TrackEvent(const std::string& token) override;
  void TrackAdRevenue(const std::string& source, const std::string& impressionJson) override;
  std::string CurrentId() const override { return _id; }

 private:
  Journal _journal;
  std::string _id;
  std::jthread _reporter;
};

class JournalSocialEvents : public SocialEvents {
 public:
  explicit JournalSocialEvents(Journal journal) : _journal(std::move(journal)) {}

  bool IsInitialized() const override { return _isInitialized; }
  void Initialize(std::function<void()> completed, std::function<void(bool)> gameShown) override;
  void ActivateApp() override;
  void LogEvent(const SocialEvent& event) override;

 private:
  Journal _journal;
  bool _isInitialized = false;
};

/// Never shows a prompt.
class JournalStoreReview : public StoreReview {
 public:
  explicit JournalStoreReview(Journal journal) : _journal(std::move(journal)) {}

  std::shared_ptr<const ReviewOperation> RequestReviewInfo() override { return Finish("review requested"); }
  std::shared_ptr<const ReviewOperation> LaunchReviewFlow(const ReviewInfo&) override {
    return Finish("review launched");
  }

 private:
  std::shared_ptr<const ReviewOperation> Finish(std::string_view entry) const;

  Journal _journal;
};

}  // namespace gc
