#pragma once
// The remote configuration: once the services bootstrap is ready, its values are fetched over
// HTTPS from the configured address (none configured: no fetch, and the getters keep answering
// with their not-ready values), activated, and read through typed getters. Numbers are read in the
// C locale with either decimal mark; a value that does not read as the asked type gives the
// not-ready value and a warning.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "game/framework/singletons/analytics_base.h"
#include "game/services/net/web_request.h"
#include "game/services/remote_config/services_bootstrap.h"

namespace loftwing::game {

class RemoteConfig : public AnalyticsBase<RemoteConfig> {
 public:
  static constexpr const char* kTag = "RemoteConfig";
  // The preference key of the address, used when the run names none.
  static constexpr const char* kUrlKey = "remoteConfigUrl";

  // Set on the scene object: the address (empty: the stored one) and the requests' limits.
  std::string fetchUrl;
  WebSettings web;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void FetchDataAsync();
  float GetFloat(const std::string& key) const;
  std::string GetString(const std::string& key) const;
  std::int64_t GetInt(const std::string& key) const;
  bool GetBoolean(const std::string& key) const;
  double GetDouble(const std::string& key) const;

  bool IsRemoteConfigReady() const { return isRemoteConfigReady_; }

 private:
  void OnFetched(const engine::HttpResult& result);
  // The value's text when ready and present.
  const std::string* Find(const std::string& key) const;
  void WarnUnreadable(const std::string& key, const char* type) const;
  template <class Number>
  Number ReadNumber(const std::string& key, std::optional<Number> (*parse)(std::string_view),
                    const char* type) const;

  std::map<std::string, std::string> values;
  bool isRemoteConfigReady_ = false;
  bool fetchStarted_ = false;
  ServicesReadyWait servicesReady_;
};

}  // namespace loftwing::game
