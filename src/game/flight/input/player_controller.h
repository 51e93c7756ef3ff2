#pragma once
// The launch by touch: picks the glider under the finger, drags it about the launch field (the
// glider tilts towards the side it is pulled to), works out the launch speed from how far back it
// was pulled when it is let go, and launches it. It also switches the level's three virtual
// cameras between the start, launch and crash views.
//
// Only a glider still waiting on its launch field can be picked; picking it in the edit phase
// first enters the launch phase ("LAUNCH_MODE"), as the fly control does. A pointer ray that never
// meets the drag plane in front of the camera skips that frame's drag.

#include <cstdint>
#include <glm/vec3.hpp>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/physics_query.h"
#include "game/framework/events/event_param.h"
#include "game/framework/events/event_subscription.h"

namespace loftwing::engine {
class VirtualCamera;
}

namespace loftwing::game {

class FlightBalanceManager;
class GliderController;
class GliderEvolveManager;
class InputManager;
class PowerupManager;

class PlayerController : public engine::Component {
 public:
  // Priorities of the view that shows and of the two that wait.
  static constexpr int kActivePriority = 30;
  static constexpr int kIdlePriority = 10;
  // A launch needs more than this speed, m/s.
  static constexpr float kMinLaunchSpeed = 0.1f;
  // The launch speed when the level's tables cannot say.
  static constexpr float kFallbackLaunchSpeed = 50.0f;

  engine::Ref<engine::VirtualCamera> vcamStart;
  engine::Ref<engine::VirtualCamera> vcamLaunch;
  engine::Ref<engine::VirtualCamera> vcamCrash;
  std::uint32_t selectObjMask = engine::kAllLayers;
  // The launch field the glider may be dragged about, world x and z.
  float minX = -2.0f;
  float maxX = 2.0f;
  float minZ = -3.0f;
  float maxZ = 1.0f;
  bool canSelect = true;

  void Awake() override;
  void Update() override;

  // Where the pointer's ray crosses the horizontal plane at height y; empty when the ray runs
  // parallel to it or meets it behind the camera.
  std::optional<glm::vec3> GetMouseWorldPointAtY(float y) const;
  // The launch speed for a release at `releasePos`: the part's launch force, the sling upgrade's
  // stages and the pull (0 where it was picked, 1 at the back of the field), capped by the level's
  // top speed.
  float CalculateLaunchForce(const glm::vec3& releasePos);
  void Launch(float launchForce);

  GliderController* selectedGlider() const { return selectedGlider_.get(); }
  glm::vec3 dragStartPos() const { return dragStartPos_; }
  bool inLaunchMode() const { return launchMode_; }
  const std::optional<engine::RaycastHit>& hit() const { return hit_; }

 private:
  void Pick();
  void Drag();
  void Release();
  void SetPriorities(int start, int launch, int crash);
  void TrackGlider(GliderController* glider);
  void OnEditMode(const EventParam& param);
  void OnLaunchMode(const EventParam& param);
  void OnGliderFinishLevel(const EventParam& param);
  void OnGliderCrashed(const EventParam& param);
  void OnFlagPlaced(const EventParam& param);
  void OnGliderRespawned(const EventParam& param);
  InputManager* input();
  FlightBalanceManager* balance();
  GliderEvolveManager* evolve();
  PowerupManager* powerups();

  EventSubscriptions subscriptions_;
  engine::Ref<InputManager> inputManager_;
  engine::Ref<FlightBalanceManager> flightBalanceManager_;
  engine::Ref<GliderEvolveManager> gliderEvolveManager_;
  engine::Ref<PowerupManager> powerupManager_;
  engine::Ref<GliderController> selectedGlider_;
  std::optional<engine::RaycastHit> hit_;
  glm::vec3 dragStartPos_{0.0f};
  glm::vec3 dragOffset_{0.0f};
  float dragGliderY_ = 0.0f;
  bool launchMode_ = false;
};

}  // namespace loftwing::game
