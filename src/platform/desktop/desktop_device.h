#pragma once

#include <filesystem>
#include <string_view>

#include "platform/device.h"

namespace gc {

/// The machine as the kernel and the user's locale describe it. It has no advertising id.
class DesktopDevice : public Device {
 public:
  /// The device id is random: made at the first launch and kept in `dataFolder`.
  DesktopDevice(const std::filesystem::path& dataFolder, std::string applicationId,
                std::string applicationVersion);

  const DeviceInfo& Info() const override { return _info; }
  void RequestAdvertisingId(std::function<void(const AdvertisingIdReply&)> answer) override;

 private:
  DeviceInfo _info;
};

/// The English name of the language of a locale such as "de_DE.UTF-8", or "Unknown".
std::string LanguageOfLocale(std::string_view locale);

}  // namespace gc
