#pragma once
// Turns trigger entries and exits into the actions wired into its lists; it can also stop its own
// object's animation and destroy an object, as actions.

#include "game/pickups/contact_listener.h"

namespace loftwing::game {

class TriggerEventListener : public ContactListener {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  void DisableAnimation();
  void DestroyObject(engine::GameObject& object);
};

}  // namespace loftwing::game
