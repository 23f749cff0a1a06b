/*
 * Forwards free functions to one store shared by the whole program. Reads ask that store for a
 * pointer to a value and accept it only in the expected type, while writes wrap the value in the
 * store's own type first.
 */
#include "engine/storage/settings.h"

#include <utility>

#include "engine/application.h"
#include "engine/core/global.h"
#include "engine/storage/settings_store.h"

namespace gc {
namespace {

/// The store of the running application, which saves itself at pause and quit.
struct ApplicationStore : Tracked, SettingsStore {
  // The options are read here, so an application must be current by the first use of any setting.
  ApplicationStore() : SettingsStore(Application::Current().Options().dataFolder) {
    Application::PauseChanged.Add(this, [this](bool paused) {
      if (paused) Flush();
    });
    Application::Quitting.Add(this, [this] { Flush(); });
  }
};

Global<ApplicationStore> store;

}  // namespace

void Settings::Open() { *store; }

bool Settings::HasKey(std::string_view key) { return store->Find(key) != nullptr; }

int Settings::GetInt(std::string_view key, int defaultValue) {
  // std::get_if gives null for a null pointer too, so an absent key needs no check of its own. A
  // stored 3000000000 does not fit a 32-bit int and gives the default.
  const auto* number = std::get_if<std::int64_t>(store->Find(key));
  return number && std::in_range<int>(*number) ? static_cast<int>(*number) : defaultValue;
}

float Settings::GetFloat(std::string_view key, float defaultValue) {
  // A 3 in the file is an integer and gives the default here; SetFloat saves it as 3.0.
  const auto* number = std::get_if<double>(store->Find(key));
  return number ? static_cast<float>(*number) : defaultValue;
}

std::string Settings::GetString(std::string_view key, std::string_view defaultValue) {
  const auto* text = std::get_if<std::string>(store->Find(key));
  return text ? *text : std::string(defaultValue);
}

void Settings::SetInt(std::string_view key, int value) { store->Set(key, std::int64_t{value}); }
void Settings::SetFloat(std::string_view key, float value) { store->Set(key, double{value}); }
void Settings::SetString(std::string_view key, std::string_view value) {
  store->Set(key, std::string(value));
}
void Settings::OverrideInt(std::string_view key, int value) { store->Override(key, std::int64_t{value}); }

void Settings::DeleteKey(std::string_view key) { store->Delete(key); }
void Settings::DeleteAll() { store->DeleteAll(); }
void Settings::Flush() { store->Flush(); }

}  // namespace gc
