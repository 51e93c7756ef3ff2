/*
 * Steers an aim image by the pointer's movement, not to its position, and tells listeners when a
 * throw is drawn and released. Update works in a fixed order: press, release, movement, then the
 * focus colour. A release therefore aims through the image where earlier updates left it. lastPos
 * carries the pointer from one update to the next.
 */
#include "game/mechanics/projectile_aim.h"

#include <glm/geometric.hpp>

#include "engine/animation/animator.h"
#include "engine/audio/haptics.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/events/event_manager.h"
#include "game/mechanics/pointer_ray.h"

namespace loftwing::game {

void ProjectileAim::Start() {
  lastPos = PointerPosition();
  engine::Image* cursor = aimCursor.get();
  if (cursor == nullptr)
    return;
  // The starting colour is kept here because Update overwrites it and returns to it when no target
  // is in focus.
  firstColor = cursor->color;
  if (engine::RectTransform* rect = engine::RectTransform::Of(cursor->gameObject()))
    rect->SetAnchoredPosition({0.0f, 0.0f});
  animator = cursor->gameObject().GetComponent<engine::Animator>();
}

void ProjectileAim::Update() {
  const engine::Input* input = runtime().GetSystem<engine::Input>();
  engine::Image* cursor = aimCursor.get();
  if (input == nullptr || cursor == nullptr)
    return;
  engine::Haptics& haptics = engine::Haptics::Of(runtime());
  const glm::vec3 pointer = PointerPosition();
  // A finger moves from where it lands: the jump from the last pointer position is no movement.
  if (input->GetPrimaryDown())
    lastPos = pointer;
  delta = pointer - lastPos;
  if (input->GetPrimaryDown()) {
    StartAim();
    if (engine::Animator* anim = animator.get())
      anim->SetBool("MouseDown", true);
    haptics.Play(engine::HapticPreset::LightImpact);
  }
  if (input->GetPrimaryUp()) {
    ReleaseAim();
    if (engine::Animator* anim = animator.get())
      anim->SetBool("MouseDown", false);
    haptics.Play(engine::HapticPreset::MediumImpact);
  }
  if (input->GetPrimary()) {
    haptics.Play(engine::HapticPreset::Selection);
    engine::RectTransform* rect = engine::RectTransform::Of(cursor->gameObject());
    if (rect != nullptr && glm::length(delta) > 0.0f) {
      // Normalizing makes the step as long as sensitivity however far the pointer moved: a delta
      // of (3, 4) with a sensitivity of 10 gives (6, 8). The length test above keeps a zero delta
      // from being divided by its own zero length.
      const glm::vec3 step = glm::normalize(delta) * sensitivity;
      rect->SetAnchoredPosition(rect->anchoredPosition() + glm::vec2(step.x, step.y));
    }
  }
  lastPos = pointer;
  // The focus colour tests targetLayerMask while ReleaseAim casts with possibleTargetLayerMask, so
  // the two can disagree when the masks differ.
  const bool focused =
      CastFromMainCamera(runtime(), CursorScreenPosition(), targetLayerMask).has_value();
  cursor->color = focused ? focusColor : firstColor;
}

void ProjectileAim::StartAim() {
  EventManager::TriggerEvent(ProjectileEvents::PROJECTILE_DRAWN, EventParam());
}

// The thrown event goes out on a miss too, with an empty payload, so listeners must check for the
// hit keys before reading them.
void ProjectileAim::ReleaseAim() {
  EventDictionary payload;
  if (const std::optional<engine::RaycastHit> hit =
          CastFromMainCamera(runtime(), CursorScreenPosition(), possibleTargetLayerMask)) {
    payload[ProjectileParameters::PROJECTILE_SOURCE] = projectileSource;
    payload[ProjectileParameters::HIT_POINT] = hit->point;
    if (hit->collider)
      payload[ProjectileParameters::HIT_COLLIDER] = hit->gameObject;
  }
  EventManager::TriggerEvent(ProjectileEvents::PROJECTILE_THROWN, EventParam(std::move(payload)));
}

glm::vec3 ProjectileAim::PointerPosition() const {
  const engine::Input* input = runtime().GetSystem<engine::Input>();
  const glm::vec2 at = input != nullptr ? input->lastPointerPosition() : glm::vec2(0.0f);
  return {at.x, at.y, 0.0f};
}

// The image's world position is used as screen pixels, which holds for a canvas laid out in
// pixels.
glm::vec2 ProjectileAim::CursorScreenPosition() const {
  const engine::Image* cursor = aimCursor.get();
  if (cursor == nullptr)
    return glm::vec2(0.0f);
  const glm::vec3 at = cursor->transform().position();
  return {at.x, at.y};
}

}  // namespace loftwing::game
