#include "game/world/effects/splat_sprite.h"

#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"

namespace loftwing::game {
namespace {

// The lift of the top splat off its surface, and the share each later one keeps: every splat
// stays above the surface, later ones below earlier ones.
constexpr float kTopLift = 0.01f;
constexpr float kLiftPerLayer = 0.995f;

// The turn that takes the splat's up axis onto the surface's normal.
glm::quat FlatOn(const glm::vec3& normal) {
  const glm::vec3 up(0.0f, 1.0f, 0.0f);
  const glm::vec3 axis = glm::cross(up, normal);
  const float cosine = glm::clamp(glm::dot(up, normal), -1.0f, 1.0f);
  if (glm::length(axis) < 1e-5f)
    return cosine > 0.0f ? glm::quat(1.0f, 0.0f, 0.0f, 0.0f)
                         : glm::angleAxis(glm::pi<float>(), glm::vec3(1.0f, 0.0f, 0.0f));
  return glm::angleAxis(std::acos(cosine), glm::normalize(axis));
}

}  // namespace

void SplatSprite::Awake() {
  spriteRenderer_ = gameObject().GetComponent<engine::MeshRenderer>();
}

void SplatSprite::SetColor(const engine::Color& color) {
  if (engine::MeshRenderer* renderer = spriteRenderer_.get())
    renderer->material.color = color;
}

void SplatSprite::Initialise(const glm::vec3& point, const glm::vec3& normal) {
  engine::Random& random = runtime().random();
  engine::MeshRenderer* renderer = spriteRenderer_.get();
  if (renderer != nullptr && !sprites.empty())
    renderer->mesh =
        sprites[static_cast<std::size_t>(random.Range(0, static_cast<int>(sprites.size())))];
  transform().SetLocalScale(transform().localScale() * random.Range(minSize, maxSize));
  const glm::vec3 up = glm::length(normal) > 1e-4f ? glm::normalize(normal) : glm::vec3(0, 1, 0);
  const glm::quat flat = FlatOn(up);
  const glm::quat spin =
      glm::angleAxis(glm::radians(random.Range(-360.0f, 360.0f)), glm::vec3(0.0f, 1.0f, 0.0f));
  const float lift = kTopLift * std::pow(kLiftPerLayer, static_cast<float>(-sortingOrder));
  transform().SetPositionAndRotation(point + up * lift, flat * spin);
}

}  // namespace loftwing::game
