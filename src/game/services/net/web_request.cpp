/*
 * Builds requests from a service's limits and brings their results back to the component that
 * asked. The client does the transfer, its completion posts the result to the main thread, and
 * done runs there.
 */
#include "game/services/net/web_request.h"

#include "engine/core/component.h"
#include "engine/core/runtime.h"
#include "game/services/config_file.h"
#include "game/services/main_thread_post.h"

namespace loftwing::game {

WebSettings WebSettings::From(const ConfigFile& config) {
  const WebSettings defaults;
  WebSettings settings;
  // A value out of range keeps the default: 50 is below 100, so the timeout stays at 5000 ms.
  settings.connectTimeout = std::chrono::milliseconds(config.Integer(
      "connectTimeoutMilliseconds", static_cast<int>(defaults.connectTimeout.count()), 100, 60000));
  settings.deadline = std::chrono::milliseconds(config.Integer(
      "deadlineMilliseconds", static_cast<int>(defaults.deadline.count()), 100, 120000));
  return settings;
}

engine::HttpRequest WebSettings::RequestFor(std::string url) const {
  engine::HttpRequest request;
  request.url = std::move(url);
  request.connectTimeout = connectTimeout;
  request.deadline = deadline;
  request.caFile = caFile;
  return request;
}

void WebGet(engine::Component& owner, engine::HttpRequest request, WebResult done) {
  // The component may be gone when the result arrives, so the lambda holds a Ref to it and not the
  // plain reference.
  engine::Ref<engine::Component> receiver(&owner);
  auto deliver = [receiver, done = std::move(done)](engine::HttpResult result) {
    PostToMainThread(receiver, [done, result = std::move(result)] { done(result); });
  };
  engine::HttpClient* client = engine::HttpClient::Of(owner.runtime());
  if (client == nullptr) {
    // This failure takes the same route as a real result, so callers handle both in done.
    deliver(engine::HttpResult::Fail("this platform has no HTTP client"));
    return;
  }
  client->Get(std::move(request), std::move(deliver));
}

}  // namespace loftwing::game
