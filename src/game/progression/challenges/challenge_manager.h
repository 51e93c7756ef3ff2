#pragma once
// Holds the challenges of the packaged list and the player's state of each: bought, failed or
// completed, as the bus announces (CHALLENGE_FAILED, CHALLENGE_COMPLETED with the challenge's
// index). A challenge is identified by its position in the list, in the save file's
// "challenge_manager" section too ("challenge_" + index), so the list only ever grows at its end.

#include <cstdint>
#include <string>
#include <vector>

#include "game/flow/challenge_levels.h"
#include "game/framework/events/event_param.h"
#include "game/framework/events/event_subscription.h"
#include "game/framework/save/isaveable.h"
#include "game/framework/singletons/singleton_component.h"
#include "game/progression/challenges/challenge_model.h"

namespace loftwing::game {

class ChallengeManager : public SingletonComponent<ChallengeManager>,
                         public ISaveable,
                         public ChallengeLevels {
 public:
  static constexpr const char* kTag = "ChallengeManager";
  static constexpr const char* kSaveId = "challenge_manager";
  static constexpr const char* kDefaultListPath = "ChallengeData/ChallengeList";

  void Awake() override;
  void OnDestroy() override;

  std::string SaveId() const override { return kSaveId; }
  SaveMap Save() override;

  std::vector<ChallengeModel>& GetChallenges() { return challenges; }
  const LevelScreenTemplate* GetLevelScreen(int index) const override;
  std::int64_t GetRewardCoin(int index) const override;
  // The challenge at `index`, or nullptr.
  ChallengeModel* Challenge(int index);

  // Set on the scene object: the packaged list the challenges are read from at creation. A list
  // that cannot be read leaves no challenges (with an error line) and the saved states untouched.
  std::string listPath = kDefaultListPath;
  std::vector<ChallengeModel> challenges;
  bool challenge_unlock_showed = false;

 private:
  bool Holds(int index) const;
  void LoadList();
  void OnChallengeCompleted(const EventParam& param);
  void OnChallengeFailed(const EventParam& param);

  EventSubscriptions subscriptions_;
};

}  // namespace loftwing::game
