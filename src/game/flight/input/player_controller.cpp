/*
 * Turns the pointer flags of the input manager into a pick, drag and release of the glider, and
 * moves camera priority between three views. Pick records the start position, the drag height and
 * the grab offset; Drag places the glider from the last two, and Release measures the pull from
 * the first. The selection lasts from a successful pick until the release or a respawn. Gameplay
 * events set the launch flag and the priorities, so the cameras follow the phase of the level and
 * not the gesture itself.
 */
#include "game/flight/input/player_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/camera.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "game/flight/flight_balance_manager.h"
#include "game/flight/glider/glider_controller.h"
#include "game/flight/glider/glider_flying_system.h"
#include "game/flight/input/input_manager.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/events/game_constants.h"
#include "game/progression/glider_evolve_manager.h"
#include "game/progression/powerup_manager.h"

namespace loftwing::game {
namespace {

using Gameplay = GameConstants::GAMEPLAY_EVENTS;

// A ray this close to level never meets the drag plane within the course.
constexpr float kMinRayDrop = 1e-4f;

}  // namespace

void PlayerController::Awake() {
  inputManager_ = InputManager::Instance();
  flightBalanceManager_ = FlightBalanceManager::Instance();
  gliderEvolveManager_ = GliderEvolveManager::Instance();
  powerupManager_ = PowerupManager::Instance();
  SetPriorities(kActivePriority, kIdlePriority, kIdlePriority);
  subscriptions_.ListenWhileEnabled(*this, Gameplay::EDIT_MODE, &PlayerController::OnEditMode);
  subscriptions_.ListenWhileEnabled(*this, Gameplay::LAUNCH_MODE, &PlayerController::OnLaunchMode);
  subscriptions_.ListenWhileEnabled(*this, Gameplay::GLIDER_FINISH_LEVEL,
                                    &PlayerController::OnGliderFinishLevel);
  subscriptions_.ListenWhileEnabled(*this, Gameplay::GLIDER_CRASHED,
                                    &PlayerController::OnGliderCrashed);
  subscriptions_.ListenWhileEnabled(*this, Gameplay::FLAG_PLACED, &PlayerController::OnFlagPlaced);
  subscriptions_.ListenWhileEnabled(*this, Gameplay::GLIDER_RESPAWNED,
                                    &PlayerController::OnGliderRespawned);
}

InputManager* PlayerController::input() {
  return CachedInstance(inputManager_);
}

FlightBalanceManager* PlayerController::balance() {
  return CachedInstance(flightBalanceManager_);
}

GliderEvolveManager* PlayerController::evolve() {
  return CachedInstance(gliderEvolveManager_);
}

PowerupManager* PlayerController::powerups() {
  return CachedInstance(powerupManager_);
}

void PlayerController::Update() {
  InputManager* pointer = input();
  if (!canSelect || pointer == nullptr)
    return;
  // The order matters when a press and a release are flagged in the same frame: the glider is
  // picked first and then let go, so no selection is left over.
  if (pointer->IsPointerDown())
    Pick();
  if (pointer->IsDrag())
    Drag();
  if (pointer->IsPointerUp())
    Release();
}

std::optional<glm::vec3> PlayerController::GetMouseWorldPointAtY(float y) const {
  // This const method cannot call the non-const input(). Update has already called it in the same
  // frame before Pick or Drag gets here.
  const InputManager* pointer = inputManager_.get();
  const engine::Camera* camera = engine::Camera::main();
  if (pointer == nullptr || camera == nullptr)
    return std::nullopt;
  const glm::vec2 screen = pointer->PointerPos();
  const engine::Ray ray = camera->ScreenPointToRay({screen.x, screen.y, 0.0f});
  if (std::abs(ray.direction.y) < kMinRayDrop)
    return std::nullopt;
  // Solves origin.y + direction.y * distance = y. From a height of 10 with direction.y at -0.5,
  // the plane y = 0 is (0 - 10) / -0.5 = 20 along the ray. A negative result lies behind the ray's
  // origin and is refused below.
  const float distance = (y - ray.origin.y) / ray.direction.y;
  if (!std::isfinite(distance) || distance < 0.0f)
    return std::nullopt;
  return ray.origin + ray.direction * distance;
}

void PlayerController::Pick() {
  // A further press during a drag must not replace the start position and offset.
  if (selectedGlider_)
    return;
  InputManager* pointer = input();
  PlayerControls* controls = pointer != nullptr ? pointer->controls() : nullptr;
  hit_ = controls != nullptr ? controls->RaycastControl(selectObjMask) : std::nullopt;
  const engine::Collider* collider = hit_ ? hit_->collider.get() : nullptr;
  if (collider == nullptr)
    return;
  // The collider that was hit may sit on a child object, so the glider is looked for upwards from
  // it.
  GliderController* glider = collider->gameObject().GetComponentInParent<GliderController>();
  if (glider == nullptr || !glider->CanTakeOff())
    return;
  // The plane lies at the glider's own height and not at the point hit on its surface, because
  // Drag uses the same plane.
  const std::optional<glm::vec3> point = GetMouseWorldPointAtY(glider->transform().position().y);
  if (!point)
    return;
  if (!launchMode_)
    EventManager::TriggerEvent(Gameplay::LAUNCH_MODE, EventParam());
  dragStartPos_ = glider->transform().position();
  selectedGlider_ = glider;
  dragGliderY_ = dragStartPos_.y;
  // Keeps the glider from jumping under the finger. Picked at x = 0.5 with the pointer at x = 0.8,
  // the offset is -0.3, so moving the pointer to 1.0 puts the glider at 0.7.
  dragOffset_ = dragStartPos_ - *point;
}

void PlayerController::Drag() {
  GliderController* glider = selectedGlider_.get();
  if (glider == nullptr)
    return;
  const std::optional<glm::vec3> point = GetMouseWorldPointAtY(dragGliderY_);
  if (!point)
    return;
  // The clamp comes after the offset, so it is the glider's position that stays in the field, not
  // the finger's. With the default limits a sum of 2.6 in x becomes 2.0.
  glider->transform().SetPosition({std::clamp(point->x + dragOffset_.x, minX, maxX), dragGliderY_,
                                   std::clamp(point->z + dragOffset_.z, minZ, maxZ)});
  glider->HandleTilt(minX, maxX);
}

void PlayerController::Release() {
  GliderController* glider = selectedGlider_.get();
  if (glider == nullptr)
    return;
  // Too weak a pull leaves the glider where it was dragged, and the next pick measures from there.
  // The selection is reset last because Launch reads it.
  const float speed = CalculateLaunchForce(glider->transform().position());
  if (speed > kMinLaunchSpeed) {
    Launch(speed);
    EventManager::TriggerEvent(Gameplay::GLIDER_LAUNCHED,
                               EventParam({.paramGliderController = glider}));
  }
  selectedGlider_.reset();
}

float PlayerController::CalculateLaunchForce(const glm::vec3& releasePos) {
  GliderEvolveManager* manager = evolve();
  PowerupManager* upgrades = powerups();
  const LevelGliderData* data = manager != nullptr ? manager->GetCurrentLevelData() : nullptr;
  const PowerupModel* sling =
      upgrades != nullptr ? upgrades->GetModel(PowerupType::SlingShot) : nullptr;
  if (data == nullptr || sling == nullptr)
    return kFallbackLaunchSpeed;
  // A non-null data pointer implies a non-null manager, so the manager needs no further check.
  const GliderPartItemSO* item = manager->CurrentPartSO();
  if (item == nullptr)
    return kFallbackLaunchSpeed;
  // Pulling back lowers z. Picked at z = 0 with minZ = -3 and released at z = -1.5, the range is 3
  // and the pull 0.5; a launch force of 40 with a multiplier of 1.5 then gives 30 before the cap.
  // Releasing ahead of the start gives a negative share, which clamps to 0.
  const float range = dragStartPos_.z - minZ;
  const float pulled = dragStartPos_.z - releasePos.z;
  // A glider picked at the back limit has no room to be pulled.
  const float pull = range > 0.0f ? std::clamp(pulled / range, 0.0f, 1.0f) : 0.0f;
  const float speed =
      item->launchForce * PowerupManager::LaunchMultiplier(sling->addedPartCount) * pull;
  return std::min(speed, data->maxSpeed);
}

void PlayerController::Launch(float launchForce) {
  GliderController* glider = selectedGlider_.get();
  if (glider == nullptr)
    return;
  // A custom force replaces the computed speed after Release has compared that speed with the
  // minimum, so it changes how fast a launch is but not whether it happens. The level's top speed
  // does not limit it.
  const FlightBalanceManager* settings = balance();
  if (settings != nullptr && settings->UseCustomFlightSettings())
    launchForce = static_cast<float>(settings->LaunchForce());
  glider->Launch(launchForce);
  TrackGlider(glider);
}

// Aims the launch and crash views at the body part. A null glider, or one without a body, clears
// their targets instead of leaving them on an old object. The start view is left alone.
void PlayerController::TrackGlider(GliderController* glider) {
  GliderPart* body = glider != nullptr ? glider->GetBodyPart() : nullptr;
  engine::Transform* target = body != nullptr ? &body->transform() : nullptr;
  for (engine::VirtualCamera* view : {vcamLaunch.get(), vcamCrash.get()}) {
    if (view == nullptr)
      continue;
    view->SetFollow(target);
    view->SetLookAt(target);
  }
}

void PlayerController::SetPriorities(int start, int launch, int crash) {
  if (engine::VirtualCamera* view = vcamStart.get())
    view->priority = start;
  if (engine::VirtualCamera* view = vcamLaunch.get())
    view->priority = launch;
  if (engine::VirtualCamera* view = vcamCrash.get())
    view->priority = crash;
}

void PlayerController::OnEditMode(const EventParam&) {
  launchMode_ = false;
  SetPriorities(kActivePriority, kIdlePriority, kIdlePriority);
}

void PlayerController::OnLaunchMode(const EventParam&) {
  launchMode_ = true;
  SetPriorities(kIdlePriority, kActivePriority, kIdlePriority);
}

// Drops the targets of all three views but keeps their priorities, so the view that shows stays
// the same and stops tracking.
void PlayerController::OnGliderFinishLevel(const EventParam&) {
  for (engine::VirtualCamera* view : {vcamStart.get(), vcamLaunch.get(), vcamCrash.get()}) {
    if (view == nullptr)
      continue;
    view->SetFollow(nullptr);
    view->SetLookAt(nullptr);
  }
}

void PlayerController::OnGliderCrashed(const EventParam&) {}

// The crash view takes over when the flag is placed, not at the moment of the crash.
void PlayerController::OnFlagPlaced(const EventParam&) {
  SetPriorities(kIdlePriority, kIdlePriority, kActivePriority);
}

// Lets go of a glider that was still selected. Clearing the launch flag makes the next successful
// pick send LAUNCH_MODE again.
void PlayerController::OnGliderRespawned(const EventParam& param) {
  selectedGlider_.reset();
  launchMode_ = false;
  SetPriorities(kActivePriority, kIdlePriority, kIdlePriority);
  // The chase and crash views wait on the fresh glider until it is launched.
  TrackGlider(param.paramGliderController.get());
}

}  // namespace loftwing::game
