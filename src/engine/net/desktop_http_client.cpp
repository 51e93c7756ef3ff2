/*
 * Runs blocking GETs on worker threads and turns their outcome into a response or a readable
 * reason. Get starts a Worker whose thread calls Fetch, hands the result to the completion and
 * then raises `finished`; a later Get, or the destructor, joins it. `lock_` guards the list of
 * workers, while `stopping_` is an atomic that running fetches poll without the lock.
 */
#include "engine/net/desktop_http_client.h"

#include <httplib.h>

#include <chrono>

namespace loftwing::engine {
namespace {

using Clock = std::chrono::steady_clock;

std::string Milliseconds(std::chrono::milliseconds span) {
  return std::to_string(span.count()) + " ms";
}

// The deadline is tested first because a transfer stopped by it comes back from the library as
// some other error.
std::string FailureReason(httplib::Error error, const HttpRequest& request, bool pastDeadline) {
  if (pastDeadline)
    return "no complete answer within the deadline of " + Milliseconds(request.deadline);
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
  // Fixed before connecting, so the time spent on the connection counts towards the deadline.
  const Clock::time_point end = Clock::now() + request.deadline;

  httplib::SSLClient client(address.value().host, address.value().port);
  client.enable_server_certificate_verification(true);
  if (!request.caFile.empty())
    client.set_ca_cert_path(request.caFile.string());
  client.set_connection_timeout(request.connectTimeout);
  // No single wait may outlast the whole deadline.
  client.set_read_timeout(request.deadline);
  client.set_write_timeout(request.deadline);
  client.set_keep_alive(false);

  httplib::Headers headers;
  for (const auto& [name, value] : request.headers)
    headers.emplace(name, value);
  // Checked at every piece of the body, however the server sends it (sized or chunked).
  bool pastDeadline = false;
  auto inTime = [&] {
    // Once past, the flag stays set. Returning false from either callback makes the library abort
    // the transfer.
    pastDeadline = pastDeadline || Clock::now() > end;
    return !pastDeadline && !cancelled;
  };
  std::string body;
  httplib::Result answer = client.Get(
      address.value().target, headers,
      [&](const char* data, std::size_t length) {
        body.append(data, length);
        return inTime();
      },
      [&](std::uint64_t, std::uint64_t) { return inTime(); });
  // Checks once more, since a stalled server may have let the deadline pass without a callback
  // running.
  inTime();
  // Comes before the error test: a cancelled transfer also has no usable answer and would be
  // reported as an ordinary failure.
  if (cancelled)
    return HttpResult::Fail("the request was cancelled");
  if (!answer || pastDeadline)
    return HttpResult::Fail(FailureReason(answer.error(), request, pastDeadline));
  // The library hands only successful bodies to the receiver; others stay on the response.
  if (body.empty())
    body = std::move(answer->body);
  return HttpResult::Ok(HttpResponse{answer->status, std::move(body)});
}

}  // namespace loftwing::engine
