#pragma once
// A loopback HTTPS server for the tests, on 127.0.0.1 and a free port, with a certificate made for
// it by the fixture (and handed to the client as the one to trust). Routes:
//   /ok        200 with body()        /missing  404       /broken  500
//   /stall     answers only after `stallSeconds`, or when the server stops
//   /trickle   200, one byte every 50 ms, 40 bytes in all
//   /endless   200 and a body that never ends, as fast as the client takes it
//   /endless_error  the same with status 500
// Any other path answers 200 with the body set for it by Serve. A second listener,
// TrickleHeadersUrl, answers every request with a status line and then header bytes, one every
// 50 ms, for ever: what the library's server cannot be made to do.

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class SSLServer;
}
struct ssl_ctx_st;

namespace loftwing::testing {

// A self-signed certificate for 127.0.0.1 and its key, as PEM files in `folder`.
struct TestCertificate {
  std::filesystem::path certificate;
  std::filesystem::path key;
  static TestCertificate Make(const std::filesystem::path& folder, const std::string& name);
};

class HttpsTestServer {
 public:
  explicit HttpsTestServer(const std::filesystem::path& folder);
  ~HttpsTestServer();
  HttpsTestServer(const HttpsTestServer&) = delete;
  HttpsTestServer& operator=(const HttpsTestServer&) = delete;

  // "https://127.0.0.1:PORT" + path.
  std::string Url(const std::string& path) const;
  std::string TrickleHeadersUrl() const;
  // The certificate the client must trust to reach this server.
  const std::filesystem::path& caFile() const { return certificate_.certificate; }

  void Serve(const std::string& path, std::string body);
  std::string body = "hello";
  float stallSeconds = 5.0f;
  // Requests received so far.
  int requests() const { return requests_; }

 private:
  TestCertificate certificate_;
  std::unique_ptr<httplib::SSLServer> server_;
  std::thread thread_;
  int port_ = 0;
  std::mutex lock_;
  std::condition_variable wake_;
  std::atomic<bool> stopping_{false};
  std::atomic<int> requests_{0};
  std::map<std::string, std::string> routes_;

  void TrickleHeaders();
  void TrickleHeadersTo(int connection);
  ssl_ctx_st* rawContext_ = nullptr;
  int rawListener_ = -1;
  int rawPort_ = 0;
  std::thread rawThread_;
};

}  // namespace loftwing::testing
