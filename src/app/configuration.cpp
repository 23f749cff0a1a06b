/*
 * Reads the YAML configuration and checks it before anything else uses it. Load parses the file
 * into a Configuration, then Complete checks and adjusts the tracker's part in place. The parsed
 * nodes are kept until the end, because a failed check reports through the node of the field at
 * fault.
 */
#include "app/configuration.h"

#include <arpa/inet.h>

#include <cstdlib>
#include <fstream>

#include "engine/content/content.h"
#include "engine/net/curl_transport.h"

namespace gc {
namespace {

constexpr char kSecretKeyVariable[] = "GREEN_COUNTER_SECRET_KEY";

bool IsReadableFile(const std::filesystem::path& file) {
  // A directory is ruled out first, since opening one as a stream can succeed on Linux. The error
  // code keeps a missing path from throwing; the stream then fails to open.
  std::error_code ignored;
  return !is_directory(file, ignored) && std::ifstream(file).is_open();
}

bool IsIpAddress(const std::string& text) {
  // The IPv6 form is the larger, so it has room for either result.
  in6_addr address;
  return inet_pton(AF_INET, text.c_str(), &address) == 1 || inet_pton(AF_INET6, text.c_str(), &address) == 1;
}

void Complete(TrackerConfiguration& tracker, const Node& node, const std::filesystem::path& folder) {
  if (!IsHttpsUrl(tracker.url)) node.At("url").Fail("expected an address that begins with https://");
  while (tracker.url.ends_with('/')) tracker.url.pop_back();

  // The environment wins over the file, but a variable that is set and empty counts as unset.
  if (const char* key = std::getenv(kSecretKeyVariable); key && *key) tracker.secretKey = key;
  // Game 0 is the one that may go without a key.
  if (tracker.secretKey.empty() && tracker.gameId != 0)
    node.Fail("give secret_key, or set {}", kSecretKeyVariable);

  if (tracker.caFile.empty()) return;
  // Joining leaves an absolute path as it is; only a relative one is put below the folder.
  tracker.caFile = folder / tracker.caFile;
  if (!IsReadableFile(tracker.caFile)) node.At("ca_file").Fail("cannot read {}", tracker.caFile);
}

}  // namespace

void TrackerConfiguration::Describe(Fields& fields) {
  fields.Require("url", url);
  fields.Require("game_id", gameId);
  fields.Add("secret_key", secretKey);
  fields.Add("ca_file", caFile);
}

void Configuration::Describe(Fields& fields) {
  fields.Add("tracker", tracker);
  fields.Add("ping_address", pingAddress);
}

Configuration Configuration::Load(const std::filesystem::path& file) {
  if (!IsReadableFile(file)) Fail("Cannot read the configuration file {}. Check its path.", file.string());
  const Node root = Node::ParseYaml(Content::ReadText(file), file.string());

  auto configuration = ReadAs<Configuration>(root);
  if (configuration.tracker) Complete(*configuration.tracker, root.At("tracker"), file.parent_path());
  if (configuration.pingAddress && !IsIpAddress(*configuration.pingAddress)) {
    root.At("ping_address").Fail("expected an IP address, such as 127.0.0.1");
  }
  return configuration;
}

}  // namespace gc
