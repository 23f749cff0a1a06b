#include "platform/desktop/desktop_device.h"

#include <fmt/format.h>
#include <sys/utsname.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <random>

#include "engine/core/log.h"

namespace gc {
namespace {

constexpr size_t kDeviceIdDigits = 16;

std::string FirstLineOf(const std::filesystem::path& file) {
  std::ifstream stream(file);
  std::string line;
  std::getline(stream, line);
  return line;
}

/// Not from the game's generator: two installations that are given one seed must still differ.
std::string MakeDeviceId() {
  std::random_device entropy;
  return fmt::format("{:08x}{:08x}", entropy(), entropy());
}

std::string LoadOrMakeDeviceId(const std::filesystem::path& dataFolder) {
  if (dataFolder.empty()) return MakeDeviceId();

  const std::filesystem::path file = dataFolder / "device-id";
  std::string id = FirstLineOf(file);
  if (id.size() == kDeviceIdDigits && id.find_first_not_of("0123456789abcdef") == std::string::npos)
    return id;

  id = MakeDeviceId();
  std::error_code ignored;  // The write below fails too, and reports it.
  std::filesystem::create_directories(dataFolder, ignored);
  if (!(std::ofstream(file) << id << std::endl)) {
    Log::Warning("Cannot write {}: the device id lasts for this run only", file.string());
  }
  return id;
}

std::string_view UserLocale() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(variable); value && *value) return value;
  }
  return "C";
}

}  // namespace

DesktopDevice::DesktopDevice(const std::filesystem::path& dataFolder, std::string applicationId,
                             std::string applicationVersion) {
  utsname system{};
  uname(&system);
  const std::string product = FirstLineOf("/sys/class/dmi/id/product_name");

  _info.applicationId = std::move(applicationId);
  _info.applicationVersion = std::move(applicationVersion);
  _info.operatingSystem = fmt::format("{} {}", system.sysname, system.release);
  _info.model = product.empty() ? fmt::format("{} PC", system.machine) : product;
  _info.uniqueId = LoadOrMakeDeviceId(dataFolder);
  _info.language = LanguageOfLocale(UserLocale());
}

void DesktopDevice::RequestAdvertisingId(std::function<void(const AdvertisingIdReply&)> answer) {
  answer({.id = "", .trackingEnabled = false, .error = "A desktop has no advertising id"});
}

std::string LanguageOfLocale(std::string_view locale) {
  static const std::map<std::string_view, std::string_view> kLanguages = {
      {"C", "English"},     {"POSIX", "English"}, {"ar", "Arabic"},     {"cs", "Czech"},
      {"da", "Danish"},     {"de", "German"},     {"el", "Greek"},      {"en", "English"},
      {"es", "Spanish"},    {"fi", "Finnish"},    {"fr", "French"},     {"he", "Hebrew"},
      {"hi", "Hindi"},      {"hu", "Hungarian"},  {"id", "Indonesian"}, {"it", "Italian"},
      {"ja", "Japanese"},   {"ko", "Korean"},     {"nb", "Norwegian"},  {"nl", "Dutch"},
      {"pl", "Polish"},     {"pt", "Portuguese"}, {"ro", "Romanian"},   {"ru", "Russian"},
      {"sv", "Swedish"},    {"th", "Thai"},       {"tr", "Turkish"},    {"uk", "Ukrainian"},
      {"vi", "Vietnamese"}, {"zh", "Chinese"}};
  const auto language = kLanguages.find(locale.substr(0, locale.find_first_of("_.@")));
  return std::string(language == kLanguages.end() ? "Unknown" : language->second);
}

}  // namespace gc
