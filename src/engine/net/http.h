#pragma once

#include <chrono>
#include <limits>
#include <memory>
#include <string>

#include "engine/net/http_transport.h"
#include "engine/routine/routine.h"

namespace gc {

/// A request that was sent. It goes on when this handle is dropped.
///
///     const HttpRequest request = Http::Post(url, form, 10);
///     co_await request.Finished();
///     if (request.Reply().IsOk()) ...
class HttpRequest {
 public:
  using Outcome = std::shared_ptr<std::optional<HttpReply>>;

  explicit HttpRequest(Outcome outcome) : _outcome(std::move(outcome)) {}

  bool IsFinished() const { return _outcome->has_value(); }
  Wait Finished() const;
  /// Fails until it is finished.
  const HttpReply& Reply() const;

 private:
  Outcome _outcome;
};

/// Form posts over HTTPS, which are moved on a little in every frame and never block one.
namespace Http {

constexpr double kNoTimeout = std::numeric_limits<double>::infinity();

/// The time-out is for the whole request, in the clock's real seconds.
HttpRequest Post(const std::string& url, const Form& form, double timeout = kNoTimeout);

/// Replaces `MakeCurlTransport()`. Fails while a request is under way.
void SetTransport(std::unique_ptr<HttpTransport> transport);

/// Whether a request is under way.
bool IsBusy();
/// For when no frames run: blocks until all requests have finished, for `limit` at most.
void Drain(std::chrono::milliseconds limit);

}  // namespace Http
}  // namespace gc
