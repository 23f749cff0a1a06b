#pragma once

#include "platform/link_opener.h"

namespace gc {

/// Hands an https address to the desktop's browser. Any other is refused, since the desktop would open files
/// too.
class BrowserLinkOpener : public LinkOpener {
 public:
  void Open(const std::string& url) override;
};

}  // namespace gc
