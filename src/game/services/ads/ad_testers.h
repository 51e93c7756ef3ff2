#pragma once
// Debug buttons for test builds (the services scene): each shows one advert kind through the ads
// facade and is pressable exactly while that kind is ready. A granted test reward also reaches the
// coin balance.

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_event.h"

namespace loftwing::engine {
class Button;
}

namespace loftwing::game {

class AdRewardTester : public engine::Component {
 public:
  // Set on the scene object.
  engine::Ref<engine::Button> _showRewardAdButton;
  std::string _adPlacementName = "TestRewardPlacement";

  void Start() override;

  int playerCoins() const { return _playerCoins; }

 private:
  void Refresh(bool ready);
  void OnPressed();

  int _playerCoins = 0;
  engine::UiConnection click_;
  engine::UiConnection availability_;
};

class AdInterstitialTester : public engine::Component {
 public:
  // Set on the scene object.
  engine::Ref<engine::Button> _showInterstitialAdButton;
  std::string _adPlacementName = "TestInterstitialPlacement";

  void Start() override;

 private:
  void Refresh(bool ready);
  void OnPressed();

  engine::UiConnection click_;
  engine::UiConnection availability_;
};

}  // namespace loftwing::game
