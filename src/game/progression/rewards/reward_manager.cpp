/*
 * Pays coin rewards by flying pooled coin images and raising the balance as they land. A reward or
 * purchase request starts a routine that registers a Flight, launches its coins through
 * LaunchCoin, and waits until they are down or the flight has been settled. Landings pay through
 * Grant, which caps the total at the flight's amount, and EndFlight drops the flight and saves. On
 * disable, pause or pool reset, SettleAll pays what running flights still owe, and their ended
 * flag stops later landings from paying again. Copies move between the queues in itemDictionary_
 * and the list activeItems_.
 */
#include "game/progression/rewards/reward_manager.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/audio/haptics.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "game/flow/level_result.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/events/game_constants.h"
#include "game/framework/popups/popup_manager.h"
#include "game/framework/save/save_manager.h"
#include "game/framework/sound/sound_manager.h"
#include "game/progression/coins/coin_manager.h"
#include "game/progression/rewards/coin_pooled_object.h"

namespace loftwing::game {

// The account of one payout, shared by flights_ and the routine that runs it; coin callbacks hold
// it weakly. Granted never passes amount, and once ended is set Grant pays nothing more.
struct RewardManager::Flight {
  CoinAmount amount = 0;
  CoinAmount granted = 0;
  std::string procedureType;
  // The coins' paths; a path finished or killed (its coin recalled) reads as gone.
  std::vector<engine::Ref<engine::Tween>> paths;
  bool ended = false;

  bool CoinsInTheAir() const {
    return std::any_of(paths.begin(), paths.end(), [](const engine::Ref<engine::Tween>& path) {
      const engine::Tween* tween = path.get();
      return tween != nullptr && tween->active();
    });
  }
};

namespace {

void PlayCoinSound(bool playingCheck) {
  if (SoundManager::Exists())
    SoundManager::Instance()->Play(RewardManager::kCoinSound, false, 0.0f, 1.0f, 1.0f,
                                   playingCheck);
}

}  // namespace

void RewardManager::Awake() {
  SingletonComponent<RewardManager>::Awake();
  subscriptions_.ListenWhileEnabled(*this, GameConstants::GameEvents::OPEN_POPUP,
                                    &RewardManager::OpenPopup);
  for (const char* start : {GameConstants::LEVEL_EVENTS::LEVEL_STARTED,
                            GameConstants::MENU_SYSTEM_EVENTS::CHALLENGE_STARTED})
    subscriptions_.ListenWhileEnabled(*this, start, &RewardManager::OnLevelStarted);
}

void RewardManager::Start() {
  for (const RewardPoolItem& item : items) {
    // The queue is created even for a size of 0, since ReturnToPool turns away a type that has no
    // queue.
    auto& queue = itemDictionary_[item.type];
    for (int i = 0; i < item.size; ++i) {
      if (engine::GameObject* copy = MakeCopy(item))
        queue.emplace_back(*copy);
    }
  }
}

void RewardManager::OnDisable() {
  // Coins still flying are paid before the app may be closed for good.
  SettleAll();
}

// Pays at the moment of pausing, as the app may not come back. Coins still in the air can finish
// their paths afterwards, but land without paying.
void RewardManager::OnApplicationPause(bool paused) {
  if (paused)
    SettleAll();
}

// Makes an inactive copy under the coin container, or returns null when the template gives none.
// The mark holds the pool's name, and ResetPools recalls a copy only by that mark, so a coin
// template needs a CoinPooledObject.
engine::GameObject* RewardManager::MakeCopy(const RewardPoolItem& item) {
  engine::GameObject* container = coinContainer.get();
  engine::GameObject* copy = runtime().templates().Instantiate(
      item.templateName, container != nullptr ? &container->transform() : nullptr);
  if (copy == nullptr)
    return nullptr;
  copy->SetActive(false);
  if (auto* mark = copy->GetComponent<CoinPooledObject>())
    mark->SetType(item.type);
  return copy;
}

// With duplicate types the first entry wins. The pointer leads into items, so it must not be kept
// across a change to that list.
const RewardPoolItem* RewardManager::PoolItem(const std::string& type) const {
  auto found = std::find_if(items.begin(), items.end(),
                            [&](const RewardPoolItem& item) { return item.type == type; });
  return found != items.end() ? &*found : nullptr;
}

// Takes the copy that has waited longest, or makes a new one when the queue has run dry, so a pool
// can grow past its configured size. The copy counts as out until ReturnToPool takes it back.
engine::GameObject* RewardManager::GetItemFromPool(const std::string& type, glm::vec3 position,
                                                   glm::vec3 eulerAngles) {
  engine::GameObject* copy = nullptr;
  auto pool = itemDictionary_.find(type);
  while (pool != itemDictionary_.end() && !pool->second.empty() && copy == nullptr) {
    copy = pool->second.front().get();  // a copy destroyed from outside is skipped
    pool->second.pop_front();
  }
  if (copy == nullptr) {
    engine::Log::Warning("Pool with type " + type +
                         " doesn't exist or is empty. Creating new object.");
    const RewardPoolItem* item = PoolItem(type);
    if (item == nullptr) {
      engine::Log::Error("No pool item of type " + type + " is defined.");
      return nullptr;
    }
    copy = MakeCopy(*item);
    if (copy == nullptr)
      return nullptr;
    // Gives a type without a queue an empty one, so that the new copy can be returned later.
    itemDictionary_.try_emplace(type);
  }
  // Placed before it is activated, so the copy does not show at the spot where it was parked.
  copy->transform().SetPosition(position);
  copy->transform().SetEulerAngles(eulerAngles);
  copy->SetActive(true);
  activeItems_.emplace_back(*copy);
  return copy;
}

void RewardManager::ReturnToPool(const std::string& type, engine::GameObject& copy) {
  auto pool = itemDictionary_.find(type);
  if (pool == itemDictionary_.end()) {
    engine::Log::Warning("Pool with type " + type + " doesn't exist.");
    return;
  }
  // Only a copy that is out goes back: a second return would queue it twice and hand one copy
  // to two flights.
  auto out = std::find(activeItems_.begin(), activeItems_.end(), &copy);
  if (out == activeItems_.end())
    return;
  activeItems_.erase(out);
  // The path runs on the copy and the fade on its canvas group, so both are killed. A tween left
  // running would move or fade the copy while it is parked or on its next flight.
  engine::TweenManager& tweens = engine::TweenManager::Of(runtime());
  tweens.Kill(copy);
  if (auto* group = copy.GetComponent<engine::CanvasGroup>())
    tweens.Kill(*group);
  copy.SetActive(false);
  if (engine::GameObject* container = coinContainer.get())
    copy.transform().SetParent(&container->transform(), false);
  copy.transform().SetLocalPosition(glm::vec3(0.0f));
  pool->second.emplace_back(copy);
}

// Settling comes first: a recalled coin no longer lands, so its share has to be paid before its
// path is killed.
void RewardManager::ResetPools() {
  SettleAll();
  // Walks a snapshot, because ReturnToPool erases from activeItems_ during the loop.
  const std::vector<engine::Ref<engine::GameObject>> out = activeItems_;
  for (const engine::Ref<engine::GameObject>& ref : out) {
    engine::GameObject* copy = ref.get();
    const auto* mark = copy != nullptr ? copy->GetComponent<CoinPooledObject>() : nullptr;
    if (mark != nullptr)
      ReturnToPool(mark->GetPoolObjectType(), *copy);
  }
  // Copies destroyed from outside cannot be returned, so their dead references are dropped here.
  std::erase_if(activeItems_, [](const auto& ref) { return !ref.alive(); });
}

// Settled flights stay in flights_ until their own routine reaches EndFlight. Settle must not add
// or remove flights, as this loop walks the list directly.
void RewardManager::SettleAll() {
  for (const std::shared_ptr<Flight>& flight : flights_)
    Settle(*flight);
}

void RewardManager::OnLevelStarted(const EventParam& /*param*/) {
  ResetPools();
}

// Gives the configured size, not the number of copies waiting at the moment; an unknown type gives
// 0.
int RewardManager::GetPoolObjectSize(const std::string& type) const {
  const RewardPoolItem* item = PoolItem(type);
  return item != nullptr ? item->size : 0;
}

// The flight is listed before its first coin leaves, so SettleAll can find it from the start.
std::shared_ptr<RewardManager::Flight> RewardManager::NewFlight(CoinAmount amount,
                                                                std::string procedureType) {
  auto flight = std::make_shared<Flight>();
  flight->amount = amount;
  flight->procedureType = std::move(procedureType);
  flights_.push_back(flight);
  return flight;
}

// Pays nothing itself: the amount must have been granted or settled before, since Grant refuses an
// ended flight.
void RewardManager::EndFlight(const std::shared_ptr<Flight>& flight) {
  flight->ended = true;
  std::erase(flights_, flight);
  // Kept at once: a crash or a kill from here on does not take the coins back.
  SaveProgress();
}

// Pays the smaller of the part and what is left: with an amount of 1000 and 950 granted, a part of
// 100 pays 50. A part of zero or less pays nothing.
void RewardManager::Grant(Flight& flight, CoinAmount part) {
  const CoinAmount left = CoinDifference(flight.amount, flight.granted);
  const CoinAmount paid = std::min(part, left);
  if (paid <= 0 || flight.ended)
    return;
  // Booked before the balance changes, so a settlement set off by CoinAdd would not pay the same
  // part again.
  flight.granted = CoinSum(flight.granted, paid);
  if (CoinManager* coins = CoinManager::Instance())
    coins->CoinAdd(paid, flight.procedureType);
}

// The grant has to come before the flag, because Grant pays nothing for an ended flight. A second
// call finds nothing left and is harmless.
void RewardManager::Settle(Flight& flight) {
  Grant(flight, CoinDifference(flight.amount, flight.granted));
  flight.ended = true;
}

// Flies one pooled coin and calls landed at the end of its path. Without a copy, landed runs at
// once inside this call, so whatever it uses must be ready before the launch.
void RewardManager::LaunchCoin(const std::shared_ptr<Flight>& flight, glm::vec3 from,
                               std::vector<glm::vec3> path, float duration, float delay,
                               std::function<void()> landed) {
  engine::GameObject* copy = GetItemFromPool(kCoinPool, from);
  if (copy == nullptr) {
    landed();  // no image to fly: the coin's worth still arrives
    return;
  }
  // A reused copy still has the opacity of its last flight, so it starts clear again. The fade
  // shares the path's delay, which keeps a waiting coin invisible until it moves.
  if (auto* group = copy->GetComponent<engine::CanvasGroup>()) {
    group->alpha = 0.0f;
    engine::tweens::Fade(*group, 1.0f, kCoinFadeSeconds).SetDelay(delay);
  }
  // The callback may run after the manager or the coin is gone, so it holds references that it can
  // test and not plain pointers.
  engine::Ref<RewardManager> self(this);
  engine::Ref<engine::GameObject> coin(*copy);
  std::weak_ptr<Flight> owner = flight;
  engine::Tween& flying =
      engine::tweens::Path(copy->transform(), std::move(path), duration, kPathResolution);
  // Recorded so that CoinsInTheAir can tell when the flight's coins are down.
  flight->paths.emplace_back(flying);
  flying.SetDelay(delay)
      .SetEase(engine::Ease::Linear)
      .OnComplete([self, coin, owner, landed = std::move(landed)] {
        RewardManager* manager = self.get();
        if (manager == nullptr)
          return;
        // The coin goes back to its pool even when its flight has ended; only the payment depends
        // on the flight.
        if (engine::GameObject* arrived = coin.get())
          manager->ReturnToPool(kCoinPool, *arrived);
        // The lock keeps the flight alive while landed runs, since landed reaches it through a
        // plain pointer.
        std::shared_ptr<Flight> running = owner.lock();
        if (running != nullptr && !running->ended)
          landed();
      });
}

void RewardManager::PlayRewardCoinAnim(glm::vec3 startPos, glm::vec3 targetPos, CoinAmount count) {
  StartRoutine(PlayRewardCoinAnimation(startPos, targetPos, count));
}

// Splits the count evenly over kRewardFlightCoins coins and launches them one by one. With the
// default durations a coin leaves every (1.0 - 0.5) / 20 = 0.025 seconds and flies for 0.5. A
// settled flight stops launching, yet still ends, saves and sends the completion event.
engine::Routine RewardManager::PlayRewardCoinAnimation(glm::vec3 startPos, glm::vec3 targetPos,
                                                       CoinAmount count) {
  std::shared_ptr<Flight> flight = NewFlight(count, kLevelEndCoin);
  const double coinValue = static_cast<double>(count) / kRewardFlightCoins;
  const float interval = (totalMoveDuration - moveDuration) / kRewardFlightCoins;
  // Holds the fraction not yet paid, shared by the landings. A count of 50 makes each coin worth
  // 2.5: the first landing pays 2 and keeps 0.5, the second reaches 3.0 and pays 3. With a count
  // of 5, every fourth landing pays 1.
  auto accumulated = std::make_shared<double>(0.0);
  // Callbacks and waits hold the flight by plain pointer: this routine's share keeps it alive, and
  // g++ 12 releases a shared_ptr captured in a co_await operand twice.
  Flight* paying = flight.get();
  for (int i = 0; i < kRewardFlightCoins && !flight->ended; ++i) {
    const bool first = i == 0;
    const bool last = i == kRewardFlightCoins - 1;
    LaunchCoin(flight, startPos, MoveInArc(startPos, targetPos, WorldArc()), moveDuration, 0.0f,
               [this, paying, accumulated, coinValue, first, last] {
                 if (first || last)
                   engine::Haptics::Of(runtime()).Play(engine::HapticPreset::LightImpact);
                 *accumulated += coinValue;
                 if (*accumulated >= 1.0) {
                   const CoinAmount part = ToCoinAmount(*accumulated, CoinRounding::Truncate);
                   Grant(*paying, part);
                   PlayCoinSound(false);
                   *accumulated -= static_cast<double>(part);
                 }
                 // Summing fractions such as 7 / 20 can end just below the whole number, so the
                 // last coin pays what rounding left over. It leaves last and flies as long as the
                 // others.
                 if (last && paying->granted < paying->amount) {
                   Grant(*paying, CoinDifference(paying->amount, paying->granted));
                   PlayCoinSound(false);
                 }
               });
    co_await engine::WaitForSeconds(interval);
  }
  // A settled flight has nothing more to wait for, even with coins still moving.
  co_await engine::WaitUntil([paying] { return paying->ended || !paying->CoinsInTheAir(); });
  co_await engine::NextFrame();
  EndFlight(flight);
  engine::Log::Info("End of Coin Animation...");
  EventManager::TriggerEvent(Events::COMPLETE_HOME_COIN_ANIMATION, EventParam());
}

// Ten coins for each started 2000: amounts of 1 to 2000 give 10, 2001 gives (2001 + 1999) / 2000 *
// 10 = 20, and 9999 gives 50. From 10000 on it is the configured pool size.
int RewardManager::CalculateCoinCount(CoinAmount amount) const {
  if (amount > 9999)
    return GetPoolObjectSize(kCoinPool);
  if (amount <= 0)
    return 0;
  return static_cast<int>((amount + 1999) / 2000) * 10;
}

// "Popup" is tested first, so a placement containing both words goes to the shop counter. The menu
// counter is the target of the first Coin reward model; other placements have none.
engine::GameObject* RewardManager::GetTarget(const std::string& placement) const {
  if (placement.find("Popup") != std::string::npos)
    return shopCoinPos.get();
  if (placement.find("Menu") != std::string::npos) {
    auto coin = std::find_if(rewardModels.begin(), rewardModels.end(),
                             [](const RewardModel& m) { return m.rewardType == RewardType::Coin; });
    return coin != rewardModels.end() ? coin->targetTransform.get() : nullptr;
  }
  return nullptr;
}

void RewardManager::PlayPurchaseCoinAnim(CoinAmount amount, const std::string& procedureType,
                                         float duration, float delay, float radiusSize,
                                         const std::string& placement) {
  StartRoutine(
      PurchaseCoinAnimation(amount, procedureType, duration, delay, radiusSize, placement));
}

// Takes its strings by value, because the routine goes on after the caller's arguments are gone.
// Without a target no coin flies, and the whole amount is paid after the wait.
engine::Routine RewardManager::PurchaseCoinAnimation(CoinAmount amount, std::string procedureType,
                                                     float duration, float delay, float radiusSize,
                                                     std::string placement) {
  std::shared_ptr<Flight> flight = NewFlight(amount, procedureType);
  const int coins = CalculateCoinCount(amount);
  // Whole division: 2505 flies as 20 coins of 125 and leaves 5 for the final settlement. An amount
  // of 3 gives 10 coins worth 0, so the settlement pays it all. No coins means no division.
  const CoinAmount perCoin = coins > 0 ? amount / coins : 0;
  const engine::GameObject* target = GetTarget(placement);
  if (target == nullptr)
    engine::Log::Warning("No coin counter for the placement \"" + placement + "\"");
  const glm::vec3 targetAt = target != nullptr
                                 ? glm::vec3(glm::vec2(target->transform().position()), 0.0f)
                                 : glm::vec3(0.0f);
  const engine::GameObject* container = coinContainer.get();
  const glm::vec3 centre =
      container != nullptr ? container->transform().position() : glm::vec3(0.0f);
  engine::Random& random = runtime().random();
  float launchDelay = 0.2f;
  Flight* paying = flight.get();
  for (int i = 0; i < coins && target != nullptr; ++i) {
    // Two statements, so that every compiler draws x first.
    const float x = random.Range(-radiusSize, radiusSize);
    const float y = random.Range(-radiusSize, radiusSize);
    const glm::vec3 from = centre + glm::vec3(x, y, 0.0f);
    LaunchCoin(flight, from, MoveInArc(from, targetAt, WorldArc()), duration, launchDelay,
               [this, paying, perCoin] {
                 PlayCoinSound(false);
                 Grant(*paying, perCoin);
               });
    // The coins are launched in one go and spread out by their delays: 0.2, 0.22, 0.24 and so on
    // up to delay. With a delay of 0.5 the sixteenth coin reaches the limit, and later ones leave
    // together with it.
    launchDelay = std::min(launchDelay + 0.02f, delay);
  }
  co_await engine::WaitForSeconds(duration + delay);
  // Covers coins that land after the fixed wait, such as the first one when delay is below its 0.2
  // seconds.
  co_await engine::WaitUntil([paying] { return paying->ended || !paying->CoinsInTheAir(); });
  // What the coins did not carry (the rest of the division): this flight's own amount, whatever
  // else changed the balance meanwhile.
  Settle(*paying);
  PlayCoinSound(true);
  engine::Haptics::Of(runtime()).Play(engine::HapticPreset::LightImpact);
  EndFlight(flight);
}

std::vector<glm::vec3> RewardManager::MoveInArc(glm::vec3 startPos, glm::vec3 targetPos,
                                                float arcVal) {
  glm::vec3 middle = (startPos + targetPos) * 0.5f;
  middle.x += runtime().random().Range(-arcVal, arcVal);
  return {startPos, middle, targetPos};
}

// A point on the circle of radius 0.5 around the centre, at a random angle; z is unchanged.
glm::vec3 RewardManager::GetRandomPosition(glm::vec3 center) {
  const float angle = runtime().random().Range(0.0f, glm::two_pi<float>());
  return center + 0.5f * glm::vec3(std::cos(angle), std::sin(angle), 0.0f);
}

float RewardManager::WorldArc() const {
  const engine::GameObject* container = coinContainer.get();
  return arcSize * (container != nullptr ? container->transform().lossyScale().x : 1.0f);
}

// Returns a pointer into rewardModels, valid only until models are added or removed; null when the
// type is not configured.
RewardModel* RewardManager::GetRewardModel(RewardType type) {
  auto found = std::find_if(rewardModels.begin(), rewardModels.end(),
                            [type](const RewardModel& model) { return model.rewardType == type; });
  return found != rewardModels.end() ? &*found : nullptr;
}

void RewardManager::UpdateRewardCount(RewardType type, CoinAmount count) {
  if (RewardModel* model = GetRewardModel(type))
    model->count = count;
}

void RewardManager::OpenPopup(const EventParam& param) {
  const std::string asked = param.paramStr.value_or("");
  const std::string completed(Name(PopupId::level_completed));
  // The asked name may be just a part of the popup's name. An empty one would match by that test,
  // so it is refused first.
  if (asked.empty() || completed.find(asked) == std::string::npos || rewardModels.empty())
    return;
  PopupData data;
  if (const auto* result = dynamic_cast<const LevelResult*>(param.model)) {
    // The level's coins go into the Coin model before the models are added to the data, so the
    // popup lists the new count. Without a level result the models keep the counts they had.
    UpdateRewardCount(RewardType::Coin, result->rewardCoin);
    data.emplace_back(*result);
  }
  for (const RewardModel& model : rewardModels)
    data.emplace_back(model);
  if (PopupManager* popups = PopupManager::Instance())
    popups->Show(completed, data);
}

}  // namespace loftwing::game
