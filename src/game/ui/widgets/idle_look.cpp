/*
 * Checks the button every frame and recolours its edge and face only when its pressable state has
 * changed. AddIdleLook attaches the component and fills it in.
 */
#include "game/ui/widgets/idle_look.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace loftwing::game {

void IdleLook::Update() {
  if (const engine::Button* target = button.get())
    Apply(target->IsInteractable());
}

void IdleLook::Apply(bool canPress) {
  // The initial -1 equals neither 0 nor 1, so the first call applies a look whatever the state.
  if (shown_ == static_cast<int>(canPress))
    return;
  shown_ = static_cast<int>(canPress);
  engine::Button* target = button.get();
  const widgets::ButtonLook& look = canPress ? pressable : idle;
  // A game button is its edge, holding the face it tints.
  if (auto* edge = target->gameObject().GetComponent<engine::Image>())
    edge->color = look.edge;
  if (engine::Graphic* face = target->targetGraphic())
    face->color = look.face;
}

IdleLook& AddIdleLook(engine::Button& button, widgets::ButtonLook pressable,
                      widgets::ButtonLook idle) {
  button.colors.disabled = engine::Color(1.0f);
  auto& look = button.gameObject().AddComponent<IdleLook>();
  look.button = &button;
  look.pressable = pressable;
  look.idle = idle;
  // Run once now so the colours are right before the next frame. It must follow the assignments
  // above: shown_ records the state, so looks set later would wait for the next change.
  look.Update();
  return look;
}

}  // namespace loftwing::game
