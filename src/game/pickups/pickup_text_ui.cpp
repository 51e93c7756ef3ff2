/*
 * Shows each payment as a short-lived label. Start finds and hides a model label; each event then
 * builds a new label with the model's placement and style, lets it rise and destroys it. Payments
 * in quick succession get a label each and share no state but the model.
 */
#include "game/pickups/pickup_text_ui.h"

#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/flow/game_manager.h"
#include "game/framework/events/game_constants.h"

namespace loftwing::game {

void PickupTextUI::Awake() {
  subscriptions_.ListenWhileEnabled(*this, GameConstants::GameEvents::COLLECTIBLE_PICKUP,
                                    &PickupTextUI::OnCollectiblePickup);
}

void PickupTextUI::Start() {
  const auto children = transform().children();
  if (!children.empty())
    pickupTextTemplate = children.front()->gameObject().GetComponent<engine::Text>();
  // Only the model is hidden; the copies are new objects, built from its fields, and do not take
  // over its inactive state.
  if (engine::Text* shown = pickupTextTemplate.get())
    shown->gameObject().SetActive(false);
}

void PickupTextUI::OnCollectiblePickup(const EventParam& param) {
  const engine::Text* model = pickupTextTemplate.get();
  const engine::RectTransform* from =
      model != nullptr ? engine::RectTransform::Of(model->gameObject()) : nullptr;
  // With no model label the sum is simply not shown; the payment was made before this event was
  // sent.
  if (from == nullptr)
    return;
  engine::RectTransform& rect =
      engine::RectTransform::Create(runtime(), model->gameObject().name(), &transform());
  // Anchors and pivot come along with size and position, because those two are measured against
  // them.
  rect.SetAnchors(from->anchorMin(), from->anchorMax());
  rect.SetPivot(from->pivot());
  rect.SetSizeDelta(from->sizeDelta());
  rect.SetAnchoredPosition(from->anchoredPosition());
  auto& text = rect.gameObject().AddComponent<engine::Text>();
  text.font = model->font;
  text.fontSize = model->fontSize;
  text.bold = model->bold;
  text.alignment = model->alignment;
  text.wrap = model->wrap;
  text.color = model->color;
  text.raycastTarget = false;
  // Written through a buffer: gcc 12 warns falsely on a string put in front of another.
  char amount[48];
  // The buffer holds 47 characters and the end mark; snprintf cuts anything longer.
  std::snprintf(amount, sizeof amount, "+%s",
                GameManager::AbbreviateNumber(static_cast<float>(param.paramInt)).c_str());
  text.text = amount;
  // The tween takes an end value, not a distance: a model at -150 gives -150 + 70 = -80.
  engine::tweens::AnchorPosY(rect, from->anchoredPosition().y + kRise, kShowSeconds)
      .SetEase(engine::Ease::OutSine);
  // The call belongs to the copy, so it goes with it if the screen is torn down first.
  engine::Ref<engine::GameObject> copy(rect.gameObject());
  engine::Runtime* game = &runtime();
  // Waits as long as the rise lasts, so the copy goes when it reaches the top. The reference is
  // checked first, since the copy may already be gone.
  engine::TweenManager::Of(runtime())
      .DelayedCall(kShowSeconds,
                   [copy, game] {
                     if (engine::GameObject* shown = copy.get())
                       game->Destroy(*shown);
                   })
      .SetTarget(rect.gameObject());
}

}  // namespace loftwing::game
