/*
 * Plays one advert through load, show and close, with the network's behaviour choosing the
 * outcome. LoadAd leads to FinishLoad, which sets ready_; ShowAd uses that up and puts a
 * TestAdvertView on screen, whose close button leads to ClosedByPlayer. Results pass through the
 * network's Report, so listeners hear them later than the call that caused them.
 */
#include "game/services/ads/local/local_ad.h"

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/templates.h"
#include "game/services/ads/local/local_ad_network.h"
#include "game/services/ads/local/test_advert_view.h"

namespace loftwing::game {

LocalAd::LocalAd(LocalAdNetwork& network, Kind kind, std::string adUnitId)
    : network_(network), kind_(kind), info_{std::move(adUnitId)} {}

// The view is kept across scene loads and its close callback points at this object, so it must go
// when the object goes.
LocalAd::~LocalAd() {
  if (engine::GameObject* view = view_.get())
    view->runtime().Destroy(*view);
}

void LocalAd::LoadAd() {
  if (loading_ || ready_)
    return;
  loading_ = true;
  const LocalAdNetworkSettings& settings = network_.settings();
  switch (network_.behaviour()) {
    case LocalAdBehaviour::Fill:
    case LocalAdBehaviour::ShowFail:
      network_.Report(settings.loadDelaySeconds, [this] { FinishLoad(true, {}); });
      break;
    case LocalAdBehaviour::Slow:
      network_.Report(settings.slowLoadDelaySeconds, [this] { FinishLoad(true, {}); });
      break;
    case LocalAdBehaviour::NoFill:
      network_.Report(settings.loadDelaySeconds, [this] { FinishLoad(false, "No fill"); });
      break;
    case LocalAdBehaviour::LoadFail:
      network_.Report(settings.loadDelaySeconds,
                      [this] { FinishLoad(false, "Network error: the advert request failed"); });
      break;
  }
}

void LocalAd::FinishLoad(bool filled, const std::string& error) {
  // Both flags settle before the event, so a listener that asks IsAdReady or loads again sees the
  // new state.
  loading_ = false;
  ready_ = filled;
  if (filled) {
    OnAdLoaded.Invoke(info_);
  } else {
    OnAdLoadFailed.Invoke(AdError{error});
  }
}

void LocalAd::ShowAd() {
  if (!ready_ || view_.alive()) {
    FailDisplay("No advert is ready to show");
    return;
  }
  // The loaded advert is used up even when displaying it fails, so another show needs a new
  // LoadAd.
  ready_ = false;
  if (network_.behaviour() == LocalAdBehaviour::ShowFail) {
    FailDisplay("The advert could not be displayed");
    return;
  }
  engine::Component* host = network_.host();
  engine::GameObject* view =
      host != nullptr ? host->runtime().templates().Instantiate(LocalAdNetwork::kAdvertTemplate)
                      : nullptr;
  TestAdvertView* advert =
      view != nullptr ? view->GetComponentInChildren<TestAdvertView>() : nullptr;
  // Reached with no host, no instance, or an instance without a TestAdvertView, which is destroyed
  // so that it does not stay behind.
  if (advert == nullptr) {
    if (view != nullptr)
      view->runtime().Destroy(*view);
    FailDisplay("The test advert has no view to show");
    return;
  }
  view->runtime().scenes().DontDestroyOnLoad(*view);
  view_ = view;
  advert->Begin(kind_ == Kind::Rewarded, network_.settings().countdownSeconds,
                [this] { ClosedByPlayer(); });
  const double revenue = kind_ == Kind::Rewarded ? network_.settings().rewardedRevenue
                                                 : network_.settings().interstitialRevenue;
  // One report carries both events, so the impression comes after the display.
  network_.Report(0.0f, [this, revenue] {
    OnAdDisplayed.Invoke(info_);
    network_.OnImpressionDataReady.Invoke(ImpressionData{revenue, info_.adUnitId});
  });
}

void LocalAd::ClosedByPlayer() {
  view_.reset();
  if (kind_ == Kind::Rewarded) {
    const AdReward reward{network_.settings().rewardName, network_.settings().rewardAmount};
    // Queued before the close, because MediationHandler takes a close with no grant before it as
    // an advert without a reward.
    network_.Report(0.0f, [this, reward] { OnAdRewarded.Invoke(info_, reward); });
  }
  network_.Report(0.0f, [this] { OnAdClosed.Invoke(info_); });
}

void LocalAd::FailDisplay(const std::string& message) {
  network_.Report(0.0f, [this, message] { OnAdDisplayFailed.Invoke(AdError{message}, info_); });
}

}  // namespace loftwing::game
