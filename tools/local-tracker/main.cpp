/*
 * Runs a LocalTracker until a stop signal comes, and keeps in a chosen folder the two files that
 * lead a game to it. Run parses the command line and Serve does the rest; an exception from either
 * ends in main as a message and a failing exit code. The order in Serve matters: the files hold
 * the server's URL, key and certificate, so the server has to exist first. On the way out
 * destructors run in reverse, so both files go before the server stops.
 */
#include <fmt/format.h>
#include <sys/stat.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "local-tracker/local_tracker.h"

namespace gc {
namespace {

namespace fs = std::filesystem;

constexpr char kConfigName[] = "config.yaml";
constexpr char kAuthorityName[] = "ca.pem";

// A file that cannot be opened gives an empty text here, not an exception.
std::string ReadFile(const fs::path& path) {
  std::ostringstream text;
  text << std::ifstream(path).rdbuf();
  return text.str();
}

/// A file that only its owner can read, that appears whole, and that goes when this does.
class PrivateFile {
 public:
  PrivateFile(fs::path path, const std::string& text) : _path(std::move(path)) {
    // Throwing from the constructor means the destructor does not run, so a file that was already
    // there is not removed.
    if (fs::exists(_path)) {
      throw std::runtime_error(fmt::format("{} is in the way; choose another folder.", _path.string()));
    }
    // Has to come before the file is created. It holds for the whole process from here on.
    umask(S_IRWXG | S_IRWXO);
    // Written beside the target, so that the rename stays on one file system and a reader finds
    // either no file or all of it.
    const fs::path temporary = _path.string() + ".tmp";
    if (!(std::ofstream(temporary) << text << std::flush)) {
      throw std::runtime_error(fmt::format("Cannot write {}.", _path.string()));
    }
    fs::rename(temporary, _path);
  }
  ~PrivateFile() {
    // The overload with an error code does not throw, which a destructor must not do.
    std::error_code ignored;
    fs::remove(_path, ignored);
  }

 private:
  fs::path _path;
};

std::string GameConfiguration(const LocalTracker& tracker) {
  return fmt::format(
      "tracker:\n"
      "  url: {}\n"
      "  game_id: {}\n"
      "  secret_key: \"{}\"\n"
      "  ca_file: {}\n"
      "ping_address: 127.0.0.1\n",
      tracker.Url(), LocalTracker::kGameId, tracker.SecretKey(), kAuthorityName);
}

void Print(const std::string& line) {
  fmt::print("[tracker] {}\n", line);
  std::fflush(stdout);
}

void Serve(LocalTracker::Options options, const fs::path& folder) {
  // Blocked before the server's threads start, so that only the wait below receives them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stopSignals, signal);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  options.onExchange = [](const TrackerExchange& exchange) { Print(exchange.Summary()); };
  const LocalTracker tracker(std::move(options));
  const PrivateFile authority(folder / kAuthorityName, tracker.CertificatePem());
  // Written last, so that the certificate it names is there once it appears.
  const PrivateFile configuration(folder / kConfigName, GameConfiguration(tracker));
  Print(fmt::format("Serving {} to a game started with --config {}", tracker.Url(),
                    (folder / kConfigName).string()));

  int signal = 0;
  // A signal that came while the files were being written is still pending, and ends this wait at
  // once.
  sigwait(&stopSignals, &signal);
}

int Run(int argc, char** argv) {
  LocalTracker::Options options;
  std::string folder;
  std::string settingsFile = GC_REMOTE_SETTINGS_FILE;

  CLI::App app("A stand-in for the publisher's tracker server, on this machine only.");
  app.add_option("folder", folder, "Where to keep the game's configuration while the server runs")
      ->required()
      ->check(CLI::ExistingDirectory);
  app.add_option("--settings", settingsFile, "The remote settings to serve, as a JSON object")
      ->check(CLI::ExistingFile)
      ->capture_default_str();
  app.add_option("--port", options.port, "The port to listen on (any free one)")->check(CLI::Range(1, 65535));
  CLI11_PARSE(app, argc, argv);

  options.remoteSettings = ReadFile(settingsFile);
  Serve(std::move(options), folder);
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace gc

int main(int argc, char** argv) {
  try {
    return gc::Run(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "local-tracker: %s\n", error.what());
    return EXIT_FAILURE;
  }
}
