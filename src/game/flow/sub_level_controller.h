#pragma once
// The sub-level indicator: one mark per sub-level of the current level, hidden when the level has
// fewer than two.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/flow/sub_level_item.h"
#include "game/framework/events/event_param.h"
#include "game/framework/events/event_subscription.h"

namespace loftwing::game {

class SubLevelController : public engine::Component {
 public:
  void Awake() override;
  void Start() override;

  // Set on the scene object: the row the marks go in, and the template of one mark.
  engine::Ref<engine::GameObject> containerSublevels;
  std::string subLevelItem;
  std::vector<engine::Ref<SubLevelItem>> items;

 private:
  void OnPopupOpened(const EventParam& param);

  EventSubscriptions subscriptions_;
};

}  // namespace loftwing::game
