#pragma once
// A GET on behalf of a component: the request runs off the main thread and its result comes back
// through the main-thread queue, only while the component lives.

#include <functional>

#include "engine/net/http_client.h"

namespace loftwing::engine {
class Component;
}

namespace loftwing::game {

using WebResult = std::function<void(const engine::HttpResult&)>;

void WebGet(engine::Component& owner, engine::HttpRequest request, WebResult done);

// The timeouts and trusted certificates of a service's requests, from its configuration.
class ConfigFile;

struct WebSettings {
  // "connectTimeoutMilliseconds" and "deadlineMilliseconds" of a configuration file.
  static WebSettings From(const ConfigFile& config);

  std::chrono::milliseconds connectTimeout{5000};
  std::chrono::milliseconds deadline{15000};
  std::filesystem::path caFile;  // the system's certificates when empty

  engine::HttpRequest RequestFor(std::string url) const;
};

}  // namespace loftwing::game
