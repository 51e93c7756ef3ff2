/*
 * Imitates an advert service whose answers arrive late and by way of another thread. Init and the
 * adverts made here hand their events to Report, which starts a DelayedReport routine on the host;
 * after the wait a worker thread posts the event to the main-thread queue.
 */
#include "game/services/ads/local/local_ad_network.h"

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/worker_thread.h"
#include "game/services/ads/local/local_ad.h"
#include "game/services/main_thread_post.h"

namespace loftwing::game {
namespace {

// The parameters are taken by value because the routine runs on after Report has returned.
engine::Routine DelayedReport(float seconds, engine::Ref<engine::Component> host,
                              std::function<void()> report) {
  co_await engine::WaitForSecondsRealtime(seconds);
  // The lambda borrows host and report from the routine, so it has to run before the routine ends.
  engine::RunOnWorkerThread([&host, &report] { PostToMainThread(host, std::move(report)); });
}

}  // namespace

LocalAdNetwork::LocalAdNetwork(engine::Component& host, LocalAdNetworkSettings settings,
                               LocalAdBehaviour behaviour)
    : host_(&host), settings_(std::move(settings)), behaviour_(behaviour) {}

void LocalAdNetwork::SetMetaData(const std::string& key, const std::string& value) {
  engine::Log::Info("[LocalAdNetwork] Metadata " + key + " = " + value);
}

void LocalAdNetwork::Init(const std::string& appKey) {
  // Taken at this moment, so consent set after Init changes hasUserConsent_ but not this record.
  consentAtInit_ = hasUserConsent_;
  engine::Log::Info("[LocalAdNetwork] Initialising for app key of " +
                    std::to_string(appKey.size()) + " characters, consent " +
                    (hasUserConsent_ ? "given" : "not given"));
  if (initialized_) {
    Report(0.0f, [this] { OnSdkInitializationCompleted.Invoke(); });
    return;
  }
  Report(settings_.initDelaySeconds, [this] {
    initialized_ = true;
    OnSdkInitializationCompleted.Invoke();
  });
}

void LocalAdNetwork::LaunchTestSuite() {
  ++testSuiteLaunches_;
  engine::Log::Info("[LocalAdNetwork] Test suite: behaviour " +
                    std::to_string(static_cast<int>(behaviour_)) + ", consent " +
                    (hasUserConsent_ ? "given" : "not given"));
}

std::unique_ptr<MediationAd> LocalAdNetwork::CreateRewardedAd(const std::string& adUnitId) {
  // The advert keeps a reference to this network, which must therefore outlive it.
  return std::make_unique<LocalAd>(*this, LocalAd::Kind::Rewarded, adUnitId);
}

std::unique_ptr<MediationAd> LocalAdNetwork::CreateInterstitialAd(const std::string& adUnitId) {
  return std::make_unique<LocalAd>(*this, LocalAd::Kind::Interstitial, adUnitId);
}

void LocalAdNetwork::Report(float delaySeconds, std::function<void()> report) {
  if (engine::Component* owner = host_.get())
    owner->StartRoutine(DelayedReport(delaySeconds, host_, std::move(report)));
}

}  // namespace loftwing::game
