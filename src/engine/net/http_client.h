#pragma once
// The one HTTP interface of the game: a GET runs off the main thread and completes with either a
// response (status and body, whatever the status) or a failure with its reason. Only HTTPS is
// spoken: a plain-HTTP address fails at once. The connection has a time limit, the whole request a
// deadline and the body a size cap, all set per request; the trusted certificates can be replaced
// (tests trust their own). The desktop serves it with cpp-httplib and OpenSSL; the browser build
// with its fetch.
//
//   runtime.AddSystem<DesktopHttpClient>();           // desktop start-up
//   HttpClient::Of(runtime)->Get(request, onDone);      // onDone runs on the request's thread

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/frame_system.h"
#include "engine/core/result.h"

namespace loftwing::engine {

class Runtime;

struct HttpRequest {
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::chrono::milliseconds connectTimeout{5000};
  std::chrono::milliseconds deadline{15000};
  // A longer body fails the request: what the game fetches is a few kilobytes.
  std::size_t maxBodyBytes = std::size_t{1024} * 1024;
  // The certificates to trust, as a PEM file; the system's when empty.
  std::filesystem::path caFile;
};

struct HttpResponse {
  int status = 0;
  std::string body;
  bool succeeded() const { return status >= 200 && status < 300; }
};

using HttpResult = Result<HttpResponse>;

// The parts of an HTTPS address the client connects with.
struct HttpsAddress {
  std::string host;
  int port = 443;
  std::string target = "/";  // path and query
};

// The address, or why it is refused (not HTTPS, user information, a malformed host or port). An
// IPv6 host is written in brackets ("https://[::1]:8443/") and kept without them.
Result<HttpsAddress> ParseHttpsAddress(const std::string& url);

class HttpClient : public FrameSystem {
 public:
  using Completion = std::function<void(HttpResult)>;

  // The runtime's client; nullptr when the platform set none up.
  static HttpClient* Of(const Runtime& runtime);

  SystemOrder order() const override { return SystemOrder::Network; }

  // Starts the request; `done` is called once, on another thread.
  virtual void Get(HttpRequest request, Completion done) = 0;
};

}  // namespace loftwing::engine
