#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/net/http_transport.h"

namespace gc {

/// The real network. It speaks HTTPS only, always verifies certificates and host names, follows no
/// redirect, and gives up on a reply of more than a mebibyte.
///
/// `extraAuthority` names a PEM file of authorities to trust beside the system's.
std::unique_ptr<HttpTransport> MakeCurlTransport(const std::filesystem::path& extraAuthority = {});

/// `text` as it may stand in a form or in one part of an address.
std::string EscapeForUrl(const std::string& text);

/// Whether `url` is a well-formed address that begins with "https://".
bool IsHttpsUrl(const std::string& url);

}  // namespace gc
