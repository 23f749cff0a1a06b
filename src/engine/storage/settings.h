#pragma once

#include <string>
#include <string_view>

/// The key-value store that outlives the process: a `SettingsStore` in the application's data
/// folder, or in memory when it has none.
///
/// A change can be read back at once, and reaches the disk with the next `Flush`, pause or quit.
/// An absent key, or one that holds another type, reads as the default.
namespace gc::Settings {

/// Claims and reads the data folder now, rather than at the first use. Throws if it cannot.
void Open();

bool HasKey(std::string_view key);
int GetInt(std::string_view key, int defaultValue = 0);
float GetFloat(std::string_view key, float defaultValue = 0);
std::string GetString(std::string_view key, std::string_view defaultValue = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

/// Makes `key` read as `value` for this run only, or until it is set or deleted.
void OverrideInt(std::string_view key, int value);

void DeleteKey(std::string_view key);
void DeleteAll();

/// Saves what changed. A failure is logged, and the next flush tries again.
void Flush();

}  // namespace gc::Settings
