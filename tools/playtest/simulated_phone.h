#pragma once

#include <memory>

#include "platform/link_opener.h"
#include "platform/network.h"

namespace gc::playtest {

/// A connection that sends nothing, and drops when it is told to.
class SimulatedNetwork final : public Network {
 public:
  Reachability CurrentReachability() const override {
    return isUp ? Reachability::ViaLocalAreaNetwork : Reachability::NotReachable;
  }
  std::unique_ptr<Ping> StartPing() override { return std::make_unique<Echo>(isUp); }

  bool isUp = true;

 private:
  class Echo final : public Ping {
   public:
    explicit Echo(bool isAnswered) : _isAnswered(isAnswered) {}
    std::optional<int> Time() override { return _isAnswered ? std::optional(1) : std::nullopt; }

   private:
    bool _isAnswered;
  };
};

/// Keeps a stray tap from opening a browser.
class ClosedLinks final : public LinkOpener {
 public:
  void Open(const std::string& /*url*/) override {}
};

}  // namespace gc::playtest
