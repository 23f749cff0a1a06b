/*
 * Puts an in-memory server behind Http for tests. Post records the request and leaves it
 * unanswered, and Advance later fills in the reply that the test's map holds for its path.
 * CreateHost installs the fake before it spawns the tracker's host, and OpenGate then runs frames
 * until start-up is over.
 */
#include "support/fake_tracker.h"

#include <iomanip>
#include <sstream>

#include "engine/net/http.h"
#include "services/tracker/kvx_gm.h"
#include "services/tracker/kvx_gm_controller_base.h"

namespace gc {
namespace {

constexpr std::string_view kUrl = "https://127.0.0.1/tracker";
// OwnFields skips these leading fields by position: clientApiVersion, secretKey and gameId.
constexpr std::size_t kCommonFields = 3;

class FakeTransport : public HttpTransport {
 public:
  explicit FakeTransport(FakeTracker& tracker) : _tracker(tracker) {}

  std::unique_ptr<Transfer> Post(const std::string& url, const Form& form) override {
    auto transfer = std::make_unique<FakeTransfer>();
    // Keeps what follows kUrl, such as "/payment", which is the key into replies. The address must
    // therefore begin with kUrl.
    transfer->path = url.substr(kUrl.size());
    _tracker.requests.push_back({transfer->path, form, Clock::RealTime()});
    _transfers.emplace_back(*transfer);
    return transfer;
  }

  void Advance() override {
    // The caller owns its transfer and may drop it. The reference then reads as null and must go
    // before the loop uses it.
    std::erase(_transfers, nullptr);
    for (const Ref<FakeTransfer>& transfer : _transfers) {
      // Looked up at every step rather than in Post, so a test can change the reply to a request
      // that is already waiting.
      const auto set = _tracker.replies.find(transfer->path);
      transfer->reply = set == _tracker.replies.end()
                            ? HttpReply{HttpReply::kOk, R"({"ServerReturnCode": 0})"}
                            : set->second;
    }
  }

  void Sleep(std::chrono::milliseconds) override {}

 private:
  struct FakeTransfer : Transfer, Tracked {
    std::string path;
  };

  FakeTracker& _tracker;
  std::vector<Ref<FakeTransfer>> _transfers;
};

// Turns JSON into a JSON string, {"a":1} into "{\"a\":1}", since Welcome sends both settings as
// text. Quotes and backslashes are escaped, line breaks are not.
std::string Quoted(const std::string& text) { return (std::ostringstream() << std::quoted(text)).str(); }

}  // namespace

std::string FakeTracker::Request::Field(std::string_view name) const {
  const auto field = std::ranges::find(form.Entries(), name, &Form::Field::first);
  return field == form.Entries().end() ? "" : field->second;
}

std::string FakeTracker::Request::OwnFields() const {
  std::vector<std::string> fields;
  for (const auto& [name, value] : form.Entries() | std::views::drop(kCommonFields)) {
    fields.push_back(name + '=' + value);
  }
  return fmt::to_string(fmt::join(fields, " "));
}

HttpReply FakeTracker::Welcome(const std::string& gameSettings, const std::string& settings,
                               const std::string& more) {
  return {HttpReply::kOk,
          fmt::format(R"({{"ServerReturnCode": 0, "playerId": 42, "gameSettings": {}, "settings": {}{}}})",
                      Quoted(gameSettings), Quoted(settings), more)};
}

void FakeTracker::Install() {
  *KvxGm::ConfiguredAccount = {std::string(kUrl), 7, "the secret key"};
  Http::SetTransport(std::make_unique<FakeTransport>(*this));
}

std::vector<FakeTracker::Request> FakeTracker::RequestsTo(std::string_view path) const {
  std::vector<Request> found;
  std::ranges::copy_if(requests, back_inserter(found),
                       [&](const Request& sent) { return sent.path == path; });
  return found;
}

void TrackerTest::CreateHost() {
  tracker.Install();
  Spawn("template: Services/Tracker");
}

void TrackerTest::OpenGate() {
  CreateHost();
  // An open gate does not mean that the tracker accepted the game, as it also opens offline or
  // after a failure. A failed assertion ends only this method, not the test that called it.
  ASSERT_TRUE(RunUntil(&KvxGmControllerBase::IsInitialized));
}

}  // namespace gc
