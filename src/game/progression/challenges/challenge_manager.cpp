/*
 * Loads the packaged challenges, lays the saved states over them by index, and then keeps those
 * states up to date from bus events. Lookups by index give nullptr or 0 outside the list, so
 * callers can pass an index straight from an event. The pointers handed out lead into the
 * challenges vector and are valid only while it is unchanged.
 */
#include "game/progression/challenges/challenge_manager.h"

#include "engine/core/runtime.h"
#include "game/framework/events/game_constants.h"
#include "game/framework/log/logger.h"
#include "game/framework/save/save_manager.h"
#include "game/progression/challenges/challenge_list_json.h"

namespace loftwing::game {
namespace {

constexpr const char* kUnlockShowedKey = "challenge_unlock_showed";

// Counts from 0, unlike ChallengeItem::LayoutName: the first challenge is "challenge_0" here and
// "challenge_1" in the layout lines.
std::string EntryKey(std::size_t index) {
  return "challenge_" + std::to_string(index);
}

// The record as the save file has always held it: the state, and the content fields at a fresh
// record's values (the content comes from the packaged list, never from the file).
Json EntryRecord(ChallengeState state) {
  Json record = Json::object();
  record["state"] = static_cast<int>(state);
  record["levelScreen"] = nullptr;
  record["levelReach"] = 0;
  record["priceCount"] = 0;
  record["rewardCount"] = 0;
  return record;
}

}  // namespace

void ChallengeManager::Awake() {
  SingletonComponent<ChallengeManager>::Awake();
  // The list must be there before the saved section is read, because the loop below walks the
  // loaded challenges and fills in their states.
  LoadList();
  if (std::optional<SaveObject> section = RegisterAndLoad(*this, kTag)) {
    challenge_unlock_showed = section->GetBool(kUnlockShowedKey);
    for (std::size_t i = 0; i < challenges.size(); ++i) {
      const Json& entry = section->Get(EntryKey(i));
      // A challenge with no saved record, such as one added to the end of the list since the last
      // save, keeps its starting state.
      if (!entry.is_object())
        continue;
      const SaveObject record(entry, std::string(kSaveId) + "." + EntryKey(i));
      // Of the whole record only the state is read back; the range passed is 0 to 4, the enum's
      // first and last values.
      const int state = record.GetInt(
          "state", static_cast<int>(challenges[i].state),
          {static_cast<int>(ChallengeState::ReachLevel), static_cast<int>(ChallengeState::Failed)});
      challenges[i].state = static_cast<ChallengeState>(state);
    }
  }
  using Events = GameConstants::MENU_SYSTEM_EVENTS;
  // Listening starts once the saved states are in place, so the load cannot overwrite a result
  // announced on the bus.
  subscriptions_.ListenWhileEnabled(*this, Events::CHALLENGE_COMPLETED,
                                    &ChallengeManager::OnChallengeCompleted);
  subscriptions_.ListenWhileEnabled(*this, Events::CHALLENGE_FAILED,
                                    &ChallengeManager::OnChallengeFailed);
}

void ChallengeManager::LoadList() {
  engine::Result<std::vector<ChallengeModel>> list =
      LoadChallengeList(runtime().resources(), listPath);
  if (!list) {
    Logger::LogError(
        kTag, "The challenge list cannot be used, so there are no challenges: " + list.error());
    // Clears entries from before as well, so a failed load leaves the list empty rather than
    // stale.
    challenges.clear();
    return;
  }
  challenges = std::move(list).value();
}

void ChallengeManager::OnDestroy() {
  UnregisterFromStore(*this);
}

SaveMap ChallengeManager::Save() {
  SaveMap map;
  map.Set(kUnlockShowedKey, challenge_unlock_showed);
  for (std::size_t i = 0; i < challenges.size(); ++i)
    map.Put(EntryKey(i), EntryRecord(challenges[i].state));
  return map;
}

// The sign is tested before the cast to an unsigned type; ChallengeItem's initial index of -1 is
// thus refused.
bool ChallengeManager::Holds(int index) const {
  return index >= 0 && static_cast<std::size_t>(index) < challenges.size();
}

ChallengeModel* ChallengeManager::Challenge(int index) {
  return Holds(index) ? &challenges[static_cast<std::size_t>(index)] : nullptr;
}

// Gives nullptr both for an index outside the list and for a challenge without a level screen.
const LevelScreenTemplate* ChallengeManager::GetLevelScreen(int index) const {
  if (!Holds(index))
    return nullptr;
  const ChallengeModel& model = challenges[static_cast<std::size_t>(index)];
  return model.levelScreen ? &*model.levelScreen : nullptr;
}

std::int64_t ChallengeManager::GetRewardCoin(int index) const {
  return Holds(index) ? challenges[static_cast<std::size_t>(index)].rewardCount : 0;
}

// Completed replaces any earlier state, Failed included, and is saved at once.
void ChallengeManager::OnChallengeCompleted(const EventParam& param) {
  if (ChallengeModel* model = Challenge(param.paramInt)) {
    model->state = ChallengeState::Completed;
    SaveProgress();
  }
}

void ChallengeManager::OnChallengeFailed(const EventParam& param) {
  ChallengeModel* model = Challenge(param.paramInt);
  // A completed challenge stays completed: losing a replay neither changes its state nor saves.
  if (model == nullptr || model->state == ChallengeState::Completed)
    return;
  model->state = ChallengeState::Failed;
  SaveProgress();
}

}  // namespace loftwing::game
