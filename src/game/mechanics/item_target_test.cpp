/*
 * Feeds one collection into the event flow without a real item: the colour travels as an integer
 * in paramInt, which ItemTargetManager casts back to a colour in its handler.
 */
#include "game/mechanics/item_target_test.h"

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "game/framework/events/event_manager.h"
#include "game/mechanics/item_target_manager.h"

namespace loftwing::game {

void ItemTargetTest::Update() {
  const engine::Input* input = runtime().GetSystem<engine::Input>();
  if (input == nullptr || !input->GetKeyUp(engine::Key::O))
    return;
  EventManager::TriggerEvent(ItemTargetManager::Events::TARGET_COLLECTED,
                             EventParam({.paramInt = static_cast<int>(currColor)}));
}

}  // namespace loftwing::game
