/*
 * Tests the online services against a local HTTPS server: the remote configuration, the cloud
 * request of UserManager and the start of the social service, and apart from the fixture the
 * address and language helpers. Requests run on their own threads, so the tests wait with
 * RunUntil, which alternates a frame with a short real sleep. Refused, missing, stalled or
 * unreadable answers must leave the configuration not ready, or reach the failure callback of the
 * cloud request.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/net/desktop_http_client.h"
#include "game/framework/main_thread/invoke_on_main_thread.h"
#include "game/services/cloud/language_helper.h"
#include "game/services/cloud/network_helper.h"
#include "game/services/cloud/user_manager.h"
#include "game/services/remote_config/remote_config.h"
#include "game/services/remote_config/services_bootstrap.h"
#include "game/services/remote_config/social_sdk_initializer.h"
#include "support/headless_test.h"
#include "support/https_test_server.h"

namespace loftwing::testing {
namespace {

using game::RemoteConfig;
using game::UserManager;

// Placed in the record's body, so one search tells whether the body reached the caller and another
// whether it got into the log.
constexpr const char* kMarker = "RECORD-MARKER-5d41402a";

class OnlineServicesTest : public HeadlessTest {
 protected:
  // The base class is constructed before server_, so dataFolder() can already be used here.
  OnlineServicesTest() : server_(dataFolder()) {
    game::InvokeOnMainThread::CreateInstance();
    runtime().AddSystem<engine::DesktopHttpClient>();
  }

  game::WebSettings QuickWeb() const {
    game::WebSettings web;
    web.connectTimeout = std::chrono::milliseconds(1000);
    // Must stay well under the 1.5 s that RunUntil waits at the least, or a stalled request would
    // still be open when the test gives up.
    web.deadline = std::chrono::milliseconds(400);
    // The client is told to trust this server's authority, which is why a second server with its
    // own certificate is refused.
    web.caFile = server_.caFile();
    return web;
  }

  RemoteConfig& MakeRemoteConfig(const std::string& url) {
    // Holds activation until the address and limits are set, so that the fetch does not start with
    // the defaults.
    engine::Runtime::ActivationHold hold(runtime());
    auto& remote = runtime().CreateObject("RemoteConfig").AddComponent<RemoteConfig>();
    remote.fetchUrl = url;
    remote.web = QuickWeb();
    runtime().CreateObject("ServicesBootstrap").AddComponent<game::ServicesBootstrap>();
    return remote;
  }

  // Waits up to 300 rounds of one frame and 5 ms of sleep, at least 1.5 s of real time, and
  // returns whether the condition came true. It is asked once more after the loop, so one met in
  // the last round counts; done must therefore bear repeated calls.
  bool RunUntil(const std::function<bool()>& done) {
    // The request runs on its own thread: give it real time between frames.
    for (int i = 0; i < 300 && !done(); ++i) {
      RunFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
  }

  HttpsTestServer server_;
};

TEST_F(OnlineServicesTest, FetchedRemoteConfigurationIsActivatedAndReadInTheCLocale) {
  // The values mix types on purpose: speed is a string with a decimal comma that must read as 3.5,
  // and broken is a string that is no number.
  server_.Serve("/config", R"({"speed": "3,5", "lives": 5, "title": "Spring", "ads": true,
                                "ratio": 0.25, "broken": "fast"})");
  RemoteConfig& remote = MakeRemoteConfig(server_.Url("/config"));
  // No frame has run yet, so the getters must answer with zero or an empty string and not fail.
  EXPECT_FALSE(remote.IsRemoteConfigReady());
  EXPECT_EQ(remote.GetInt("lives"), 0);
  EXPECT_EQ(remote.GetString("title"), "");
  ASSERT_TRUE(RunUntil([&] { return remote.IsRemoteConfigReady(); }));
  EXPECT_FLOAT_EQ(remote.GetFloat("speed"), 3.5f);
  EXPECT_DOUBLE_EQ(remote.GetDouble("ratio"), 0.25);
  EXPECT_EQ(remote.GetInt("lives"), 5);
  EXPECT_EQ(remote.GetString("title"), "Spring");
  EXPECT_TRUE(remote.GetBoolean("ads"));
  // A value that cannot be read gives 0 and a log entry; a key that does not exist gives 0 as
  // well.
  EXPECT_EQ(remote.GetDouble("broken"), 0.0);
  EXPECT_TRUE(log().Contains("The value of \"broken\" is not a number"));
  EXPECT_EQ(remote.GetInt("absent"), 0);
  // All the reads above are served from the one fetched answer.
  EXPECT_EQ(server_.requests(), 1);
}

TEST_F(OnlineServicesTest, RemoteConfigurationStaysNotReadyWithoutAnAddressOrAfterAFailure) {
  struct Case {
    const char* name;
    std::string url;
    // Both the expected reason and the signal that ends the wait. The log is not emptied between
    // cases, so each text must be particular to its case.
    const char* logged;
  };
  const std::vector<Case> cases = {
      {"no address", "", "No remote configuration address"},
      {"plain HTTP", "http://127.0.0.1/config", "address is refused: only HTTPS is allowed"},
      {"missing", server_.Url("/missing"), "status 404"},
      {"not JSON", server_.Url("/ok"), "is not a JSON object"},
      {"stalled", server_.Url("/stall"), "deadline"},
  };
  log().ExpectError("address is refused");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RemoteConfig& remote = MakeRemoteConfig(c.url);
    EXPECT_TRUE(RunUntil([&] { return log().Contains(c.logged); }));
    EXPECT_FALSE(remote.IsRemoteConfigReady());
    EXPECT_EQ(remote.GetString("anything"), "");
    // Both objects go, and a frame runs, before the next case creates them again; otherwise two
    // bootstraps would exist side by side.
    runtime().Destroy(remote.gameObject());
    runtime().Destroy(game::ServicesBootstrap::Instance()->gameObject());
    RunFrames(1);
  }
}

TEST_F(OnlineServicesTest, TheCloudFetchSucceedsOnlyWithATrustedTimelyAnswerAndNeverLogsTheRecord) {
  server_.body = std::string(R"({"uid":")") + kMarker + R"("})";
  // A server whose certificate the client was not told to trust.
  std::filesystem::create_directories(dataFolder() / "stranger");
  // Has a folder of its own, so its certificate files do not mix with those of server_.
  HttpsTestServer stranger(dataFolder() / "stranger");
  auto& users = runtime().CreateObject("UserManager").AddComponent<UserManager>();
  // Trusts the authority of server_ alone, which the case with the untrusted certificate relies
  // on.
  users.web = QuickWeb();
  struct Case {
    const char* name;
    std::string url;
    bool succeeds;
  };
  const std::vector<Case> cases = {
      {"record", server_.Url("/ok"), true},
      {"404", server_.Url("/missing"), false},
      {"500", server_.Url("/broken"), false},
      {"stall", server_.Url("/stall"), false},
      {"trickle", server_.Url("/trickle"), false},
      {"untrusted certificate", stranger.Url("/ok"), false},
      {"plain HTTP", "http://127.0.0.1/ok", false},
  };
  log().ExpectError("Cloud request failed");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Fresh for each case, so an answer to an earlier request cannot end this wait.
    std::optional<std::string> body;
    std::optional<std::string> failure;
    users.GetRequest(
        c.url, [&body](const std::string& text) { body = text; },
        [&failure](const std::string& reason) { failure = reason; });
    ASSERT_TRUE(RunUntil([&] { return body || failure; }));
    // Together the two checks demand exactly one callback: the body on success, the reason on
    // failure.
    EXPECT_EQ(body.has_value(), c.succeeds);
    EXPECT_EQ(failure.has_value(), !c.succeeds);
    if (body) {
      EXPECT_NE(body->find(kMarker), std::string::npos);
    }
  }
  EXPECT_TRUE(log().Contains("Cloud request answered 200 with"));
  // The success above did log its status, so a count of zero shows that the entry leaves the
  // record's content out.
  EXPECT_EQ(log().Count(kMarker), 0u);
}

TEST_F(OnlineServicesTest, TheSocialServiceStartsAndReportsTheAppsActivation) {
  auto& social = runtime().CreateObject("Social").AddComponent<game::SocialSdkInitializer>();
  RunFrames(2);
  // The cast gives null if another implementation is in use, and the test then stops before
  // reading its counters.
  auto* local = dynamic_cast<game::LocalSocialSdk*>(social.sdk.get());
  ASSERT_NE(local, nullptr);
  EXPECT_TRUE(local->IsInitialized());
  EXPECT_EQ(local->activations(), 1);
}

TEST(NetworkHelperTest, GivesAnAddressOfTheAskedFamilyOrNothing) {
  const std::string ipv4 = game::NetworkHelper::GetIP(game::NetworkHelper::ADDRESSFAM::IPv4);
  // An empty address passes, so the test also holds on a machine without a network or without
  // IPv6. inet_pton returns 1 only for a valid address of the family asked for.
  in_addr parsed4{};
  EXPECT_TRUE(ipv4.empty() || inet_pton(AF_INET, ipv4.c_str(), &parsed4) == 1) << ipv4;
  const std::string ipv6 = game::NetworkHelper::GetIP(game::NetworkHelper::ADDRESSFAM::IPv6);
  in6_addr parsed6{};
  EXPECT_TRUE(ipv6.empty() || inet_pton(AF_INET6, ipv6.c_str(), &parsed6) == 1) << ipv6;
  EXPECT_EQ(game::LanguageHelper::getCultureInfo("Turkish"), "tr-TR");
  EXPECT_EQ(game::LanguageHelper::getCultureInfo("Spanish"), "es-ES");
  // German stands for a language without an entry of its own and falls back to en-US.
  EXPECT_EQ(game::LanguageHelper::getCultureInfo("German"), "en-US");
}

}  // namespace
}  // namespace loftwing::testing
