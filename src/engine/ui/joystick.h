#pragma once
// The on-screen joystick: a touch area (this object's rectangle, with a raycast-target graphic)
// with a round base and a handle. Pulling the handle from the base's centre gives Horizontal() and
// Vertical() in [-1, 1]; pulls shorter than the dead zone (a fraction of the base's radius) read
// as 0. The base stays put (Fixed), appears where the finger lands (Floating), or also follows a
// finger that pulls beyond its rim (Dynamic). Floating and dynamic bases are hidden between
// touches. The handlers are virtual so a game's joystick can add to them.

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/pointer_handlers.h"

namespace loftwing::engine {

class RectTransform;

class Joystick : public Component,
                 public IPointerDownHandler,
                 public IDragHandler,
                 public IPointerUpHandler {
 public:
  enum class Kind { Fixed = 0, Floating = 1, Dynamic = 2 };
  enum class Axes { Both, Horizontal, Vertical };

  Kind kind = Kind::Fixed;
  Axes axes = Axes::Both;
  float deadZone = 0.0f;
  // How far the handle travels, in base radii.
  float handleRange = 1.0f;
  // Dynamic bases follow the finger once it is this many radii from their centre.
  float moveThreshold = 1.0f;

  float Horizontal() const { return input_.x; }
  float Vertical() const { return input_.y; }
  glm::vec2 Direction() const { return input_; }

  // The base is a child of this object; the handle a child of the base.
  void SetBase(RectTransform* base);
  void SetHandle(RectTransform* handle);
  RectTransform* base() const;
  RectTransform* handle() const;

  void OnPointerDown(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;

  void Start() override;

 protected:
  void ShowBase(bool shown);

 private:
  Ref<GameObject> base_;
  Ref<GameObject> handle_;
  glm::vec2 input_{0.0f};
};

}  // namespace loftwing::engine
