#include "platform/desktop/browser_link_opener.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace gc {

void BrowserLinkOpener::Open(const std::string& url) {
  if (!url.starts_with("https://")) {
    Log::Error("Not opening {}: it is no https address", url);
  } else if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Error("Cannot open {}: {}", url, SDL_GetError());
  }
}

}  // namespace gc
