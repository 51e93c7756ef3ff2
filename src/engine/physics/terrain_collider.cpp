/*
 * Checks a grid of heights, stores it with its lowest and highest value, and builds a Bullet
 * height field from it on demand. SetHeights replaces bad input first, so once it has run
 * CreateShape and ShapeOffset can rely on at least 2 x 2 finite samples and a size above 0.
 */
#include "engine/physics/terrain_collider.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace loftwing::engine {
namespace {

std::string Problem(int samplesX, int samplesZ, const std::vector<float>& heights,
                    const glm::vec2& size) {
  if (samplesX < 2 || samplesZ < 2) {
    return "a grid of " + std::to_string(samplesX) + " x " + std::to_string(samplesZ) +
           " samples is too small";
  }
  if (heights.size() != static_cast<std::size_t>(samplesX) * static_cast<std::size_t>(samplesZ)) {
    return std::to_string(heights.size()) + " heights given for a grid of " +
           std::to_string(samplesX) + " x " + std::to_string(samplesZ);
  }
  // Written as a negated comparison so that a NaN size is refused too.
  if (!(size.x > 0.0f) || !(size.y > 0.0f))
    return "its size is not above 0";
  if (!std::all_of(heights.begin(), heights.end(), [](float h) { return std::isfinite(h); })) {
    return "a height is not a number";
  }
  return {};
}

}  // namespace

void TerrainCollider::SetHeights(int samplesX, int samplesZ, std::vector<float> heights,
                                 const glm::vec2& size) {
  const std::string problem = Problem(samplesX, samplesZ, heights, size);
  if (problem.empty()) {
    samplesX_ = samplesX;
    samplesZ_ = samplesZ;
    heights_ = std::move(heights);
    size_ = size;
  } else {
    Log::Error("TerrainCollider on \"" + gameObject().name() + "\": " + problem +
               "; using flat ground");
    samplesX_ = 2;
    samplesZ_ = 2;
    heights_.assign(4, 0.0f);
    // The given size survives when only the grid or the heights were bad.
    size_ = size.x > 0.0f && size.y > 0.0f ? size : glm::vec2(1.0f);
  }
  const auto [low, high] = std::minmax_element(heights_.begin(), heights_.end());
  minHeight_ = *low;
  maxHeight_ = *high;
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> TerrainCollider::CreateShape(const glm::vec3& scale) const {
  // No shape exists until SetHeights has run.
  if (heights_.empty())
    return nullptr;
  // Bullet keeps this pointer instead of copying the samples, so heights_ must outlive the shape.
  // The 1 makes y the up axis.
  auto field = std::make_unique<btHeightfieldTerrainShape>(samplesX_, samplesZ_, heights_.data(),
                                                           minHeight_, maxHeight_, 1, false);
  const glm::vec3 s = glm::abs(scale);
  // Bullet puts samples one unit apart, so x and z scale by the cell size: 5 samples over 100 m
  // make 4 cells of 25 m.
  field->setLocalScaling(btVector3(size_.x / static_cast<float>(samplesX_ - 1) * s.x, s.y,
                                   size_.y / static_cast<float>(samplesZ_ - 1) * s.z));
  return field;
}

glm::vec3 TerrainCollider::ShapeOffset(const glm::vec3& scale) const {
  // Bullet centres a height field on the middle of its bounds.
  const glm::vec3 s = glm::abs(scale);
  // Heights from 0 to 10 over 100 x 100 m give (50, 5, 50) at scale 1.
  return {size_.x * 0.5f * s.x, (minHeight_ + maxHeight_) * 0.5f * s.y, size_.y * 0.5f * s.z};
}

}  // namespace loftwing::engine
