/*
 * Runs the desktop HTTP client against a local HTTPS server that can answer, stall, trickle or
 * send without end. Most tests use the blocking Fetch and look at either the answer or the text of
 * the error; one uses Get, which answers through a callback on another thread. The fixture gives
 * each test its own server and folder, and requests that trust the server's certificate. The last
 * test needs no server and checks only how an address is split.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>
#include <random>
#include <thread>

#include "engine/net/desktop_http_client.h"
#include "support/https_test_server.h"

namespace loftwing::testing {
namespace {

using engine::DesktopHttpClient;
using engine::HttpRequest;
using engine::HttpResult;
using Clock = std::chrono::steady_clock;

class HttpClientTest : public ::testing::Test {
 protected:
  // The random suffix keeps test processes running at the same time out of each other's folders.
  HttpClientTest()
      : folder_(std::filesystem::temp_directory_path() /
                ("loftwing-http-" + std::to_string(std::random_device{}()))) {
    // The folder must exist before the server, which is handed its path.
    std::filesystem::create_directories(folder_);
    server_ = std::make_unique<HttpsTestServer>(folder_);
  }
  ~HttpClientTest() override {
    // The server is shut down before the folder it was given is deleted beneath it.
    server_.reset();
    std::filesystem::remove_all(folder_);
  }

  HttpRequest Request(const std::string& path) const {
    HttpRequest request;
    request.url = server_->Url(path);
    request.caFile = server_->caFile();
    request.connectTimeout = std::chrono::milliseconds(1000);
    // Short, so that tests of a stalled server end quickly; tests where something else must end
    // the request raise it.
    request.deadline = std::chrono::milliseconds(400);
    return request;
  }

  static HttpResult Fetch(const HttpRequest& request) {
    // The flag stays false for the whole call, being const, and the fetch goes through with it
    // that way.
    const std::atomic<bool> running{false};
    return DesktopHttpClient::Fetch(request, running);
  }

  std::filesystem::path folder_;
  std::unique_ptr<HttpsTestServer> server_;
};

TEST_F(HttpClientTest, AnswersCarryTheirStatusAndBody) {
  server_->body = R"({"greeting":"hi"})";
  // The first entry names its pair type because the list's element type is deduced from it; the
  // other entries are bare braces.
  for (const auto& [path, status] : {std::pair{"/ok", 200}, {"/missing", 404}, {"/broken", 500}}) {
    SCOPED_TRACE(path);
    const HttpResult result = Fetch(Request(path));
    // A 404 or 500 still counts as a result. An error means that no complete answer came, so the
    // status has to be checked separately.
    ASSERT_TRUE(result) << result.error();
    EXPECT_EQ(result.value().status, status);
    EXPECT_EQ(result.value().succeeded(), status == 200);
  }
  EXPECT_EQ(Fetch(Request("/ok")).value().body, R"({"greeting":"hi"})");
  EXPECT_EQ(Fetch(Request("/missing")).value().body, "not here");
}

TEST_F(HttpClientTest, AServerThatStallsOrTricklesIsCutOffAtTheDeadline) {
  // Trickled headers restart the library's read timeout at every byte: only a deadline over the
  // whole request ends them.
  for (const std::string& url :
       {server_->Url("/stall"), server_->Url("/trickle"), server_->TrickleHeadersUrl()}) {
    SCOPED_TRACE(url);
    HttpRequest request = Request("/");
    // The trickled headers have a complete URL of their own rather than a path, so the URL is
    // replaced as a whole.
    request.url = url;
    const Clock::time_point start = Clock::now();
    const HttpResult result = Fetch(request);
    const auto took = Clock::now() - start;
    ASSERT_FALSE(result);
    EXPECT_NE(result.error().find("deadline of 400 ms"), std::string::npos) << result.error();
    // Leaves 1100 ms beyond the deadline for a slow machine, yet fails if the request runs on.
    EXPECT_LT(took, std::chrono::milliseconds(1500));
  }
}

TEST_F(HttpClientTest, ABodyOverTheCapIsRefused) {
  server_->Serve("/big", std::string(3000, 'x'));
  struct Case {
    const char* path;
    std::size_t cap;
    const char* reason;  // empty: answered
  };
  // The cap is inclusive: 3000 bytes pass a cap of 3000 and fail one of 2999. An endless error
  // answer is held to the same cap as an endless good one.
  const Case cases[] = {
      {"/big", 3000, ""},
      {"/big", 2999, "larger than 2999 bytes"},
      {"/endless", 1024 * 1024, "larger than 1048576 bytes"},
      {"/endless_error", 1024 * 1024, "larger than 1048576 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " " + std::to_string(c.cap));
    HttpRequest request = Request(c.path);
    // Long enough that the cap, not the deadline, is what ends an endless body.
    request.deadline = std::chrono::seconds(20);
    request.maxBodyBytes = c.cap;
    const HttpResult result = Fetch(request);
    if (*c.reason == '\0') {
      ASSERT_TRUE(result) << result.error();
      EXPECT_EQ(result.value().body.size(), 3000u);
    } else {
      ASSERT_FALSE(result);
      EXPECT_NE(result.error().find(c.reason), std::string::npos) << result.error();
    }
  }
}

TEST_F(HttpClientTest, RefusesWhatIsNotASecureTrustedServer) {
  HttpRequest plain = Request("/ok");
  plain.url = "http://127.0.0.1/ok";
  HttpRequest stranger = Request("/ok");
  // A certificate made apart from the server's own, so the server cannot be verified against it.
  stranger.caFile = TestCertificate::Make(folder_, "stranger").certificate;
  HttpRequest nobody = Request("/ok");
  nobody.url = "https://127.0.0.1:1/ok";
  struct Case {
    const char* name;
    HttpRequest request;
    const char* reason;
  };
  const Case cases[] = {
      {"plain HTTP", plain, "only HTTPS is allowed, not http"},
      {"untrusted certificate", stranger, "certificate is not trusted"},
      {"nothing listening", nobody, "could not connect"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HttpResult result = Fetch(c.request);
    ASSERT_FALSE(result);
    EXPECT_NE(result.error().find(c.reason), std::string::npos) << result.error();
  }
  // The untrusted case does reach the server's port, but the handshake fails before any request is
  // sent, so the count stays at zero.
  EXPECT_EQ(server_->requests(), 0);
}

TEST_F(HttpClientTest, RequestsCompleteOnAnotherThreadAndClosingTheClientEndsThem) {
  std::promise<std::thread::id> answered;
  auto client = std::make_unique<DesktopHttpClient>();
  client->Get(Request("/ok"), [&answered](const HttpResult& result) {
    EXPECT_TRUE(result);
    answered.set_value(std::this_thread::get_id());
  });
  // Waits here until the callback has run, then compares the thread it ran on with this one.
  EXPECT_NE(answered.get_future().get(), std::this_thread::get_id());

  std::atomic<int> ended{0};
  for (const std::string& url :
       {server_->Url("/trickle"), server_->Url("/stall"), server_->TrickleHeadersUrl()}) {
    HttpRequest slow = Request("/");
    slow.url = url;
    // Far beyond the 2 seconds allowed below, so only closing the client can end these requests in
    // time.
    slow.deadline = std::chrono::seconds(30);
    client->Get(slow, [&ended](const HttpResult& result) {
      EXPECT_FALSE(result);
      ++ended;
    });
  }
  // Gives the requests time to get under way, so that closing has to break off running transfers.
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  const Clock::time_point start = Clock::now();
  // Destroying the client must not return before the callbacks have run, since the count is read
  // straight afterwards with no further wait. They also hold a reference to the counter, which is
  // declared after the client and would otherwise be destroyed first.
  client.reset();
  EXPECT_EQ(ended, 3);
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(2));
}

TEST(HttpsAddressTest, SplitsTheAuthorityAndRefusesAMalformedOne) {
  struct Good {
    const char* url;
    const char* host;
    int port;
    const char* target;
  };
  // A missing or empty port means 443, a query without a path gets a leading slash, the fragment
  // is dropped, and an IPv6 host loses its brackets.
  const Good good[] = {
      {"https://example.org:8443/a/b?c=1", "example.org", 8443, "/a/b?c=1"},
      {"https://example.org", "example.org", 443, "/"},
      {"HTTPS://example.org?q", "example.org", 443, "/?q"},
      {"https://example.org:/x#part", "example.org", 443, "/x"},
      {"https://127.0.0.1:8443", "127.0.0.1", 8443, "/"},
      {"https://[::1]:8443/cfg", "::1", 8443, "/cfg"},
      {"https://[2001:db8::7]/cfg", "2001:db8::7", 443, "/cfg"},
  };
  for (const Good& c : good) {
    SCOPED_TRACE(c.url);
    const auto address = engine::ParseHttpsAddress(c.url);
    ASSERT_TRUE(address) << address.error();
    EXPECT_EQ(address.value().host, c.host);
    EXPECT_EQ(address.value().port, c.port);
    EXPECT_EQ(address.value().target, c.target);
  }
  // Ports must lie within 1 to 65535 and be all digits, and an IPv6 host needs its brackets, as
  // its colons could not be told from the port's. Spaces and line breaks are refused because they
  // would end the target early in the request line or start a new header.
  for (const char* bad :
       {"ftp://x/y", "example.org", "https://", "https://:443/", "https://h:0/", "https://h:99999",
        "https://h:12a", "https://h:1:2", "https://user:pw@h/", "https://[::1", "https://[::1/cfg",
        "https://[::1]x/", "https://[]/", "https://[example.org]/", "https://::1/", "https://h]/",
        "https://h/a b", "https://h/a\r\nX-Injected: 1"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(engine::ParseHttpsAddress(bad));
  }
}

}  // namespace
}  // namespace loftwing::testing
