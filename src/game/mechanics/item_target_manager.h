#pragma once
// The level's collection targets: how many items of each colour are still to be collected. At each
// level start it takes a working copy of that level's targets (the entry at the level's position
// in the list, as the colour chances are found), counts collected items down and says when every
// target is met. A level without targets has none: collections then change nothing.

#include <optional>
#include <vector>

#include "game/framework/events/event_name.h"
#include "game/framework/events/event_param.h"
#include "game/framework/events/event_subscription.h"
#include "game/framework/singletons/singleton_component.h"
#include "game/mechanics/item_colors.h"

namespace loftwing::game {

class ItemTargetManager : public SingletonComponent<ItemTargetManager> {
 public:
  static constexpr const char* kTag = "ItemTargetManager";

  struct Events {
    LOFTWING_EVENT(TARGETS_CREATED);
    LOFTWING_EVENT(TARGET_COLLECTED);
    LOFTWING_EVENT(TARGET_UPDATED);
    LOFTWING_EVENT(TARGETS_CLEARED);
  };

  void Awake() override;

  // The targets at level position `levelIndex`; none past the list.
  const ItemLevelTargetModel* FindTargets(int levelIndex) const;
  // Whether the level being played has targets and every one is met.
  bool CheckAllTargetsFinished() const;
  const ItemTargetIconModel* GetIcon(ItemColors itemColor) const;
  int GetLevelTargersCount() const { return static_cast<int>(levelTargets.size()); }
  void ResizeTargets(int levelCount);
  void SyncWithLevelManager();

  // Set with the scene.
  std::vector<ItemTargetIconModel> targetIcons;
  std::vector<ItemLevelTargetModel> levelTargets;

  // The working copy for the level being played; empty when it has no targets.
  std::optional<ItemLevelTargetModel> currLevelTarget;

 private:
  void OnLevelStarted(const EventParam& param);
  void OnTargetCollected(const EventParam& param);

  EventSubscriptions subscriptions_;
};

}  // namespace loftwing::game
