#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "local-tracker/certificate.h"

namespace httplib {
class SSLServer;
}

namespace gc {

/// One request, and what the tracker is about to answer.
struct TrackerExchange {
  /// Empty when the form has no such field.
  std::string Field(std::string_view name) const;

  /// One line that shows the request and the status of its reply, without secrets.
  std::string Summary() const;

  std::string path;                                         ///< Such as "/initialize".
  std::vector<std::pair<std::string, std::string>> fields;  ///< In the order sent.
  int status = 0;
  std::string reply;
};

/// A stand-in for the publisher's tracker server. It serves HTTPS on loopback for as long as it
/// lives, under a certificate and a secret key of its own making.
class LocalTracker {
 public:
  static constexpr int kGameId = 7;

  struct Options {
    int port = 0;                       ///< 0 takes any free one.
    std::string remoteSettings = "{}";  ///< The text of a JSON object.
    std::string certificateNames = "DNS:localhost,IP:127.0.0.1";
    /// Sees each exchange, on one of the server's threads, and may change its reply.
    std::function<void(TrackerExchange&)> onExchange;
  };

  /// Throws when the settings are no JSON object or the port is taken.
  explicit LocalTracker(Options options);
  ~LocalTracker();

  std::string Url() const;
  const std::string& SecretKey() const { return _secretKey; }
  std::string CertificatePem() const { return _certificate.Pem(); }

 private:
  void Answer(TrackerExchange& exchange) const;
  bool IsAuthorised(const TrackerExchange& exchange) const;

  Options _options;
  Certificate _certificate;
  std::string _secretKey = MakeSecretKey();
  std::unique_ptr<httplib::SSLServer> _server;
  std::thread _listener;
};

}  // namespace gc
