#pragma once
// What the level-end popups share: the coin flight to the top bar's counter, the automatic
// interstitial between levels and the challenge's analytics event.

#include <functional>
#include <string>

#include "game/framework/events/game_constants.h"
#include "game/progression/coin_amount.h"

namespace loftwing::engine {
class Transform;
}

namespace loftwing::game {

class CoinContainer;

namespace level_end {

struct FailedLevel {
  LevelType levelType = LevelType::Normal;
  int levelIndex = 0;
};
// The level that was just failed, as the level manager names it; a failed challenge is announced
// as CHALLENGE_FAILED.
FailedLevel TakeFailedLevel();
// Flies `amount` coins from `from` to the counter's coin position through the reward manager.
void FlyCoinsToCounter(const engine::Transform& from, const CoinContainer* counter,
                       CoinAmount amount);
// How long a popup waits after starting a flight before it hides: the flight and a little more.
float FlightSeconds();
// Tries the automatic interstitial for `levelNumber`, then runs `next` (at once without one).
void AfterInterstitial(int levelNumber, const std::function<void()>& next);
// The "challenge" event with its one parameter `outcome` = "NULL".
void SendChallengeEvent(int levelNumber, const std::string& outcome);

}  // namespace level_end
}  // namespace loftwing::game
