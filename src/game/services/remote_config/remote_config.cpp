/*
 * Fetches a JSON object once the services are ready and serves its values as text, numbers or
 * booleans. Enabling starts the wait, FetchDataAsync checks the address and sends the GET, and
 * OnFetched fills the table and marks it ready. The getters read that table through Find, so
 * before a successful fetch they return an empty text, zero or false. A failed fetch is logged and
 * leaves the table as it was.
 */
#include "game/services/remote_config/remote_config.h"

#include <algorithm>
#include <cctype>

#include "engine/core/runtime.h"
#include "engine/data/json_read.h"
#include "engine/data/number_format.h"
#include "engine/data/preferences.h"
#include "game/framework/log/logger.h"
#include "game/services/remote_config/services_bootstrap.h"

namespace loftwing::game {
namespace {

std::string Lowered(std::string text) {
  // std::tolower accepts only unsigned char values and EOF, so a char that may be negative is
  // converted first.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

void RemoteConfig::Awake() {
  AnalyticsBase<RemoteConfig>::Awake();
  // An address already set on the object wins over the stored preference.
  if (fetchUrl.empty())
    fetchUrl = runtime().preferences().GetString(kUrlKey);
}

void RemoteConfig::OnEnable() {
  servicesReady_.Start([this] { FetchDataAsync(); });
}

void RemoteConfig::OnDisable() {
  servicesReady_.Stop();
}

void RemoteConfig::FetchDataAsync() {
  if (fetchStarted_)
    return;
  // Set before the address is checked, so enabling the component again does not repeat a refused
  // or failed fetch.
  fetchStarted_ = true;
  if (fetchUrl.empty()) {
    Logger::Log(kTag, "No remote configuration address is set; nothing is fetched");
    return;
  }
  // A configuration that would travel in the clear is refused outright.
  if (engine::Result<engine::HttpsAddress> address = engine::ParseHttpsAddress(fetchUrl);
      !address) {
    Logger::LogError(kTag, "The remote configuration address is refused: " + address.error());
    return;
  }
  // The owner given to WebGet is this same component and results are dropped once it is gone, so
  // the lambda uses self without a test.
  engine::Ref<RemoteConfig> self(this);
  WebGet(*this, web.RequestFor(fetchUrl),
         [self](const engine::HttpResult& result) { self->OnFetched(result); });
}

void RemoteConfig::OnFetched(const engine::HttpResult& result) {
  if (!result) {
    Logger::LogWarning(kTag, "Fetch failed for unknown reason: " + result.error());
    return;
  }
  const engine::HttpResponse& response = result.value();
  if (!response.succeeded()) {
    Logger::LogWarning(
        kTag, "Fetch failed for unknown reason: status " + std::to_string(response.status));
    return;
  }
  engine::Result<nlohmann::json> parsed = engine::ParseJson(response.body);
  if (!parsed || !parsed.value().is_object()) {
    Logger::LogWarning(kTag, "Fetch failed for unknown reason: the answer of " +
                                 std::to_string(response.body.size()) +
                                 " bytes is not a JSON object");
    return;
  }
  std::map<std::string, std::string> fetched;
  // Text is kept as it is, since dump would put quotes round it. Other values become their JSON
  // text, so the number 3 and the text "3" are both kept as 3.
  for (const auto& [key, value] : parsed.value().items())
    fetched[key] = value.is_string() ? value.get<std::string>() : value.dump();
  // The table is replaced as a whole, so a key absent from the new answer does not linger.
  values = std::move(fetched);
  isRemoteConfigReady_ = true;
  Logger::Log(kTag,
              "Remote configuration activated with " + std::to_string(values.size()) + " values");
}

const std::string* RemoteConfig::Find(const std::string& key) const {
  if (!isRemoteConfigReady_)
    return nullptr;
  auto found = values.find(key);
  // The pointer leads into the table and is good only until that is replaced, so the getters use
  // it at once.
  return found != values.end() ? &found->second : nullptr;
}

void RemoteConfig::WarnUnreadable(const std::string& key, const char* type) const {
  Logger::LogWarning(kTag, "The value of \"" + key + "\" is not a " + type + "; using its default");
}

std::string RemoteConfig::GetString(const std::string& key) const {
  const std::string* text = Find(key);
  return text != nullptr ? *text : std::string();
}

// Zero comes back in two cases: for an absent key, without a warning, and for a text that parse
// refuses, with one.
template <class Number>
Number RemoteConfig::ReadNumber(const std::string& key,
                                std::optional<Number> (*parse)(std::string_view),
                                const char* type) const {
  const std::string* text = Find(key);
  if (text == nullptr)
    return Number{};
  const std::optional<Number> value = parse(*text);
  if (!value)
    WarnUnreadable(key, type);
  return value.value_or(Number{});
}

// The parsers go in as lambdas: given their bare addresses, the browser build's linker (LLVM 14)
// typed the references wrongly and would have linked a trap in their place.
float RemoteConfig::GetFloat(const std::string& key) const {
  return ReadNumber<float>(
      key, [](std::string_view text) { return engine::ParseFloat(text); }, "number");
}

double RemoteConfig::GetDouble(const std::string& key) const {
  return ReadNumber<double>(
      key, [](std::string_view text) { return engine::ParseDouble(text); }, "number");
}

std::int64_t RemoteConfig::GetInt(const std::string& key) const {
  return ReadNumber<std::int64_t>(
      key, [](std::string_view text) { return engine::ParseInteger(text); }, "whole number");
}

bool RemoteConfig::GetBoolean(const std::string& key) const {
  const std::string* text = Find(key);
  if (text == nullptr)
    return false;
  // Case is ignored, so "TRUE" gives true; "1" is neither word and gives false with a warning.
  const std::string lowered = Lowered(*text);
  if (lowered == "true")
    return true;
  if (lowered != "false")
    WarnUnreadable(key, "boolean");
  return false;
}

}  // namespace loftwing::game
