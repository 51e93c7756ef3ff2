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
  HttpClientTest()
      : folder_(std::filesystem::temp_directory_path() /
                ("loftwing-http-" + std::to_string(std::random_device{}()))) {
    std::filesystem::create_directories(folder_);
    server_ = std::make_unique<HttpsTestServer>(folder_);
  }
  ~HttpClientTest() override {
    server_.reset();
    std::filesystem::remove_all(folder_);
  }

  HttpRequest Request(const std::string& path) const {
    HttpRequest request;
    request.url = server_->Url(path);
    request.caFile = server_->caFile();
    request.connectTimeout = std::chrono::milliseconds(1000);
    request.deadline = std::chrono::milliseconds(400);
    return request;
  }

  static HttpResult Fetch(const HttpRequest& request) {
    const std::atomic<bool> running{false};
    return DesktopHttpClient::Fetch(request, running);
  }

  std::filesystem::path folder_;
  std::unique_ptr<HttpsTestServer> server_;
};

TEST_F(HttpClientTest, AnswersCarryTheirStatusAndBody) {
  server_->body = R"({"greeting":"hi"})";
  for (const auto& [path, status] : {std::pair{"/ok", 200}, {"/missing", 404}, {"/broken", 500}}) {
    SCOPED_TRACE(path);
    const HttpResult result = Fetch(Request(path));
    ASSERT_TRUE(result) << result.error();
    EXPECT_EQ(result.value().status, status);
    EXPECT_EQ(result.value().succeeded(), status == 200);
  }
  EXPECT_EQ(Fetch(Request("/ok")).value().body, R"({"greeting":"hi"})");
  EXPECT_EQ(Fetch(Request("/missing")).value().body, "not here");
}

TEST_F(HttpClientTest, AServerThatStallsOrTricklesIsCutOffAtTheDeadline) {
  for (const char* path : {"/stall", "/trickle"}) {
    SCOPED_TRACE(path);
    const Clock::time_point start = Clock::now();
    const HttpResult result = Fetch(Request(path));
    const auto took = Clock::now() - start;
    ASSERT_FALSE(result);
    EXPECT_NE(result.error().find("deadline of 400 ms"), std::string::npos) << result.error();
    EXPECT_LT(took, std::chrono::milliseconds(1500));
  }
}

TEST_F(HttpClientTest, RefusesWhatIsNotASecureTrustedServer) {
  HttpRequest plain = Request("/ok");
  plain.url = "http://127.0.0.1/ok";
  HttpRequest stranger = Request("/ok");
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
  EXPECT_EQ(server_->requests(), 0);
}

TEST_F(HttpClientTest, RequestsCompleteOnAnotherThreadAndClosingTheClientEndsThem) {
  std::promise<std::thread::id> answered;
  auto client = std::make_unique<DesktopHttpClient>();
  client->Get(Request("/ok"), [&answered](const HttpResult& result) {
    EXPECT_TRUE(result);
    answered.set_value(std::this_thread::get_id());
  });
  EXPECT_NE(answered.get_future().get(), std::this_thread::get_id());

  HttpRequest slow = Request("/trickle");
  slow.deadline = std::chrono::seconds(30);
  std::atomic<bool> ended{false};
  client->Get(slow, [&ended](const HttpResult& result) {
    EXPECT_FALSE(result);
    ended = true;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  const Clock::time_point start = Clock::now();
  client.reset();
  EXPECT_TRUE(ended);
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(2));
}

TEST(HttpsAddressTest, SplitsHostPortAndTarget) {
  const auto address = engine::ParseHttpsAddress("https://example.org:8443/a/b?c=1");
  ASSERT_TRUE(address);
  EXPECT_EQ(address.value().host, "example.org");
  EXPECT_EQ(address.value().port, 8443);
  EXPECT_EQ(address.value().target, "/a/b?c=1");
  EXPECT_EQ(engine::ParseHttpsAddress("https://example.org").value().target, "/");
  for (const char* bad : {"ftp://x/y", "example.org", "https://", "https://h:0/", "https://h:99999",
                          "https://user:pw@h/"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(engine::ParseHttpsAddress(bad));
  }
}

}  // namespace
}  // namespace loftwing::testing
