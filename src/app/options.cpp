/*
 * Turns the command line into Options, or into an error that explains what was wrong. The parser's
 * callbacks write straight into the result while it parses, and the default data folder is filled
 * in afterwards.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <charconv>

#include "engine/core/error.h"
#include "engine/storage/data_folder.h"

namespace gc {
namespace {

constexpr char kProgramName[] = "green-counter";
constexpr int kMinSide = 100;
constexpr int kMaxSide = 8192;

// The whole text must be a number in range, so "540px" and " 540" give nothing. A number too large
// for an int leaves `side` at 0, and empty text does too, so the lower bound rejects both.
std::optional<int> ParseSide(std::string_view text) {
  int side = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data(), end, side).ptr != end || side < kMinSide || side > kMaxSide)
    return std::nullopt;
  return side;
}

}  // namespace

std::optional<IVec2> ParseSize(const std::string& text) {
  // Splits at the first x. In "540x1080x2" the height would be "1080x2", which ParseSide refuses.
  const std::size_t cross = text.find('x');
  if (cross == std::string::npos) return std::nullopt;
  const std::optional<int> width = ParseSide(text.substr(0, cross));
  const std::optional<int> height = ParseSide(text.substr(cross + 1));
  if (!width || !height) return std::nullopt;
  return IVec2(*width, *height);
}

std::optional<Options> Options::Parse(int argc, const char* const* argv) {
  Options options;
  const auto setWindowSize = [&](const std::string& text) {
    const std::optional<IVec2> size = ParseSize(text);
    if (!size) Fail("--window takes a size such as 540x1080, each side from {} to {}.", kMinSide, kMaxSide);
    options.windowSize = *size;
  };
  const auto setPath = [](std::filesystem::path& path) {
    // The callback refers to the field itself, which must outlive the parsing; `options` does.
    return [&path](const std::string& text) { path = text; };
  };

  CLI::App parser("Green Counter: keep a little shop. The mouse is your finger.", kProgramName);
  parser.add_option_function<std::string>("--window", setWindowSize, "The window's size (540x1080)")
      ->type_name("WxH");
  parser
      .add_option_function<std::string>("--data-dir", setPath(options.dataFolder),
                                        "Where the game is saved ($XDG_DATA_HOME/green-counter)")
      ->type_name("DIR");
  parser
      .add_option_function<std::string>("--config", setPath(options.configFile),
                                        "A configuration file that names the tracker")
      ->type_name("FILE");
  parser.add_option("--level", options.level, "Play this level, for this run only")->type_name("ID");
  parser.add_flag("--debug", options.isDebugging, "Turn on the debug console, the loggers and the keyboard");

  // Help arrives as an exception too. Its type derives from ParseError, so it has to be caught
  // first or asking for help would be reported as a mistake.
  try {
    parser.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    fmt::print("{}", parser.help());
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    Fail("{}. See --help.", error.what());
  }
  // Done after parsing, so the default is worked out only when no folder was given.
  if (options.dataFolder.empty()) options.dataFolder = DefaultDataFolder(kProgramName);
  return options;
}

}  // namespace gc
