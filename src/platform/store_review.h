#pragma once

#include <memory>
#include <string>

namespace gc {

/// The store's leave to show its rating prompt once.
struct ReviewInfo {
  std::string ticket;
};

/// A step that the store finishes in its own time, on the main thread.
struct ReviewOperation {
  bool isDone = false;
  std::string error;  ///< The error code's name; empty on success.
  ReviewInfo info;    ///< The result of a request that succeeded.
};

/// The store's in-app review. The store decides whether its prompt really shows.
class StoreReview {
 public:
  virtual ~StoreReview() = default;

  virtual std::shared_ptr<const ReviewOperation> RequestReviewInfo() = 0;
  virtual std::shared_ptr<const ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) = 0;
};

}  // namespace gc
