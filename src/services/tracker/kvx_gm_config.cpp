/*
 * Gathers the identity that the tracker receives: device facts read once at construction, and
 * values kept in the settings store between launches. The constructor settles the device id, asks
 * for the advertising id, whose reply arrives through a callback, and on the first launch records
 * the date. Dates are stored as text without a time of day, and the user's age is counted from
 * such a date.
 */
#include "services/tracker/kvx_gm_config.h"

#include <charconv>
#include <ctime>
#include <iomanip>
#include <sstream>

#include "engine/core/log.h"
#include "foundations/device_utility.h"
#include "platform/platform.h"
#include "services/tracker/kvx_gm.h"

namespace gc {
namespace {

constexpr int kIPhonePlatformId = 1;
constexpr int kAndroidPlatformId = 2;
constexpr char kLongDate[] = "%A, %d %B %Y";

UtcTime LoadDate(std::string_view key) {
  // The format has no clock fields, so these zeros stand and the result is midnight UTC: 18:30
  // comes back as 00:00 of the same day.
  std::tm date{};
  const std::string text = Settings::GetString(key);
  if (!strptime(text.c_str(), kLongDate, &date)) return Clock::UtcNow();
  return UtcTime(std::chrono::seconds(timegm(&date)));
}

void StoreDate(std::string_view key, UtcTime time) {
  const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
  std::tm date{};
  // UTC here must match timegm in LoadDate, or the day could shift on reading.
  gmtime_r(&seconds, &date);
  Settings::SetString(key, (std::ostringstream() << std::put_time(&date, kLongDate)).str());
}

}  // namespace

KvxGmConfig::KvxGmConfig(int gameId, std::string secretKey)
    : _gameId(gameId),
      _secretKey(std::move(secretKey)),
      _deviceModel(DeviceUtility::GetDeviceModel()),
      _deviceOs(DeviceUtility::GetDeviceOs()),
      _language(Platform::GetDevice().Info().language),
      _isFirstSession(!Settings::HasKey(kIsFirstSessionKey)) {
  FindDeviceId();
  RequestAdvertisingId();
  if (_isFirstSession) {
    Settings::SetInt(kIsFirstSessionKey, 0);
    SetInitialLaunchTime(Clock::UtcNow());
  }
}

void KvxGmConfig::FindDeviceId() {
  const std::string uniqueId = DeviceUtility::GetDeviceUniqueId();
  Log::Info("---- Unique Device Id: {}", uniqueId);

  // The saved id wins over the one the device reports now, so the installation keeps its identity
  // if the latter changes.
  _deviceId = SavedDeviceId();
  if (_deviceId.empty()) {
    Log::Info("---- There is no saved device id.");
    _deviceId = uniqueId;
    SetSavedDeviceId(_deviceId);
  } else {
    Log::Info("---- Device Id exists in Prefs: {}", _deviceId);
  }
}

void KvxGmConfig::RequestAdvertisingId() {
  const auto receive = [this](const AdvertisingIdReply& reply) {
    // Stored before the event, so listeners may also read it from AdvertisingId().
    _advertisingId = reply.id;
    AdvertisingIdReceived.Raise(reply.id, reply.trackingEnabled);
  };
  Platform::GetDevice().RequestAdvertisingId(Action<const AdvertisingIdReply&>(this, receive));
}

void KvxGmConfig::SetAbTest(int id, int group) {
  _abTestId = id;
  _abTestGroup = group;
}

int KvxGmConfig::PlatformId() const {
  switch (Platform::GetDevice().Info().platform) {
    case RuntimePlatform::IPhone: return kIPhonePlatformId;
    case RuntimePlatform::Android: return kAndroidPlatformId;
    default: return *KvxGm::SimulatePlatform;
  }
}

float KvxGmConfig::ClientVersion() const {
  const std::string& text = Platform::GetDevice().Info().applicationVersion;
  float version = 0;
  // Parsing stops at the first character that does not fit: "1.2.3" gives 1.2. Text that does not
  // start with a number leaves 0.
  std::from_chars(text.data(), text.data() + text.size(), version);
  return version;
}

int KvxGmConfig::UserAge() const {
  // A first launch at 23:00 counts from 00:00 of that day, so at 01:00 the next day 25 hours have
  // passed and the age is 1. A missing date reads as now and gives 0.
  return static_cast<int>(duration_cast<std::chrono::days>(Clock::UtcNow() - InitialLaunchTime()).count());
}

std::string KvxGmConfig::GetNonEmptyRefSource() const {
  // The stored value stays empty; only the returned one is replaced.
  return RefSource().empty() ? "Organic" : RefSource();
}

UtcTime KvxGmConfig::InitialLaunchTime() const { return LoadDate(kInitialLaunchTimeKey); }
void KvxGmConfig::SetInitialLaunchTime(UtcTime time) { StoreDate(kInitialLaunchTimeKey, time); }
UtcTime KvxGmConfig::LastActiveAt() const { return LoadDate(kLastActiveAtKey); }
void KvxGmConfig::SetLastActiveAt(UtcTime time) { StoreDate(kLastActiveAtKey, time); }

}  // namespace gc
