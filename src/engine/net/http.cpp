/*
 * Keeps the requests under way and moves them on once a frame. Post hands out a handle that shares
 * its outcome with the pending entry; Advance fills that outcome with the reply or a time-out and
 * then drops the entry. Drain runs the same step in a loop, sleeping in between.
 */
#include "engine/net/http.h"

#include <vector>

#include "engine/core/clock.h"
#include "engine/core/error.h"
#include "engine/core/frame.h"
#include "engine/core/global.h"
#include "engine/net/curl_transport.h"

namespace gc {
namespace {

struct PendingRequest {
  std::unique_ptr<HttpTransport::Transfer> transfer;
  double deadline;
  HttpRequest::Outcome outcome;
};

struct HttpClient : Tracked {
  HttpClient() { Frame::On(FramePhase::Requests).Add(this, &HttpClient::Advance); }

  void Advance() {
    // Also guards the transport, which is null until the first Post or SetTransport.
    if (pending.empty()) return;
    transport->Advance();
    for (const PendingRequest& request : pending) {
      // Looked at before the deadline, so a reply that arrives in the same step as the time-out
      // wins.
      if (request.transfer->reply) {
        *request.outcome = std::move(request.transfer->reply);
      } else if (Clock::RealTime() >= request.deadline) {
        *request.outcome = HttpReply{.error = "Request timeout"};
      }
    }
    // Erasing destroys the transfer, which is what abandons one that has timed out.
    std::erase_if(pending, [](const PendingRequest& request) { return request.outcome->has_value(); });
  }

  // Declared before the pending requests, so that their transfers are destroyed before it.
  std::unique_ptr<HttpTransport> transport;
  std::vector<PendingRequest> pending;
};

Global<HttpClient> client;

}  // namespace

Wait HttpRequest::Finished() const {
  // Captures a copy of the handle, so the outcome lives on even if the caller drops its own.
  return Until([request = *this] { return request.IsFinished(); });
}

const HttpReply& HttpRequest::Reply() const {
  const std::optional<HttpReply>& reply = *_outcome;
  if (!reply) Fail("the reply of an unfinished request was read");
  return *reply;
}

HttpRequest Http::Post(const std::string& url, const Form& form, double timeout) {
  if (!client->transport) client->transport = MakeCurlTransport();
  const auto outcome = std::make_shared<std::optional<HttpReply>>();
  client->pending.push_back({client->transport->Post(url, form), Clock::RealTime() + timeout, outcome});
  return HttpRequest(outcome);
}

void Http::SetTransport(std::unique_ptr<HttpTransport> transport) {
  if (IsBusy()) Fail("the transport cannot change while a request is under way");
  client->transport = std::move(transport);
}

bool Http::IsBusy() { return !client->pending.empty(); }

void Http::Drain(std::chrono::milliseconds limit) {
  using namespace std::chrono;
  const auto end = steady_clock::now() + limit;
  for (client->Advance(); IsBusy(); client->Advance()) {
    // Rounded up, so that a remaining fraction of a millisecond is still waited for.
    const auto left = ceil<milliseconds>(end - steady_clock::now());
    if (left <= 0ms) return;
    client->transport->Sleep(left);
  }
}

}  // namespace gc
