#include "services/tracker/kvx_gm_helper.h"

#include "engine/net/curl_transport.h"
#include "foundations/kvx_log.h"
#include "services/tracker/json_text.h"
#include "services/tracker/kvx_gm.h"

namespace gc::KvxGmHelper {
namespace {

using namespace KorvaxUtils;

constexpr int kNoReturnCode = -1;
constexpr std::size_t kMaxLoggedBytes = 2000;

const KvxLog kLog("KvxGmHelper", DebugLevels::Info);

std::string Without(const std::string& text, const std::string& secret) {
  if (secret.empty()) return text;
  std::string rest;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find(secret, from)) != text.npos; from = at + secret.size()) {
    rest.append(text, from, at - from).append("(hidden)");
  }
  return rest.append(text, from);
}

std::string FitForLog(std::string text, const std::string& secret) {
  const auto hide = [&](const std::string& hidden) {
    text = Without(Without(text, hidden), EscapeForUrl(hidden));
  };
  hide(secret);
  if (KvxGm::Config()) hide(KvxGm::Config()->SecretKey());
  return text.substr(0, kMaxLoggedBytes);
}

}  // namespace

Form CreatePlayerRequest() {
  Form form = KvxGm::CreateRequest();
  form.Add("playerId", KvxGm::PlayerId());
  return form;
}

void AddAttribution(Form& form) {
  const KvxGmConfig& config = *KvxGm::Config();
  form.AddUnlessEmpty("adjustId", config.AdjustId());
  if (const std::string source = config.RefSource(); !source.empty()) {
    const int code = KvxGm::RefSourceConverter().Convert(source);
    form.Add("refSource", code == static_cast<int>(RefSource::None) ? source : std::to_string(code));
  }
  form.AddUnlessEmpty("refCampaign", config.RefCampaign());
  form.AddUnlessEmpty("refAdGroup", config.RefAdGroup());
  form.AddUnlessEmpty("refCreative", config.RefCreative());
}

HttpRequest Post(std::string_view path, const Form& form, double timeout) {
  return Http::Post(KvxGm::ConfiguredAccount->trackerUrl + std::string(path), form, timeout);
}

bool GetServerResult(const std::string& response, std::optional<JsonObject>& result,
                     const std::string& secret) {
  result.reset();
  JsonValue parsed;
  try {
    parsed = Json::Deserialize(response);
  } catch (const JsonParseError&) {
    kLog.Error("Response CAN NOT be parsed: " + FitForLog(response, secret));
    return false;
  }
  if (const auto* object = parsed.As<JsonObject>()) result = *object;

  const JsonValue* member = parsed.Find(kReturnCodeKey);
  const std::optional<int> code = member ? JsonText::Parse<int>(*member) : kNoReturnCode;
  if (code == 0) return true;

  std::string line = fmt::format("Server Error! ServerReturnCode: {}", code.value_or(0));
  if (member)
    line += " result[\"ServerReturnCode\"] = " + FitForLog(JsonText::Of(*member).value_or(""), secret);
  kLog.Error(line);
  return false;
}

std::string DescribeFailure(const HttpReply& reply, const std::string& secret) {
  return fmt::format("\nresponseCode: {}\nerror: {}\ntext: {}", reply.status, reply.error,
                     FitForLog(reply.text, secret));
}

std::string DescribeRejection(const HttpReply& reply, const std::string& secret) {
  return fmt::format(" responseCode: {} errorCode: {}", reply.status, FitForLog(reply.text, secret));
}

}  // namespace gc::KvxGmHelper
