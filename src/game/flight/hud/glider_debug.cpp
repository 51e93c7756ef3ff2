/*
 * Each frame pushes the body down with a force of partWeight at this object's position; with no
 * body set or found, it does nothing.
 */
#include "game/flight/hud/glider_debug.h"

#include "engine/core/game_object.h"
#include "engine/physics/rigidbody.h"

namespace loftwing::game {

void GliderDebug::Awake() {
  if (!rb.alive())
    rb = gameObject().GetComponent<engine::Rigidbody>();
}

void GliderDebug::Update() {
  if (engine::Rigidbody* body = rb.get())
    body->AddForceAtPosition({0.0f, -partWeight, 0.0f}, transform().position());
}

}  // namespace loftwing::game
