#pragma once
// The desktop's HTTP client: each request on a thread of its own over cpp-httplib and OpenSSL,
// with the server's certificate and host name verified. The deadline covers the whole request,
// from the connection to the last byte of the body: a server that stalls or trickles bytes cannot
// hold a request past it, nor can one that sends more than the request's cap fill the memory.
// Destroying the client cancels what is still running, which ends within a moment (a host name
// lookup under way excepted: the system's resolver cannot be interrupted), and waits for its
// threads.

#include <atomic>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/net/http_client.h"

namespace loftwing::engine {

class DesktopHttpClient final : public HttpClient {
 public:
  DesktopHttpClient() = default;
  ~DesktopHttpClient() override;
  DesktopHttpClient(const DesktopHttpClient&) = delete;
  DesktopHttpClient& operator=(const DesktopHttpClient&) = delete;

  void Get(HttpRequest request, Completion done) override;

  // The request, run on the calling thread; `cancelled` stops it early.
  static HttpResult Fetch(const HttpRequest& request, const std::atomic<bool>& cancelled);

 private:
  struct Worker {
    std::thread thread;
    std::atomic<bool> finished{false};
  };
  void JoinFinished();

  std::mutex lock_;
  std::list<std::unique_ptr<Worker>> workers_;
  std::atomic<bool> stopping_{false};
};

}  // namespace loftwing::engine
