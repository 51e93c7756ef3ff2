/*
 * Shows the flown distance between a launch and the next respawn. The launch event supplies the
 * glider, fades the pill in and sets `launched`, which lets Update rewrite the label each frame.
 * Respawning hides the pill and stores the new glider, whose distance stays unread until it is
 * launched.
 */
#include "game/flight/hud/glider_distance_ui.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/flight/glider/glider_controller.h"
#include "game/framework/events/game_constants.h"

namespace loftwing::game {

// 12.5 gives "12 m" and 13.5 gives "14 m".
std::string GliderDistanceUI::DistanceText(float metres) {
  // The default floating-point environment rounds halves to even.
  return std::to_string(static_cast<long long>(std::nearbyint(metres))) + " m";
}

void GliderDistanceUI::Awake() {
  using Gameplay = GameConstants::GAMEPLAY_EVENTS;
  subscriptions_.ListenWhileEnabled(*this, Gameplay::GLIDER_LAUNCHED,
                                    &GliderDistanceUI::OnGliderLaunched);
  subscriptions_.ListenWhileEnabled(*this, Gameplay::GLIDER_RESPAWNED,
                                    &GliderDistanceUI::OnGliderRespawned);
  Hide();
}

void GliderDistanceUI::Update() {
  if (!launched)
    return;
  const GliderController* glider = gliderController.get();
  engine::Text* label = distanceText.get();
  if (glider != nullptr && label != nullptr)
    label->text = DistanceText(glider->GetDistanceTraveled());
}

void GliderDistanceUI::Hide() {
  launched = false;
  if (engine::CanvasGroup* group = container.get()) {
    // A fade still running would go on raising the alpha after it is set to zero, so it is stopped
    // first.
    engine::TweenManager::Of(runtime()).Kill(*group);
    group->alpha = 0.0f;
    group->gameObject().SetActive(false);
  }
}

void GliderDistanceUI::OnGliderLaunched(const EventParam& param) {
  gliderController = param.paramGliderController;
  launched = true;
  if (engine::CanvasGroup* group = container.get()) {
    // Made transparent before it is activated, so the pill does not flash at full strength before
    // the fade.
    group->alpha = 0.0f;
    group->gameObject().SetActive(true);
    engine::tweens::Fade(*group, 1.0f, animTime);
  }
}

void GliderDistanceUI::OnGliderRespawned(const EventParam& param) {
  // Clears `launched` first, so Update does not count for the new glider while it waits on the
  // field.
  Hide();
  gliderController = param.paramGliderController;
}

}  // namespace loftwing::game
