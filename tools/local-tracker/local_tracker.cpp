/*
 * Runs a small HTTPS server on the loopback address that answers a game's tracker requests. The
 * constructor checks the settings, binds the port and starts a listening thread. Each POST below
 * the base path becomes a TrackerExchange, which Answer judges, onExchange may look at and the
 * handler sends back as JSON. Handlers run on the server's threads, so onExchange must cope with
 * calls from other threads, even at the same time.
 */
#include "local-tracker/local_tracker.h"

#include <fmt/format.h>
#include <httplib.h>
#include <openssl/crypto.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <nlohmann/json.hpp>
#include <sstream>

namespace gc {
namespace {

using nlohmann::json;

constexpr char kAddress[] = "127.0.0.1";
constexpr char kBasePath[] = "/tracker";
constexpr std::size_t kMaxRequestBytes = 1 << 20;

constexpr int kHttpOk = 200;
constexpr int kHttpForbidden = 403;
constexpr int kHttpNotFound = 404;
constexpr int kAccepted = 0;
constexpr int kRefused = -1;

constexpr std::array kPaths = {"/initialize",
                               "/updatePlayerProgress",
                               "/updateSession",
                               "/updatePlayerAdjustAttributes",
                               "/updatePlayerPushAttributes",
                               "/updatePlayerAbTestAttributes",
                               "/payment",
                               "/performance"};
constexpr std::array kSecretFields = {"secretKey", "pushToken", "receipt"};

bool Contains(const auto& names, const std::string& name) {
  // Comparing with a std::string compares the characters, not the pointers that the arrays hold.
  return std::ranges::find(names, name) != names.end();
}

/// The library's own reading of a form forgets the order of its fields.
std::vector<std::pair<std::string, std::string>> ReadForm(const std::string& body) {
  std::vector<std::pair<std::string, std::string>> fields;
  std::istringstream stream(body);
  // Splitting comes before decoding, so an ampersand written as %26 stays inside its value.
  // Parsing one piece at a time keeps the order, which a whole Params would sort by name.
  for (std::string text; std::getline(stream, text, '&');) {
    httplib::Params field;
    httplib::detail::parse_query_text(text, field);
    fields.insert(fields.end(), field.begin(), field.end());
  }
  return fields;
}

/// What a game learns when it is accepted. A device keeps its player id from run to run.
json Welcome(const std::string& deviceId, const std::string& remoteSettings) {
  constexpr std::size_t kPlayerIds = 1'000'000'000;
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const json gameSettings = {{"trackProgress", true},
                             {"minClientVersion", 1.0},
                             {"adjustFirstOpenEvent", "first-open"},
                             {"adjustFirstLevelCompletedEvent", "first-level-completed"},
                             {"adjustInterstitialAttemptEvent", "interstitial-attempt"},
                             {"adjustInterstitialShowEvent", "interstitial-show"},
                             {"adjustRewardedShowEvent", "rewarded-show"}};
  // The remainder runs from 0 to 999,999,999, so adding 1 keeps the id above zero. Both groups of
  // settings go out as strings that hold JSON, not as nested objects.
  return {{"playerId", 1 + std::hash<std::string>()(deviceId) % kPlayerIds},
          {"serverTime", std::chrono::duration_cast<std::chrono::milliseconds>(now).count()},
          {"gameSettings", gameSettings.dump()},
          {"settings", remoteSettings}};
}

}  // namespace

// The first of several fields with the same name wins. A missing field reads the same as an empty
// one.
std::string TrackerExchange::Field(std::string_view name) const {
  for (const auto& [fieldName, value] : fields) {
    if (fieldName == name) return value;
  }
  return {};
}

std::string TrackerExchange::Summary() const {
  std::string line = fmt::format("{} {}", status, path);
  for (const auto& [name, value] : fields) {
    line += fmt::format(" {}={}", name, Contains(kSecretFields, name) ? "(hidden)" : value);
  }
  // Runs over the finished line, so a line break in a path, name or value cannot split the entry.
  // The unsigned parameter matters: iscntrl is undefined for negative values.
  std::ranges::replace_if(
      line, [](unsigned char c) { return std::iscntrl(c); }, '?');
  return line;
}

LocalTracker::LocalTracker(Options options)
    : _options(std::move(options)),
      _certificate(_options.certificateNames),
      _server(std::make_unique<httplib::SSLServer>(_certificate.Get(), _certificate.Key())) {
  // Without exceptions, broken text parses to a discarded value, which is no object either. So
  // both "{" and "[1]" end here.
  if (!json::parse(_options.remoteSettings, nullptr, /*allow_exceptions=*/false).is_object()) {
    throw std::runtime_error("The remote settings must be one JSON object.");
  }

  // The library's own socket options would let two servers share a port.
  _server->set_socket_options([](socket_t socket) {
    const int on = 1;
    // Lets a new run bind the port while connections of the last one are still winding down.
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  });
  _server->set_tcp_nodelay(true);
  _server->set_keep_alive_max_count(1);  // An idle connection would hold up the server's end.
  _server->set_payload_max_length(kMaxRequestBytes);
  _server->Post(std::string(kBasePath) + "(/.*)",
                [this](const httplib::Request& request, httplib::Response& response,
                       const httplib::ContentReader& read) {
                  std::string body;
                  // A multipart body is not read. Its exchange has no fields, so a known path is
                  // refused for want of a gameId.
                  if (!request.is_multipart_form_data()) {
                    read([&](const char* data, std::size_t size) {
                      // Returning false stops the reading once the body has passed the limit.
                      return body.append(data, size).size() <= kMaxRequestBytes;
                    });
                  }
                  TrackerExchange exchange;
                  // The part after the base path, with its slash: "/tracker/payment" gives
                  // "/payment", as kPaths has it.
                  exchange.path = request.matches[1];
                  exchange.fields = ReadForm(body);
                  Answer(exchange);
                  // Called after Answer, so that the callback sees the status and the reply as
                  // well.
                  if (_options.onExchange) _options.onExchange(exchange);
                  response.status = exchange.status;
                  response.set_content(exchange.reply, "application/json");
                });

  if (_options.port == 0) {
    // Port 0 means any free port. The real one is stored for Url, and a failure comes back as -1,
    // so both branches share the check below.
    _options.port = _server->bind_to_any_port(kAddress);
  } else if (!_server->bind_to_port(kAddress, _options.port)) {
    _options.port = -1;
  }
  if (_options.port < 0) throw std::runtime_error("Cannot listen on that port; choose another.");

  // Started only after the last throw: leaving the constructor with a running thread would end the
  // program.
  _listener = std::thread([this] { _server->listen_after_bind(); });
  while (!_server->is_running()) std::this_thread::yield();  // Only a running server can be stopped.
}

LocalTracker::~LocalTracker() {
  // Must come before the join, since the listener returns only once the server is stopped.
  _server->stop();
  _listener.join();
}

std::string LocalTracker::Url() const {
  return fmt::format("https://{}:{}{}", kAddress, _options.port, kBasePath);
}

// The path is checked first, so an unknown one gets 404 whatever the key. The reply starts as null
// and becomes an object when the return code is set; only "/initialize" adds more to it.
void LocalTracker::Answer(TrackerExchange& exchange) const {
  json reply;
  if (!Contains(kPaths, exchange.path)) {
    exchange.status = kHttpNotFound;
  } else if (!IsAuthorised(exchange)) {
    exchange.status = kHttpForbidden;
  } else {
    exchange.status = kHttpOk;
    if (exchange.path == "/initialize") {
      reply = Welcome(exchange.Field("deviceId"), _options.remoteSettings);
    }
  }
  reply["ServerReturnCode"] = exchange.status == kHttpOk ? kAccepted : kRefused;
  exchange.reply = reply.dump();
}

bool LocalTracker::IsAuthorised(const TrackerExchange& exchange) const {
  const std::string key = exchange.Field("secretKey");
  // The sizes must match first, because CRYPTO_memcmp reads key.size() bytes from both. Its time
  // does not depend on where the keys differ.
  return exchange.Field("gameId") == std::to_string(kGameId) && key.size() == _secretKey.size() &&
         CRYPTO_memcmp(key.data(), _secretKey.data(), key.size()) == 0;
}

}  // namespace gc
