/*
 * Starts a linear scale animation on a button's first child through the UI animation manager. A
 * null button, a childless one or an absent manager makes the call do nothing.
 */
#include "game/ui/menu/press_animation.h"

#include "engine/core/game_object.h"
#include "engine/tween/ease.h"
#include "engine/ui/button.h"
#include "game/framework/ui_animation/ui_animation_manager.h"

namespace loftwing::game {

void ScaleFirstChild(engine::Button* button, float scale, float seconds) {
  if (button == nullptr || !UIAnimationManager::Exists() || button->transform().children().empty())
    return;
  UIAnimationManager::Instance()->AnimationScale(*button->transform().children().front(), scale,
                                                 seconds, engine::Ease::Linear);
}

}  // namespace loftwing::game
