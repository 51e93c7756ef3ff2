#pragma once
// One advert object of the local advert network: it loads (or fails to) after the network's delay
// and shows the full-screen test advert. A rewarded advert grants its reward when the player
// closes it after the countdown, then reports its close.

#include <string>

#include "engine/core/ref.h"
#include "game/services/ads/mediation_sdk.h"

namespace loftwing::engine {
class GameObject;
}

namespace loftwing::game {

class LocalAdNetwork;

class LocalAd final : public MediationAd {
 public:
  enum class Kind { Rewarded, Interstitial };

  LocalAd(LocalAdNetwork& network, Kind kind, std::string adUnitId);
  ~LocalAd() override;

  void LoadAd() override;
  bool IsAdReady() const override { return ready_; }
  void ShowAd() override;

  Kind kind() const { return kind_; }

 private:
  void FinishLoad(bool filled, const std::string& error);
  void ClosedByPlayer();
  void FailDisplay(const std::string& message);

  LocalAdNetwork& network_;
  Kind kind_;
  AdInfo info_;
  bool loading_ = false;
  bool ready_ = false;
  engine::Ref<engine::GameObject> view_;
};

}  // namespace loftwing::game
