/*
 * Finds the main camera through the CameraRegistry and converts between screen pixels and world
 * space. The conversions share one chain: pixels to -1..1 across the viewport, then to camera
 * space by the tangent of half the field of view and the aspect, then to the world by the
 * transform's rotation and position. WorldToScreenPoint runs that chain backwards, so a change to
 * one direction must be matched in the other.
 */
#include "engine/camera/camera.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/camera/camera_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"

namespace loftwing::engine {

Camera* Camera::main() {
  Runtime* runtime = Runtime::Current();
  CameraRegistry* registry = runtime != nullptr ? runtime->GetSystem<CameraRegistry>() : nullptr;
  if (registry == nullptr)
    return nullptr;
  Camera* found = nullptr;
  // An object's first camera decides for it: when that one is off, the object has no main camera.
  registry->cameras().ForEachInSceneOrder(runtime->scenes(), [&found](Camera& camera) {
    const GameObject& object = camera.gameObject();
    // The walk over the cameras cannot stop early, so the test on found keeps the first match and
    // passes over later ones.
    if (found == nullptr && object.activeInHierarchy() && !object.destroyRequested() &&
        object.CompareTag(kMainCameraTag) && object.GetComponent<Camera>() == &camera &&
        camera.enabled()) {
      found = &camera;
    }
  });
  return found;
}

void Camera::OnEnable() {
  CameraRegistry::Of(runtime()).cameras().Join(*this);
}

void Camera::OnDisable() {
  // Looks the registry up without Of, so that disabling a camera never adds a registry just to
  // leave it.
  if (auto* registry = runtime().GetSystem<CameraRegistry>())
    registry->cameras().Leave(*this);
}

glm::vec2 Camera::screenSize() const {
  if (const Input* input = runtime().GetSystem<Input>())
    return input->screenSize();
  return Input::kDefaultScreenSize;
}

glm::vec4 Camera::pixelRect() const {
  const glm::vec2 screen = screenSize();
  return {rect.x * screen.x, rect.y * screen.y, rect.z * screen.x, rect.w * screen.y};
}

float Camera::aspect() const {
  const glm::vec4 pixels = pixelRect();
  // A viewport without height counts as square, which avoids a division by zero.
  return pixels.w > 0.0f ? pixels.z / pixels.w : 1.0f;
}

Ray Camera::ScreenPointToRay(const glm::vec3& screenPoint) const {
  const glm::vec4 pixels = pixelRect();
  const float halfHeight = std::tan(glm::radians(fieldOfView) * 0.5f);
  // In a viewport 800 pixels wide starting at 0, pixel 600 gives 0.5. Width and height must not be
  // zero, as both are divisors here.
  const float ndcX = (screenPoint.x - pixels.x) / pixels.z * 2.0f - 1.0f;
  const float ndcY = (screenPoint.y - pixels.y) / pixels.w * 2.0f - 1.0f;
  // This is the point seen at depth 1, where half the view is tan(fov / 2) high, about 0.577 at 60
  // degrees. Because its z is exactly 1, scaling it by nearClipPlane below lands on the near
  // plane; the normalised direction would not.
  const glm::vec3 local(ndcX * halfHeight * aspect(), ndcY * halfHeight, 1.0f);
  const Transform& t = transform();
  const glm::vec3 direction = glm::normalize(t.rotation() * local);
  // Start on the near plane, as a pick from the lens would.
  const glm::vec3 origin = t.position() + t.rotation() * (local * nearClipPlane);
  return {origin, direction};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& worldPoint) const {
  const Transform& t = transform();
  const glm::vec3 local = glm::inverse(t.rotation()) * (worldPoint - t.position());
  const glm::vec4 pixels = pixelRect();
  const float halfHeight = std::tan(glm::radians(fieldOfView) * 0.5f);
  const float depth = local.z;
  // Keeps the divisions finite for a point level with the camera, while the returned z stays the
  // true depth. Behind the camera the depth is negative, so x and y come out mirrored; callers
  // should check z first.
  const float safe = std::abs(depth) > 1e-6f ? depth : 1e-6f;
  const float ndcX = local.x / (safe * halfHeight * aspect());
  const float ndcY = local.y / (safe * halfHeight);
  return {pixels.x + (ndcX + 1.0f) * 0.5f * pixels.z, pixels.y + (ndcY + 1.0f) * 0.5f * pixels.w,
          depth};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screenPoint) const {
  const glm::vec4 pixels = pixelRect();
  const float halfHeight = std::tan(glm::radians(fieldOfView) * 0.5f);
  const float ndcX = (screenPoint.x - pixels.x) / pixels.z * 2.0f - 1.0f;
  const float ndcY = (screenPoint.y - pixels.y) / pixels.w * 2.0f - 1.0f;
  // Multiplying by z undoes the division by depth in WorldToScreenPoint. The z is depth along the
  // view axis, not distance along the ray.
  const glm::vec3 local(ndcX * halfHeight * aspect() * screenPoint.z,
                        ndcY * halfHeight * screenPoint.z, screenPoint.z);
  return transform().position() + transform().rotation() * local;
}

}  // namespace loftwing::engine
