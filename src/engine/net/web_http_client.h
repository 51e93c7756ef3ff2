#pragma once
// The browser build's HTTP client: emscripten's fetch, which is the browser's own request. The
// browser checks certificates (a request's caFile is not used) and keeps one overall timeout, so
// the request's deadline becomes that timeout, and a certificate or network error arrives as a
// failure. A GET sends only the request's own headers: no Content-Type, which would make every
// request to another origin wait for a CORS preflight. A body past the request's cap is refused as
// soon as the browser reports that much. Completions come on the main thread, between frames;
// destroying the client cancels what is still running.

#include <list>
#include <memory>

#include "engine/net/http_client.h"

struct emscripten_fetch_t;

namespace loftwing::engine {

class WebHttpClient final : public HttpClient {
 public:
  WebHttpClient();
  ~WebHttpClient() override;
  WebHttpClient(const WebHttpClient&) = delete;
  WebHttpClient& operator=(const WebHttpClient&) = delete;

  void Get(HttpRequest request, Completion done) override;

 private:
  struct Pending;
  static void Progressed(emscripten_fetch_t* fetch);
  // Ends a fetch still running and reports it.
  static void Stop(emscripten_fetch_t* fetch);
  static void Finished(emscripten_fetch_t* fetch);

  std::list<std::unique_ptr<Pending>> pending_;
};

}  // namespace loftwing::engine
