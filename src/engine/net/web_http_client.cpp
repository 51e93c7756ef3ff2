#include "engine/net/web_http_client.h"

#include <emscripten/emscripten.h>
#include <emscripten/fetch.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace loftwing::engine {

struct WebHttpClient::Pending {
  WebHttpClient* client = nullptr;
  Completion done;
  std::chrono::milliseconds deadline{0};
  std::uint64_t maxBodyBytes = 0;
  double startedMs = 0.0;
  // Name, value, name, value..., then null, as the fetch takes them; kept until it ends.
  std::vector<std::string> headerText;
  std::vector<const char*> headers;
  emscripten_fetch_t* fetch = nullptr;
  bool cancelled = false;
  bool tooLarge = false;
  // Closing a fetch that has not finished reports it again, from inside the close.
  bool reported = false;
};

namespace {

// emscripten 3.1.6 closes a fetch without stopping the browser's request, which would go on
// downloading into the closed fetch's memory: the request is aborted first. An aborted request
// reports nothing more.
EM_JS(void, AbortRequest, (unsigned id), {
  var request = Fetch.xhrs[id - 1];
  if (request)
    request.abort();
});

HttpResult ResultOf(const emscripten_fetch_t& fetch, std::chrono::milliseconds deadline,
                    double elapsedMs, bool cancelled) {
  if (cancelled)
    return HttpResult::Fail("the request was cancelled");
  if (fetch.status == 0) {
    if (elapsedMs >= static_cast<double>(deadline.count()))
      return HttpResult::Fail("no complete answer within the deadline of " +
                              std::to_string(deadline.count()) + " ms");
    return HttpResult::Fail(
        "the request failed: no answer, a network error or a certificate the browser does not "
        "trust");
  }
  std::string body;
  if (fetch.data != nullptr && fetch.numBytes > 0)
    body.assign(fetch.data, static_cast<std::size_t>(fetch.numBytes));
  return HttpResult::Ok(HttpResponse{fetch.status, std::move(body)});
}

}  // namespace

WebHttpClient::WebHttpClient() = default;

WebHttpClient::~WebHttpClient() {
  // Stopping a fetch reports it, which takes it off the list.
  while (!pending_.empty()) {
    pending_.front()->cancelled = true;
    Stop(pending_.front()->fetch);
  }
}

void WebHttpClient::Get(HttpRequest request, Completion done) {
  if (Result<HttpsAddress> address = ParseHttpsAddress(request.url); !address) {
    if (done)
      done(HttpResult::Fail(address.error()));
    return;
  }
  auto pending = std::make_unique<Pending>();
  pending->client = this;
  pending->done = std::move(done);
  pending->deadline = request.deadline;
  pending->maxBodyBytes = request.maxBodyBytes;
  pending->startedMs = emscripten_get_now();
  for (auto& [name, value] : request.headers) {
    pending->headerText.push_back(std::move(name));
    pending->headerText.push_back(std::move(value));
  }
  for (const std::string& text : pending->headerText)
    pending->headers.push_back(text.c_str());
  pending->headers.push_back(nullptr);

  emscripten_fetch_attr_t attributes;
  emscripten_fetch_attr_init(&attributes);
  std::strcpy(attributes.requestMethod, "GET");
  attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attributes.timeoutMSecs = static_cast<unsigned>(std::max<long long>(request.deadline.count(), 1));
  attributes.requestHeaders = pending->headers.data();
  attributes.userData = pending.get();
  attributes.onsuccess = &WebHttpClient::Finished;
  attributes.onerror = &WebHttpClient::Finished;
  attributes.onprogress = &WebHttpClient::Progressed;
  Pending* started = pending.get();
  pending_.push_back(std::move(pending));
  emscripten_fetch_t* fetch = emscripten_fetch(&attributes, request.url.c_str());
  // A fetch that fails at once has already been reported and taken off the list.
  for (const auto& entry : pending_) {
    if (entry.get() == started)
      started->fetch = fetch;
  }
}

void WebHttpClient::Progressed(emscripten_fetch_t* fetch) {
  auto* pending = static_cast<Pending*>(fetch->userData);
  // Without streaming, dataOffset is what has arrived so far; totalBytes is the stated length.
  if (fetch->totalBytes <= pending->maxBodyBytes &&
      fetch->dataOffset + fetch->numBytes <= pending->maxBodyBytes)
    return;
  pending->tooLarge = true;
  Stop(fetch);
}

void WebHttpClient::Stop(emscripten_fetch_t* fetch) {
  AbortRequest(fetch->id);
  Finished(fetch);
}

void WebHttpClient::Finished(emscripten_fetch_t* fetch) {
  auto* pending = static_cast<Pending*>(fetch->userData);
  if (pending->reported)
    return;
  pending->reported = true;
  WebHttpClient* client = pending->client;
  // The last piece may have arrived without a progress report.
  HttpResult result = pending->tooLarge || fetch->numBytes > pending->maxBodyBytes
                          ? HttpResult::Fail("the answer is larger than " +
                                             std::to_string(pending->maxBodyBytes) + " bytes")
                          : ResultOf(*fetch, pending->deadline,
                                     emscripten_get_now() - pending->startedMs, pending->cancelled);
  Completion done = std::move(pending->done);
  emscripten_fetch_close(fetch);
  client->pending_.remove_if([pending](const auto& entry) { return entry.get() == pending; });
  if (done)
    done(std::move(result));
}

}  // namespace loftwing::engine
