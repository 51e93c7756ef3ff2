/*
 * Connects the ads facade to a mediation service, with one unit handler per advert kind.
 * DoInitialize checks the settings, passes on the consent and starts the service; its completion
 * event creates the unit handlers, and Connect wires each one and starts its first load. Failed
 * loads are repeated with a growing delay. Each show gets its own ShowContext, through which the
 * unit's several events are reduced to a single outcome callback.
 */
#include "game/services/ads/mediation_handler.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/data/number_format.h"
#include "game/services/ads/mediation_sdk.h"
#include "game/services/consent/gdpr_consent_manager.h"

namespace loftwing::game {
namespace {

// Without a consent manager the answer is no consent.
bool ConsentFlag() {
  const GdprConsentManager* consent =
      GdprConsentManager::Exists() ? GdprConsentManager::Instance() : nullptr;
  return consent != nullptr && consent->GetContentStatus();
}

}  // namespace

// State of one show, shared by the callbacks subscribed for it. Those callbacks keep it alive, and
// as each show makes a new one, the flags of one show cannot affect the next.
struct MediationHandler::ShowContext {
  bool wasGranted = false;
  bool finished = false;
  std::vector<engine::UiConnection> outcomes;
};

MediationHandler::MediationHandler() = default;
MediationHandler::~MediationHandler() = default;

void MediationHandler::DoInitialize() {
  if (_isInitializing || _rewardedAdHandler || _interstitialAdHandler)
    return;
  // Points at the configured units and does not copy them. CreateAdUnitHandlers reads through it
  // when the service reports back, so the configuration must stay in place until then.
  _activeAdUnitConfig = _androidAdUnits ? &*_androidAdUnits : nullptr;
  if (!_mediationSettings || _activeAdUnitConfig == nullptr || !sdk) {
    engine::Log::Error(
        "[MediationHandler] Mediation Settings or the Ad Unit Config for the current platform are "
        "not assigned in the Inspector!");
    return;
  }
  // Set before Init, so a completion reported from inside that call can clear it again. While it
  // is set, further DoInitialize calls are ignored.
  _isInitializing = true;
  engine::Log::Info("[MediationHandler] Starting SDK Initialization...");
  // Subscribed once: a retry after an empty app key must not hear the success twice.
  if (!initializationSubscribed_) {
    initializationSubscribed_ = true;
    initialization_ =
        sdk->OnSdkInitializationCompleted.Connect([this] { HandleSdkInitializationCompleted(); });
  }
  if (_mediationSettings->AndroidAppKey.empty()) {
    engine::Log::Error(
        "[MediationHandler] App Key is not set correctly in the MediationSettings asset.");
    _isInitializing = false;
    return;
  }
  // The consent goes in before Init, so that the service already has it when it starts.
  sdk->SetHasUserConsent(ConsentFlag());
  sdk->SetMetaData("is_test_suite", "enable");
  sdk->Init(_mediationSettings->AndroidAppKey);
}

void MediationHandler::HandleSdkInitializationCompleted() {
  initialization_.Reset();
  _isInitializing = false;
  if (_rewardedAdHandler || _interstitialAdHandler)
    return;
  engine::Log::Info("[MediationHandler] SDK Initialized. Creating Ad Unit Handlers...");
  CreateAdUnitHandlers();
}

// A kind with an empty unit id gets no handler: it then reads as not ready, and a show of it fails
// at once.
void MediationHandler::CreateAdUnitHandlers() {
  if (!_activeAdUnitConfig->RewardedAdUnitId.empty()) {
    _rewardedAdHandler =
        std::make_unique<RewardedAdUnitHandler>(_activeAdUnitConfig->RewardedAdUnitId, *sdk);
    Connect(*_rewardedAdHandler, &MediationHandler::NotifyRewardedAdAvailabilityChanged,
            _rewardedAdHandler->OnRewardAdFailedToLoad, rewardedReload_);
  }
  if (!_activeAdUnitConfig->InterstitialAdUnitId.empty()) {
    _interstitialAdHandler = std::make_unique<InterstitialAdUnitHandler>(
        _activeAdUnitConfig->InterstitialAdUnitId, *sdk);
    Connect(*_interstitialAdHandler, &MediationHandler::NotifyInterstitialAdAvailabilityChanged,
            _interstitialAdHandler->OnInterstitialAdFailedToLoad, interstitialReload_);
  }
}

// Shared wiring for both kinds; `notify` selects which availability event to raise. The listeners
// keep a reference to `reload`, so it has to outlive the unit. LoadAd comes last, because a result
// reported before the listeners are in place would be missed, and with it the retry.
void MediationHandler::Connect(AdUnitHandler& unit, void (MediationHandler::*notify)(bool),
                               engine::UiEvent<>& failedToLoad, Reload& reload) {
  unit.OnAdAvailabilityChanged.AddListener([this, notify, &reload](bool available) {
    // A load that succeeds starts the next failure's wait from the beginning again.
    if (available)
      reload.nextDelay = 0.0f;
    (this->*notify)(available);
  });
  unit.OnAdRevenuePaid.AddListener(
      [this](const ImpressionData& record) { NotifyAdRevenuePaid(record); });
  failedToLoad.AddListener([this, &unit, &reload] { ScheduleReload(unit, reload); });
  unit.LoadAd();
}

// Despite its name, nextDelay holds the wait used last, and 0 means no failure since the last
// successful load. With the default back-off the waits are 5, 10, 20, 40, 80, 160 and then 240
// seconds, where doubling to 320 meets the cap.
void MediationHandler::ScheduleReload(AdUnitHandler& handler, Reload& reload) {
  const float delay = reload.nextDelay <= 0.0f
                          ? reloadBackoff.firstDelaySeconds
                          : std::min(reload.nextDelay * 2.0f, reloadBackoff.maxDelaySeconds);
  reload.nextDelay = delay;
  engine::Log::Info("[MediationHandler] Loading again in " + engine::FormatFloat(delay) +
                    " s for unit: " + handler.AdUnitId());
  // Replaces a reload still waiting, so a unit has at most one scheduled.
  StopRoutine(reload.pending);
  reload.pending = StartRoutine(ReloadAfter(delay, &handler));
}

// The raw pointer is used after the wait, so the unit must still exist when the delay ends.
engine::Routine MediationHandler::ReloadAfter(float seconds, AdUnitHandler* handler) {
  co_await engine::WaitForSecondsRealtime(seconds);
  handler->LoadAd();
}

// Lets only the first outcome of a show through. The context is marked finished and its
// subscriptions are dropped before the callback runs, so whatever the callback sets off cannot end
// the same show again.
void MediationHandler::Finish(const std::shared_ptr<ShowContext>& context,
                              const Callback& outcome) {
  if (context->finished)
    return;
  context->finished = true;
  context->outcomes.clear();
  if (outcome)
    outcome();
}

void MediationHandler::ShowRewardedAd(const std::string& /*adPlacementName*/, Callback onClosed,
                                      Callback onGranted, Callback onFail) {
  if (!_rewardedAdHandler) {
    engine::Log::Error("[MediationHandler] Rewarded Ad handler is not available.");
    if (onFail)
      onFail();
    return;
  }
  RewardedAdUnitHandler& unit = *_rewardedAdHandler;
  auto context = std::make_shared<ShowContext>();
  // A granted advert also reports its close. The grant ends the show, and wasGranted keeps the
  // close that follows from counting as a second outcome.
  context->outcomes.push_back(unit.OnRewardAdGranted.Connect([context, onGranted] {
    context->wasGranted = true;
    Finish(context, onGranted);
  }));
  context->outcomes.push_back(unit.OnRewardAdClosed.Connect([context, onClosed] {
    if (!context->wasGranted)
      Finish(context, onClosed);
  }));
  context->outcomes.push_back(
      unit.OnRewardAdFailedToShow.Connect([context, onFail] { Finish(context, onFail); }));
  // The subscriptions are made before this call, so events raised during it are heard. If a
  // failure event has already ended the show, this Finish does nothing.
  if (!unit.ShowAd())
    Finish(context, onFail);
}

void MediationHandler::ShowInterstitialAd(const std::string& /*adPlacementName*/, Callback onClosed,
                                          Callback onFail) {
  if (!_interstitialAdHandler) {
    engine::Log::Error("[MediationHandler] Interstitial Ad handler is not available.");
    if (onFail)
      onFail();
    return;
  }
  InterstitialAdUnitHandler& unit = *_interstitialAdHandler;
  auto context = std::make_shared<ShowContext>();
  context->outcomes.push_back(
      unit.OnInterstitialAdClosed.Connect([context, onClosed] { Finish(context, onClosed); }));
  context->outcomes.push_back(
      unit.OnInterstitialAdFailedToShow.Connect([context, onFail] { Finish(context, onFail); }));
  if (!unit.ShowAd())
    Finish(context, onFail);
}

bool MediationHandler::IsRewardedAdReady() const {
  return _rewardedAdHandler && _rewardedAdHandler->IsAdReady();
}

bool MediationHandler::IsInterstitialAdReady() const {
  return _interstitialAdHandler && _interstitialAdHandler->IsAdReady();
}

// Needed only for a change after the start, since DoInitialize reads the consent itself.
void MediationHandler::UpdateTheConsent() {
  if (sdk)
    sdk->SetHasUserConsent(ConsentFlag());
}

void MediationHandler::LaunchTestSuite() {
  if (sdk)
    sdk->LaunchTestSuite();
}

// From here on both kinds read as not ready, and a show request fails at once.
void MediationHandler::OnDestroy() {
  // The unit handlers listen to the service; they go before it does.
  _rewardedAdHandler.reset();
  _interstitialAdHandler.reset();
}

}  // namespace loftwing::game
