#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/net/http.h"
#include "foundations/json.h"

/// What all of the tracker's requests share.
///
/// A server may quote a request in its reply. So the secret key is taken out of any reply that goes to a log,
/// and so is `secret`, where a function takes one: the request's receipt or token.
namespace gc::KvxGmHelper {

constexpr double kTimeout = 10;
/// Real seconds before a request that must arrive is sent again.
constexpr float kRetryInterval = 10;
constexpr std::string_view kReturnCodeKey = "ServerReturnCode";

/// `KvxGm::CreateRequest` and the player's id.
Form CreatePlayerRequest();
/// Adds those of the attribution id and the referral values that are stored.
void AddAttribution(Form& form);

/// `path` is such as "/initialize".
HttpRequest Post(std::string_view path, const Form& form, double timeout);

/// Whether a reply says that all went well. `result` gets the reply when that is a JSON object, accepted or
/// not.
bool GetServerResult(const std::string& response, std::optional<KorvaxUtils::JsonObject>& result,
                     const std::string& secret = {});

// The two ways in which an error line goes on about a reply.
std::string DescribeFailure(const HttpReply& reply, const std::string& secret = {});
std::string DescribeRejection(const HttpReply& reply, const std::string& secret = {});

}  // namespace gc::KvxGmHelper
