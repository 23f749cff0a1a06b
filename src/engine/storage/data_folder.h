#pragma once

#include <filesystem>
#include <string>

namespace gc {

/// The user's folder for a program's saved data, `$XDG_DATA_HOME/<program>`, made if need be. Fails when it
/// cannot be made.
std::filesystem::path DefaultDataFolder(const std::string& program);

}  // namespace gc
