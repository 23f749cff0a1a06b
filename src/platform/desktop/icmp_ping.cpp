#include "platform/desktop/icmp_ping.h"

#include <netdb.h>
#include <netinet/icmp6.h>
#include <netinet/ip_icmp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <bit>
#include <cstring>
#include <numeric>
#include <random>

namespace gc {
namespace {

constexpr int kNotSent = -1;
constexpr int kMaxPacketsPerPoll = 64;

/// An echo request or reply; IPv4 and IPv6 lay it out alike.
struct Echo {
  uint8_t type = 0;
  uint8_t code = 0;
  uint16_t checksum = 0;
  uint16_t identifier = 0;
  uint16_t sequence = 0;
  uint64_t nonce = 0;
};

uint16_t InternetChecksum(const Echo& echo) {
  const auto words = std::bit_cast<std::array<uint16_t, sizeof(Echo) / 2>>(echo);
  uint32_t sum = std::accumulate(words.begin(), words.end(), uint32_t{0});
  while (sum >> 16) sum = (sum & 0xFFFF) + (sum >> 16);
  return static_cast<uint16_t>(~sum);
}

int OpenSocket(int family) {
  const int protocol = family == AF_INET ? int{IPPROTO_ICMP} : int{IPPROTO_ICMPV6};
  const int unprivileged = socket(family, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, protocol);
  return unprivileged >= 0 ? unprivileged : socket(family, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, protocol);
}

std::chrono::system_clock::time_point ArrivalTime(const msghdr& message) {
  const cmsghdr* control = CMSG_FIRSTHDR(&message);
  if (!control || control->cmsg_type != SCM_TIMESTAMP) return std::chrono::system_clock::now();

  timeval stamp{};
  std::memcpy(&stamp, CMSG_DATA(control), sizeof stamp);
  return std::chrono::system_clock::from_time_t(stamp.tv_sec) + std::chrono::microseconds(stamp.tv_usec);
}

}  // namespace

IcmpPing::IcmpPing(const std::string& address) {
  if (!Send(address)) _time = kNotSent;
}

IcmpPing::~IcmpPing() {
  if (_socket >= 0) close(_socket);
}

bool IcmpPing::IsPermitted() {
  const int probe = OpenSocket(AF_INET);
  return probe >= 0 && close(probe) == 0;
}

std::optional<int> IcmpPing::Time() {
  for (int packets = 0; !_time && packets < kMaxPacketsPerPoll; ++packets) {
    if (!Receive()) break;
  }
  return _time;
}

bool IcmpPing::Send(const std::string& address) {
  addrinfo hints{};
  hints.ai_flags = AI_NUMERICHOST;
  addrinfo* found = nullptr;
  if (getaddrinfo(address.c_str(), nullptr, &hints, &found) != 0) return false;
  const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> target(found, freeaddrinfo);

  _socket = OpenSocket(target->ai_family);
  if (_socket < 0 || connect(_socket, target->ai_addr, target->ai_addrlen) != 0) return false;
  const int on = 1;
  setsockopt(_socket, SOL_SOCKET, SO_TIMESTAMP, &on, sizeof on);

  const bool isIpv4 = target->ai_family == AF_INET;
  std::random_device entropy;
  _nonce = std::uniform_int_distribution<uint64_t>()(entropy);
  _replyType = isIpv4 ? ICMP_ECHOREPLY : ICMP6_ECHO_REPLY;

  Echo request;
  request.type = isIpv4 ? ICMP_ECHO : ICMP6_ECHO_REQUEST;
  request.nonce = _nonce;
  if (isIpv4) request.checksum = InternetChecksum(request);  // For IPv6 the kernel fills it in.
  _sentAt = std::chrono::system_clock::now();
  return send(_socket, &request, sizeof request, 0) == sizeof request;
}

bool IcmpPing::Receive() {
  std::array<std::byte, 128> packet;
  alignas(cmsghdr) std::array<std::byte, CMSG_SPACE(sizeof(timeval))> control;
  iovec buffer{packet.data(), packet.size()};
  msghdr message{};
  message.msg_iov = &buffer;
  message.msg_iovlen = 1;
  message.msg_control = control.data();
  message.msg_controllen = control.size();

  const ssize_t size = recvmsg(_socket, &message, 0);
  if (size < 0) return false;
  if (static_cast<size_t>(size) < sizeof(Echo)) return true;

  // A raw IPv4 socket puts the IP header first, so the echo is looked for at the end.
  Echo reply;
  std::memcpy(&reply, packet.data() + size - sizeof reply, sizeof reply);
  if (reply.type == _replyType && reply.nonce == _nonce) {
    _time = static_cast<int>(
        std::chrono::round<std::chrono::milliseconds>(ArrivalTime(message) - _sentAt).count());
  }
  return true;
}

}  // namespace gc
