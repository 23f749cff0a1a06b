/*
 * Runs the real client, with the curl transport, against a local tracker server and checks what
 * crosses the wire. StartServer writes the server's certificate to a file that StartClient hands
 * to the transport, so the server must come first. The server's hook records exchanges under a
 * lock, and the test takes them in batches. Play alternates simulated frames with draining the
 * real transfers.
 */
#include <atomic>
#include <fstream>
#include <future>

#include "engine/net/curl_transport.h"
#include "engine/net/http.h"
#include "local-tracker/local_tracker.h"
#include "services/tracker/kvx_gm.h"
#include "services/tracker/kvx_gm_controller_base.h"
#include "services/tracker/remote_variable.h"
#include "support/recording_platform.h"

namespace gc {
namespace {

using namespace std::chrono_literals;
using enum KvxGm::InitializationStatus;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// The real client against the local tracker, over TLS on loopback.
class WireTest : public PlatformTest {
 protected:
  // Stops the server while _mutex and _exchanges still exist. They are declared after the server,
  // so they would be destroyed before it, though its hook uses them.
  ~WireTest() override { StopServer(); }

  void StartServer(LocalTracker::Options options = {}, std::function<void(TrackerExchange&)> tamper = {}) {
    options.onExchange = [this, tamper](TrackerExchange& exchange) {
      // Runs before the exchange is recorded, so the record shows the altered status, and outside
      // the lock, so a hook that blocks does not hold up TakeExchanges.
      if (tamper) tamper(exchange);
      const std::lock_guard lock(_mutex);
      _exchanges.push_back(exchange);
    };
    server = std::make_unique<LocalTracker>(std::move(options));
    std::ofstream(Authority()) << server->CertificatePem();
  }

  /// The client hangs up first, or the server would wait for a handshake that nobody drives.
  void StopServer() {
    Relaunch();
    server.reset();
  }

  std::filesystem::path Authority() const { return TempFolder() / "ca.pem"; }

  void StartClient() {
    *KvxGm::ConfiguredAccount = {server->Url(), LocalTracker::kGameId, server->SecretKey()};
    Http::SetTransport(MakeCurlTransport(Authority()));
    Spawn("template: Services/Tracker");
  }

  /// Simulated time stands still while the real network works, so that a busy machine times nothing out.
  void Play(double seconds) {
    for (const double end = Clock::RealTime() + seconds; Clock::RealTime() < end;) {
      Tick();
      Http::Drain(30s);
    }
  }

  HttpReply Post(const std::string& url, const Form& form = {}) {
    const HttpRequest request = Http::Post(url, form);
    Http::Drain(30s);
    return request.Reply();
  }

  std::vector<TrackerExchange> TakeExchanges() {
    const std::lock_guard lock(_mutex);
    return std::exchange(_exchanges, {});
  }

  std::unique_ptr<LocalTracker> server;
  std::atomic<bool> isFailing = false;

 private:
  std::mutex _mutex;
  std::vector<TrackerExchange> _exchanges;
};

MATCHER_P2(Was, path, status, "") { return arg.path == path && arg.status == status; }

TEST_F(WireTest, TheLifeOfAClient) {
  StartServer({.remoteSettings = R"({"keyCollectionEnabled": true})"}, [this](TrackerExchange& exchange) {
    if (isFailing) exchange.status = 503;
  });

  // An offline start.
  platform->network.reachability = Reachability::NotReachable;
  StartClient();
  const RemoteBool keys("keyCollectionEnabled", false);
  Play(0.2);
  EXPECT_TRUE(KvxGmControllerBase::IsInitialized());
  EXPECT_EQ(KvxGm::Status(), WaitingToConnectInternet);

  // A failed attempt, and acceptance.
  isFailing = true;
  platform->network.reachability = Reachability::ViaLocalAreaNetwork;
  Play(2);
  EXPECT_EQ(KvxGm::Status(), Failed);
  EXPECT_FALSE(keys);
  isFailing = false;
  Play(10);
  EXPECT_EQ(KvxGm::Status(), Initialized);
  EXPECT_TRUE(keys);
  // One failed and one accepted request in all: the client did not retry within the first 2
  // seconds, but did within the next 10.
  EXPECT_THAT(TakeExchanges(), ElementsAre(Was("/initialize", 503), Was("/initialize", 200)));

  // Progress that cannot be delivered is kept across a restart.
  isFailing = true;
  KvxGm::PlayerProgress()->StartProgress();
  Play(3);
  KvxGm::PlayerProgress()->StopProgress(1);
  Play(1);
  App().Quit();
  Http::Drain(30s);
  const std::int64_t playerId = KvxGm::PlayerId();
  EXPECT_THAT(TakeExchanges(), Contains(Was("/updatePlayerProgress", 503)));

  isFailing = false;
  Relaunch();
  StartClient();
  Play(4);
  EXPECT_FALSE(Settings::HasKey("gmPlayerProgress"));

  // The session is reported at a pause, while no frames run.
  App().SetPaused(true);
  Http::Drain(30s);
  const std::vector<TrackerExchange> exchanges = TakeExchanges();
  ASSERT_THAT(exchanges, ElementsAre(Was("/initialize", 200), Was("/updatePlayerProgress", 200),
                                     Was("/updateSession", 200)));
  // These durations date from before the restart: 0.2 + 2 + 10 seconds passed until StartProgress,
  // shown as 12, and 3 until StopProgress. The session's 4 below is the play since the restart.
  EXPECT_EQ(exchanges[1].Field("progress"),
            R"([{"stepName":"GameStart","stepCount":1,"stepDuration":12,"status":1},)"
            R"({"stepName":"L001","stepCount":1,"stepDuration":3,"status":1}])");
  EXPECT_EQ(
      exchanges[2].Summary(),
      fmt::format("200 /updateSession clientApiVersion=1 secretKey=(hidden) gameId=7 playerId={} duration=4 "
                  "impressionData={{\"impressionDataList\":[]}}",
                  playerId));
}

TEST_F(WireTest, TheOtherRequestsArriveIntactAndArePrintedWithoutSecrets) {
  StartServer();
  StartClient();
  Play(0.2);
  TakeExchanges();

  // Holds characters with a meaning in a form body: unescaped, the & would start a new field, the
  // + would turn into a space and the %20 would be decoded. The long tail makes a leaked piece of
  // it show up as "rrr".
  const std::string receipt = "a=b&c +%20/é\n" + std::string(50'000, 'r');
  int successes = 0;
  KvxGm::Reporting()->Payment(true, receipt, false, {}, {},
                              {this, [&](bool ok, const auto&) { successes += ok; }});
  Play(0.1);
  KvxGm::Reporting()->UpdatePushToken("my-token", "");
  KvxGm::Reporting()->UpdatePlayerAttribution();
  KvxGm::Reporting()->UpdateAbTestAttributes(1, 2, {this, [&](bool ok) { successes += ok; }});
  KvxGm::LiveTune()->ReportPerformance(5, 20, 40);
  Play(0.1);

  EXPECT_EQ(successes, 2);
  const std::vector<TrackerExchange> exchanges = TakeExchanges();
  ASSERT_EQ(exchanges.size(), 5u);
  EXPECT_EQ(exchanges[0].Field("receipt"), receipt);
  for (const TrackerExchange& exchange : exchanges) {
    EXPECT_EQ(exchange.status, 200) << exchange.path;
    for (const std::string& secret : {server->SecretKey(), std::string("my-token"), std::string("rrr")}) {
      EXPECT_THAT(exchange.Summary(), Not(HasSubstr(secret)));
    }
  }
}

TEST_F(WireTest, TheServerRefusesAWrongKey) {
  StartServer();
  StartClient();
  KvxGm::ConfiguredAccount->secretKey.back() = 'x';
  Play(0.2);
  EXPECT_EQ(KvxGm::Status(), Failed);
  EXPECT_THAT(TakeExchanges(), ElementsAre(Was("/initialize", 403)));
}

TEST_F(WireTest, NothingIsSentToAServerThatCannotProveWhoItIs) {
  StartServer();
  const std::string url = server->Url() + "/initialize";
  // No transport with the test's authority is installed yet, so the certificate cannot be
  // verified.
  EXPECT_THAT(Post(url).error, HasSubstr("certificate")) << "not trusted";
  EXPECT_THAT(Post("http" + url.substr(url.find(':'))).error, HasSubstr("not supported"));
  StopServer();
  EXPECT_THAT(Post(url).error, HasSubstr("connect"));

  StartServer({.certificateNames = "DNS:elsewhere.invalid"});
  Http::SetTransport(MakeCurlTransport(Authority()));
  EXPECT_THAT(Post(server->Url() + "/initialize").error, HasSubstr("host name"));
  EXPECT_TRUE(TakeExchanges().empty());
}

TEST_F(WireTest, AHugeReplyIsGivenUpOn) {
  StartServer({}, [](TrackerExchange& exchange) { exchange.reply.append(8 << 20, ' '); });
  Http::SetTransport(MakeCurlTransport(Authority()));
  const HttpReply reply = Post(server->Url() + "/initialize");
  // The server did answer, but the 8 << 20 = 8,388,608 added spaces exceed what the client
  // accepts, so the reply counts as a failure without an HTTP status.
  EXPECT_EQ(reply.status, 0);
  EXPECT_THAT(reply.error, HasSubstr("too large"));
}

TEST_F(WireTest, FramesGoOnWhileTheServerIsSilentAndTheGateOpensAtTheTimeout) {
  std::promise<void> mayAnswer;
  // A std::function must be copyable, which a plain future is not, hence the shared one.
  StartServer({}, [this, signal = mayAnswer.get_future().share()](TrackerExchange&) {
    isFailing = true;
    signal.wait();
  });
  StartClient();
  Tick(3);
  // The hook sets isFailing here to signal that the request has arrived. The wait is at most 3000
  // times 10 ms, or 30 seconds of real time, and runs no frames, so it uses up none of the
  // simulated timeout.
  for (int tries = 0; !isFailing && tries < 3000; ++tries) Http::Drain(10ms);

  EXPECT_TRUE(RunUntil(&KvxGmControllerBase::IsInitialized, 5.2));
  EXPECT_EQ(KvxGm::Status(), Failed);
  EXPECT_FALSE(Http::IsBusy());
  // Frees the waiting hook before the fixture's destructor stops the server.
  mayAnswer.set_value();
}

}  // namespace
}  // namespace gc
