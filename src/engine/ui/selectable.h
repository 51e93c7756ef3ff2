#pragma once
// The base of controls the player presses (buttons, toggles, sliders): an interactable switch that
// canvas groups above can also turn off, a pressed state, and a tint transition of the target
// graphic (the graphic on the control's own object unless set) between normal, pressed and
// disabled colours, faded in real time.

#include "engine/core/ref.h"
#include "engine/render/color.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handlers.h"

namespace loftwing::engine {

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  struct ColorBlock {
    Color normal{1.0f};
    Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    float fadeDuration = 0.1f;
  };
  ColorBlock colors;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // The control's own switch and every canvas group above it.
  bool IsInteractable() const;
  bool pressed() const { return pressed_; }

  Graphic* targetGraphic() const { return targetGraphic_.get(); }
  void SetTargetGraphic(Graphic* graphic);

  void OnPointerDown(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;

  void Awake() override;
  void OnDisable() override;
  void Update() override;

 private:
  enum class Look { None, Normal, Pressed, Disabled };
  void Transition(bool instant);

  Ref<Graphic> targetGraphic_;
  Ref<Tween> tintTween_;
  Look look_ = Look::None;
  bool interactable_ = true;
  bool pressed_ = false;
};

}  // namespace loftwing::engine
