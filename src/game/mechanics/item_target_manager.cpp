/*
 * Keeps the count of what is left to collect in the level being played. The level start event
 * copies the level's record into currLevelTarget, collection events lower the counts there, and
 * the results go out as events for listeners to act on.
 */
#include "game/mechanics/item_target_manager.h"

#include <algorithm>
#include <string>

#include "game/flow/level_manager.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/events/game_constants.h"
#include "game/framework/log/logger.h"

namespace loftwing::game {

void ItemTargetManager::Awake() {
  SingletonComponent<ItemTargetManager>::Awake();
  subscriptions_.ListenWhileEnabled(*this, GameConstants::LEVEL_EVENTS::LEVEL_STARTED,
                                    &ItemTargetManager::OnLevelStarted);
  subscriptions_.ListenWhileEnabled(*this, Events::TARGET_COLLECTED,
                                    &ItemTargetManager::OnTargetCollected);
}

const ItemLevelTargetModel* ItemTargetManager::FindTargets(int levelIndex) const {
  if (levelIndex < 0 || levelIndex >= GetLevelTargersCount())
    return nullptr;
  return &levelTargets[static_cast<std::size_t>(levelIndex)];
}

// all_of is true for an empty list, so a level whose record lists no targets counts as finished,
// while no record at all counts as unfinished.
bool ItemTargetManager::CheckAllTargetsFinished() const {
  return currLevelTarget.has_value() &&
         std::all_of(currLevelTarget->itemTargets.begin(), currLevelTarget->itemTargets.end(),
                     [](const ItemTargetModel& target) { return target.itemCount == 0; });
}

const ItemTargetIconModel* ItemTargetManager::GetIcon(ItemColors itemColor) const {
  for (const ItemTargetIconModel& icon : targetIcons) {
    if (icon.itemColor == itemColor)
      return &icon;
  }
  return nullptr;
}

void ItemTargetManager::ResizeTargets(int levelCount) {
  ResizeLevelList(levelTargets, levelCount);
}

void ItemTargetManager::SyncWithLevelManager() {
  if (const LevelManager* levels = LevelManager::Exists() ? LevelManager::Instance() : nullptr)
    ResizeTargets(levels->maxLevelCount);
}

void ItemTargetManager::OnLevelStarted(const EventParam& /*param*/) {
  // Cleared before the lookups, so that an early return leaves no counts from the previous level.
  currLevelTarget.reset();
  const LevelManager* levels = LevelManager::Exists() ? LevelManager::Instance() : nullptr;
  if (levels == nullptr) {
    Logger::LogError(kTag, "There is no level manager to find the level's targets with.");
    return;
  }
  const ItemLevelTargetModel* targets = FindTargets(levels->levelIndex);
  if (targets == nullptr)
    return;
  // A copy, so that counting down never changes the level's own record.
  currLevelTarget = *targets;
  EventManager::TriggerEvent(Events::TARGETS_CREATED, EventParam());
}

void ItemTargetManager::OnTargetCollected(const EventParam& param) {
  if (!currLevelTarget)
    return;
  const auto collected = static_cast<ItemColors>(param.paramInt);
  // One item can count against two targets: with Red 5 and AllColors 10, a red item leaves 4 and
  // 9. The floor of 0 keeps surplus items from making a count negative, which
  // CheckAllTargetsFinished would not take as met.
  for (ItemTargetModel& target : currLevelTarget->itemTargets) {
    if (target.itemColor == collected)
      target.itemCount = std::max(target.itemCount - 1, 0);
    if (target.itemColor == ItemColors::AllColors)
      target.itemCount = std::max(target.itemCount - 1, 0);
  }
  // The event carries the address of the working copy itself, whose counts change with later
  // collections and which the next level start resets.
  EventManager::TriggerEvent(Events::TARGET_UPDATED, EventParam({.model = &*currLevelTarget}));
  if (CheckAllTargetsFinished()) {
    Logger::Log(kTag, "<color=aqua> All TARGETS_CLEARED </color>");
    EventManager::TriggerEvent(Events::TARGETS_CLEARED, EventParam());
  }
}

}  // namespace loftwing::game
