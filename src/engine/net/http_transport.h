#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/net/form.h"

namespace gc {

struct HttpReply {
  static constexpr int kOk = 200;

  bool IsOk() const { return status == kOk; }
  bool IsServerError() const { return status / 100 == 5; }

  int status = 0;     ///< 0 when no whole reply came.
  std::string text;   ///< The body.
  std::string error;  ///< Why no whole reply came.
};

/// What carries requests to a server: libcurl, or a test's stand-in. No call but `Sleep` blocks.
class HttpTransport {
 public:
  /// One request under way. Destroying it abandons the request; it must not outlive its transport.
  class Transfer {
   public:
    virtual ~Transfer() = default;

    std::optional<HttpReply> reply;  ///< Set by the transport when the request has ended.
  };

  virtual ~HttpTransport() = default;

  virtual std::unique_ptr<Transfer> Post(const std::string& url, const Form& form) = 0;

  /// Moves every transfer on as far as it can go without waiting.
  virtual void Advance() = 0;

  /// Sleeps until `Advance` has something to do, for `limit` at most.
  virtual void Sleep(std::chrono::milliseconds limit) = 0;
};

}  // namespace gc
