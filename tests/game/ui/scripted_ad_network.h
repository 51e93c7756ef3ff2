#pragma once
// The advert network behind the ads facade, played by the test: it says whether a rewarded
// advert is ready, keeps the outcomes of the show it was asked for, and ends that show when the
// test says how (granted, closed early, failed).

#include <string>

#include "game/services/ads/ads_network_handler.h"

namespace loftwing::testing {

class ScriptedAdNetwork : public game::AdsNetworkHandler {
 public:
  struct Show {
    std::string placement;
    Callback onClosed;
    Callback onGranted;
    Callback onFail;
  };

  void DoInitialize() override {}
  void ShowRewardedAd(const std::string& placement, Callback onClosed, Callback onGranted,
                      Callback onFail) override {
    shows += 1;
    pending = Show{placement, std::move(onClosed), std::move(onGranted), std::move(onFail)};
  }
  bool IsRewardedAdReady() const override { return ready; }
  void ShowInterstitialAd(const std::string& /*placement*/, Callback onClosed,
                          Callback /*onFail*/) override {
    onClosed();
  }
  bool IsInterstitialAdReady() const override { return false; }
  void UpdateTheConsent() override {}

  // Ends the pending show; returns a copy of its outcomes, for a test that calls one again late.
  Show Grant() { return End(&Show::onGranted); }
  Show Close() { return End(&Show::onClosed); }
  Show Fail() { return End(&Show::onFail); }

  bool ready = true;
  int shows = 0;
  Show pending;

 private:
  Show End(Callback Show::*outcome) {
    Show ended = pending;
    pending = {};
    if (ended.*outcome)
      (ended.*outcome)();
    return ended;
  }
};

}  // namespace loftwing::testing
