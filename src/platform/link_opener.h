#pragma once

#include <string>

namespace gc {

class LinkOpener {
 public:
  virtual ~LinkOpener() = default;

  /// Shows a web address in the system's browser.
  virtual void Open(const std::string& url) = 0;
};

}  // namespace gc
