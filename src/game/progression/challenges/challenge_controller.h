#pragma once
// The challenge list: one entry per challenge of the challenge manager, built under `content`
// from the entry template, and the count of challenges waiting for the player (on sale or bought
// and not yet played) for the menu's badge. Whatever screen hosts the list calls CreateChallenges
// when it is set up and UpdateChallenges whenever the player comes back to it; each logs the
// layout lines of the entries' buttons that can be pressed.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace loftwing::engine {
class GameObject;
class ScrollView;
}  // namespace loftwing::engine

namespace loftwing::game {

class ChallengeItem;

class ChallengeController : public engine::Component {
 public:
  static constexpr const char* kBadgeScreen = "Challenge";

  // Builds the list for `level`, the level manager's totalLevelIndex (the entries see its level
  // number, level + 1); a list built before is replaced.
  void CreateChallenges(int level);
  // Re-evaluates every entry for `level` (as above): challenges now within reach go on sale.
  void UpdateChallenges(int level);
  // Counts the waiting challenges, shows the unlock popup the first time there are any, and
  // publishes the count for the menu's badge.
  void NotificationCount();

  // Set on the scene object: the list's scroll view (may be empty), the parent of the entries and
  // the registered template of an entry (a ChallengeItem).
  engine::Ref<engine::ScrollView> scrollbar;
  engine::Ref<engine::GameObject> content;
  std::string itemTemplate;

  std::vector<engine::Ref<ChallengeItem>> challengeItems;
  int notificationCounter = 0;

 private:
  void ClearItems();
  engine::Routine ShowList();

  engine::RoutineHandle showing_;
};

}  // namespace loftwing::game
