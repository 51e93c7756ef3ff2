/*
 * Registers the fetch-based client as the HTTP client of the browser build.
 */
#include "engine/core/runtime.h"
#include "engine/net/platform_http_client.h"
#include "engine/net/web_http_client.h"

namespace loftwing::engine {

void AddPlatformHttpClient(Runtime& runtime) {
  runtime.AddSystem<WebHttpClient>();
}

}  // namespace loftwing::engine
