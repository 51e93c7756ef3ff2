#pragma once
// Gives the runtime the platform's HTTP client: cpp-httplib with OpenSSL on the desktop
// (desktop_http_client.cpp), the browser's own fetch in the browser build (web_http_client.cpp).

namespace loftwing::engine {

class Runtime;

void AddPlatformHttpClient(Runtime& runtime);

}  // namespace loftwing::engine
