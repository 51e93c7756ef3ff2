#pragma once
// An aiming cursor that throws at what it points to: while the pointer is held the cursor moves a
// fixed step in the direction the pointer moves (so a small finger movement aims precisely), it
// takes the focus colour over a target, and releasing throws: PROJECTILE_THROWN carries the source
// and, when something was under the cursor, the hit point and object.

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/color.h"
#include "game/framework/events/event_name.h"

namespace loftwing::engine {
class Animator;
class Image;
}  // namespace loftwing::engine

namespace loftwing::game {

class ProjectileAim : public engine::Component {
 public:
  struct ProjectileEvents {
    LOFTWING_EVENT(PROJECTILE_DRAWN);
    LOFTWING_EVENT(PROJECTILE_THROWN);
  };
  // Keys of PROJECTILE_THROWN's dictionary.
  struct ProjectileParameters {
    LOFTWING_EVENT(PROJECTILE_SOURCE);
    LOFTWING_EVENT(HIT_POINT);
    LOFTWING_EVENT(HIT_COLLIDER);
  };

  void Start() override;
  void Update() override;

  void StartAim();
  void ReleaseAim();

  // Set with the scene.
  engine::Ref<engine::Image> aimCursor;
  // Canvas units the cursor moves per frame of movement.
  float sensitivity = 12.0f;
  engine::Ref<engine::GameObject> projectileSource;
  std::uint32_t possibleTargetLayerMask = 0;
  std::uint32_t targetLayerMask = 0;
  engine::Color focusColor{1.0f};

  glm::vec3 lastPos{0.0f};
  glm::vec3 delta{0.0f};
  engine::Color firstColor{1.0f};
  engine::Ref<engine::Animator> animator;

 private:
  glm::vec3 PointerPosition() const;
  glm::vec2 CursorScreenPosition() const;
};

}  // namespace loftwing::game
