#pragma once
// Carries coin rewards to the coin counter: a flight of small coin images from where the reward
// is shown to the counter, the balance rising as the coins land. It keeps the pools of those
// images, opens the level-completed popup with the configured rewards when the game asks, and
// flies coins granted outside a level (a purchase, a gift) to the shop or menu counter.
//
// Whatever happens to its coins, a flight pays exactly its amount: a flight cut short (the next
// level recalls every coin still out) pays what it has not paid yet at once.

#include <deque>
#include <glm/vec3.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/framework/events/event_name.h"
#include "game/framework/events/event_param.h"
#include "game/framework/events/event_subscription.h"
#include "game/framework/singletons/singleton_component.h"
#include "game/progression/coin_amount.h"
#include "game/progression/rewards/reward_model.h"

namespace loftwing::game {

class RewardManager : public SingletonComponent<RewardManager> {
 public:
  static constexpr const char* kTag = "RewardManager";
  static constexpr const char* kCoinPool = "coin";
  static constexpr const char* kLevelEndCoin = "level-end-coin";
  static constexpr const char* kCoinSound = "coin-level-end";
  static constexpr int kRewardFlightCoins = 20;
  static constexpr float kCoinFadeSeconds = 0.25f;
  static constexpr int kPathResolution = 10;

  struct Events {
    LOFTWING_EVENT(COMPLETE_HOME_COIN_ANIMATION);
  };

  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;

  // A copy of the pool's image, active at the world position; null when no pool has that name.
  engine::GameObject* GetItemFromPool(const std::string& type, glm::vec3 position,
                                      glm::vec3 eulerAngles = glm::vec3(0.0f));
  // Parks a copy that is out of the pool; a copy that is not out is left alone.
  void ReturnToPool(const std::string& type, engine::GameObject& copy);
  // Settles every flight still running and takes all copies back.
  void ResetPools();
  int GetPoolObjectSize(const std::string& type) const;

  // The reward flight of `count` coins, on the manager: it goes on when the caller hides.
  void PlayRewardCoinAnim(glm::vec3 startPos, glm::vec3 targetPos, CoinAmount count);
  engine::Routine PlayRewardCoinAnimation(glm::vec3 startPos, glm::vec3 targetPos,
                                          CoinAmount count);
  // Coins granted outside a level, flying to the counter `placement` names ("Popup", "Menu").
  void PlayPurchaseCoinAnim(CoinAmount amount, const std::string& procedureType, float duration,
                            float delay, float radiusSize, const std::string& placement);
  int CalculateCoinCount(CoinAmount amount) const;
  engine::GameObject* GetTarget(const std::string& placement) const;
  // Start, the midpoint pushed sideways by up to `arcVal` along x, target.
  std::vector<glm::vec3> MoveInArc(glm::vec3 startPos, glm::vec3 targetPos, float arcVal);
  glm::vec3 GetRandomPosition(glm::vec3 center);
  float GetTotalMoveDuration() const { return totalMoveDuration + moveDuration; }

  std::vector<RewardModel>& GetRewardModels() { return rewardModels; }
  RewardModel* GetRewardModel(RewardType type);
  void UpdateRewardCount(RewardType type, CoinAmount count);

  // Flights under way.
  std::size_t runningFlights() const { return flights_.size(); }
  const std::vector<engine::Ref<engine::GameObject>>& activeItems() const { return activeItems_; }

  // Set on the scene object.
  engine::Ref<engine::GameObject> shopCoinPos;
  engine::Ref<engine::GameObject> menuCoinPos;
  engine::Ref<engine::GameObject> midPointPos;
  engine::Ref<engine::GameObject> coinContainer;
  float moveDuration = 0.5f;
  float totalMoveDuration = 1.0f;
  // How far a flight's path bows sideways, in canvas units of the coin container.
  float arcSize = 140.0f;
  std::vector<RewardModel> rewardModels;
  std::vector<RewardPoolItem> items;

 private:
  struct Flight;

  void OpenPopup(const EventParam& param);
  void OnLevelStarted(const EventParam& param);
  engine::GameObject* MakeCopy(const RewardPoolItem& item);
  const RewardPoolItem* PoolItem(const std::string& type) const;
  // Pays up to `part` of the flight's amount, never more than it has left to pay.
  void Grant(Flight& flight, CoinAmount part);
  void Settle(Flight& flight);
  void SettleAll();
  std::shared_ptr<Flight> NewFlight(CoinAmount amount, std::string procedureType);
  void EndFlight(const std::shared_ptr<Flight>& flight);
  // Launches one pooled coin along `path`; `landed` runs when it arrives, unless its flight ended.
  void LaunchCoin(const std::shared_ptr<Flight>& flight, glm::vec3 from,
                  std::vector<glm::vec3> path, float duration, float delay,
                  std::function<void()> landed);
  engine::Routine PurchaseCoinAnimation(CoinAmount amount, std::string procedureType,
                                        float duration, float delay, float radiusSize,
                                        std::string placement);
  float WorldArc() const;

  std::map<std::string, std::deque<engine::Ref<engine::GameObject>>> itemDictionary_;
  std::vector<engine::Ref<engine::GameObject>> activeItems_;
  std::vector<std::shared_ptr<Flight>> flights_;
  EventSubscriptions subscriptions_;
};

}  // namespace loftwing::game
