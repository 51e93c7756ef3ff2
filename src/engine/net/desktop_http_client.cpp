#include "engine/net/desktop_http_client.h"

#include <fcntl.h>
#include <httplib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>

namespace loftwing::engine {
namespace {

using Clock = std::chrono::steady_clock;

// How soon a cancelled request notices.
constexpr std::chrono::milliseconds kCancelCheck{20};

std::string Milliseconds(std::chrono::milliseconds span) {
  return std::to_string(span.count()) + " ms";
}

std::string FailureReason(httplib::Error error, const HttpRequest& request) {
  switch (error) {
    case httplib::Error::Connection:
    case httplib::Error::ConnectionTimeout:
      return "could not connect within " + Milliseconds(request.connectTimeout);
    case httplib::Error::SSLServerVerification:
      return "the server's certificate is not trusted";
    case httplib::Error::SSLConnection:
      return "the secure connection failed";
    case httplib::Error::SSLLoadingCerts:
      return "the trusted certificates could not be loaded";
    case httplib::Error::Read:
      return "the answer could not be read";
    case httplib::Error::Write:
      return "the request could not be sent";
    default:
      return "the request failed: " + httplib::to_string(error);
  }
}

// Ends a request at its deadline, or soon after it is cancelled, whatever it waits for then (the
// handshake, the headers, the body): it shuts the request's socket down, which fails every read
// and write on it. The library's own timeouts restart at every byte, so they cannot bound a
// request whose server trickles.
class RequestWatch {
 public:
  RequestWatch(Clock::time_point end, const std::atomic<bool>& cancelled)
      : end_(end), cancelled_(cancelled), thread_([this] { Run(); }) {}
  ~RequestWatch() {
    {
      std::lock_guard guard(lock_);
      finished_ = true;
    }
    wake_.notify_all();
    thread_.join();
    if (socket_ >= 0)
      ::close(socket_);
  }
  RequestWatch(const RequestWatch&) = delete;
  RequestWatch& operator=(const RequestWatch&) = delete;

  // The socket the request connects on. The watch holds a copy of it, so the number cannot be
  // reused by another file before the watch is done with it.
  void Follow(int socket) {
    std::lock_guard guard(lock_);
    if (socket_ >= 0)
      ::close(socket_);
    socket_ = ::fcntl(socket, F_DUPFD_CLOEXEC, 0);
    if (fired_ && socket_ >= 0)
      ::shutdown(socket_, SHUT_RDWR);
  }
  bool expired() const {
    std::lock_guard guard(lock_);
    return expired_;
  }

 private:
  void Run() {
    std::unique_lock guard(lock_);
    while (!finished_) {
      const Clock::time_point now = Clock::now();
      if (now >= end_ || cancelled_) {
        expired_ = now >= end_;
        fired_ = true;
        if (socket_ >= 0)
          ::shutdown(socket_, SHUT_RDWR);
        return;
      }
      wake_.wait_until(guard, std::min(end_, now + kCancelCheck));
    }
  }

  const Clock::time_point end_;
  const std::atomic<bool>& cancelled_;
  mutable std::mutex lock_;
  std::condition_variable wake_;
  int socket_ = -1;
  bool finished_ = false;
  bool fired_ = false;
  bool expired_ = false;
  std::thread thread_;  // last: it starts once the rest is set up
};

}  // namespace

DesktopHttpClient::~DesktopHttpClient() {
  // Raised before the joins, so that running fetches give up at their next progress check instead
  // of running to their end.
  stopping_ = true;
  std::lock_guard guard(lock_);
  for (auto& worker : workers_)
    worker->thread.join();
}

// The caller holds `lock_`. Raising `finished` is the last thing a thread does, so these joins
// hardly wait.
void DesktopHttpClient::JoinFinished() {
  for (auto it = workers_.begin(); it != workers_.end();) {
    if ((*it)->finished) {
      (*it)->thread.join();
      it = workers_.erase(it);
    } else {
      ++it;
    }
  }
}

void DesktopHttpClient::Get(HttpRequest request, Completion done) {
  std::lock_guard guard(lock_);
  JoinFinished();
  auto worker = std::make_unique<Worker>();
  // The thread keeps this plain pointer. It stays valid because moving the unique_ptr into the
  // list does not move the Worker, which is erased only after a join.
  Worker* running = worker.get();
  running->thread =
      std::thread([this, running, request = std::move(request), done = std::move(done)] {
        HttpResult result = Fetch(request, stopping_);
        if (done)
          done(std::move(result));
        running->finished = true;
      });
  workers_.push_back(std::move(worker));
}

HttpResult DesktopHttpClient::Fetch(const HttpRequest& request,
                                    const std::atomic<bool>& cancelled) {
  Result<HttpsAddress> address = ParseHttpsAddress(request.url);
  if (!address)
    return HttpResult::Fail(address.error());
  RequestWatch watch(Clock::now() + request.deadline, cancelled);

  httplib::SSLClient client(address.value().host, address.value().port);
  client.enable_server_certificate_verification(true);
  if (!request.caFile.empty())
    client.set_ca_cert_path(request.caFile.string());
  client.set_connection_timeout(request.connectTimeout);
  client.set_read_timeout(request.deadline);
  client.set_write_timeout(request.deadline);
  client.set_keep_alive(false);
  client.set_socket_options([&watch](socket_t socket) { watch.Follow(socket); });

  httplib::Headers headers;
  for (const auto& [name, value] : request.headers)
    headers.emplace(name, value);
  std::string body;
  bool tooLarge = false;
  const auto fits = [&](std::uint64_t bytes) {
    tooLarge = tooLarge || bytes > request.maxBodyBytes;
    return !tooLarge;
  };
  httplib::Result answer = client.Get(
      address.value().target, headers,
      [&](const char* data, std::size_t length) {
        if (!fits(std::uint64_t{body.size()} + length))
          return false;
        body.append(data, length);
        return true;
      },
      // A stated length over the cap is refused before any of the body is read.
      [&](std::uint64_t, std::uint64_t total) { return fits(total); });
  if (cancelled)
    return HttpResult::Fail("the request was cancelled");
  if (watch.expired())
    return HttpResult::Fail("no complete answer within the deadline of " +
                            Milliseconds(request.deadline));
  if (tooLarge)
    return HttpResult::Fail("the answer is larger than " + std::to_string(request.maxBodyBytes) +
                            " bytes");
  if (!answer)
    return HttpResult::Fail(FailureReason(answer.error(), request));
  // The library hands only successful bodies to the receiver; others stay on the response.
  if (body.empty())
    body = std::move(answer->body);
  return HttpResult::Ok(HttpResponse{answer->status, std::move(body)});
}

}  // namespace loftwing::engine
