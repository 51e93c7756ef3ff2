#pragma once
// The flight's on-screen joystick: an ordinary joystick that takes no touches until the glider is
// launched and stops taking them when the level is failed (or a fresh glider waits on the field),
// so that before launch its area lets touches through to the drag below.

#include "engine/core/ref.h"
#include "engine/ui/joystick.h"
#include "game/framework/events/event_param.h"
#include "game/framework/events/event_subscription.h"

namespace loftwing::engine {
class Image;
}

namespace loftwing::game {

class GliderJoystick : public engine::Joystick {
 public:
  void Awake() override;
  void Start() override;

  void OnPointerDown(const engine::PointerEventData& event) override;
  void OnDrag(const engine::PointerEventData& event) override;
  void OnPointerUp(const engine::PointerEventData& event) override;

  bool IsJoystickEnabled() const { return isJoystickEnabled_; }
  // A finger holds the stick (from an accepted touch down to its release).
  bool IsHeld() const { return held_; }

 private:
  void SetEnabled(bool enabled);
  void OnGliderLaunched(const EventParam& param);
  void OnLevelFailed(const EventParam& param);
  void OnGliderRespawned(const EventParam& param);

  EventSubscriptions subscriptions_;
  engine::Ref<engine::Image> image_;
  bool isJoystickEnabled_ = false;
  bool held_ = false;
};

}  // namespace loftwing::game
