/*
 * Asks SDL for the folder and copies its C string into a path, while the unique_ptr frees the
 * original with SDL_free.
 */
#include "engine/storage/data_folder.h"

#include <SDL.h>

#include <memory>

#include "engine/core/error.h"

namespace gc {

std::filesystem::path DefaultDataFolder(const std::string& program) {
  const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath("", program.c_str()), &SDL_free);
  if (!path) Fail("There is no folder for saved data ({}). Choose a data folder.", SDL_GetError());
  return path.get();
}

}  // namespace gc
