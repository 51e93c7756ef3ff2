#pragma once
// Shows interstitials on its own. Level-based (the default): the first once the player reaches
// `_firstLevel`, later ones at the first level end after a cool-down of play time. Time-based: a
// timer shows one whenever it runs out, and every level end shows one when it is ready. Stops for
// good when adverts are removed. Each TryShowAd call hears exactly one of its two callbacks; a call
// while a show is pending is refused at once with onAdFailed.

#include <functional>
#include <limits>
#include <string>

#include "engine/ui/ui_event.h"
#include "game/framework/singletons/singleton_component.h"

namespace loftwing::game {

enum class InterstitialShowTypes { LevelBased = 0, TimeBased = 1 };

class AutoInterstitialController : public SingletonComponent<AutoInterstitialController> {
 public:
  using Callback = std::function<void()>;
  static constexpr const char* FirstAdShownKey = "hasShownFirstAutoAd";
  static constexpr float kHeld = std::numeric_limits<float>::max();

  // Set on the scene object.
  InterstitialShowTypes _interstitialShowType = InterstitialShowTypes::LevelBased;
  float _firstInterval = 120.0f;
  int _firstLevel = 5;
  float _standardInterval = 60.0f;
  float _retryInterval = 30.0f;
  std::string _adPlacementName = "AutoInterstitial";

  void Start() override;
  void Update() override;

  void TryShowAd(int levelNumber, Callback onAdClosed, Callback onAdFailed);
  void ResetTimer();

  float TimeRemaining() const { return timeRemaining_; }
  InterstitialShowTypes InterstitialShowType() const { return _interstitialShowType; }
  bool isDisabled() const { return _isDisabled; }
  bool showPending() const { return showPending_; }

 private:
  void StartLevelbasedProcess(int levelNumber);
  void StartTimebasedProcess();
  void HandleAdClosed();
  void HandleAdFailed();
  void HandleAdsRemoved();
  void Disable();

  float timeRemaining_ = 0.0f;
  bool _hasShownFirstAd = false;
  bool _isDisabled = false;
  bool _levelBasedInterstitialAdWillBeShown = false;
  bool showPending_ = false;
  Callback registeredOnAdClosed;
  Callback registeredOnAdFailed;
  engine::UiConnection adsRemoved_;
};

}  // namespace loftwing::game
