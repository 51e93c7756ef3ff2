/*
 * Plays a shake as straight moves between offsets that are all drawn up front. The constructor
 * fills the waypoints from a seed, so Render involves no chance and the same seed and settings
 * give the same shake. Render finds the current offset and hands it to a callback. ShakeProperty
 * supplies a callback that adds the offset to a remembered base value, while Shake passes on the
 * caller's own.
 */
#include "engine/tween/shake_tween.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <limits>
#include <memory>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/tween/tween_manager.h"

namespace loftwing::engine {
namespace {

// An even height z and an even angle around the axis spread the directions evenly over the sphere.
// The max keeps rounding from putting a negative number under the root.
glm::vec3 RandomUnit(Random& random) {
  const float z = random.Range(-1.0f, 1.0f);
  const float angle = random.Range(0.0f, glm::two_pi<float>());
  const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
  return {r * std::cos(angle), r * std::sin(angle), z};
}

// A unit vector at right angles to `d`.
glm::vec3 Perpendicular(const glm::vec3& d, Random& random) {
  for (;;) {
    const glm::vec3 side = glm::cross(d, RandomUnit(random));
    if (glm::length(side) > 1e-3f)
      return glm::normalize(side);
  }
}

// The direction of a swing as the strength shapes it, so that a flat strength gives flat swings.
glm::vec3 Shaped(const glm::vec3& direction, const glm::vec3& strength) {
  // The mask is 1 on axes that have a strength and 0 elsewhere. Dropping an axis shortens the
  // vector, hence the normalising afterwards.
  const glm::vec3 mask(strength.x != 0.0f, strength.y != 0.0f, strength.z != 0.0f);
  const glm::vec3 kept = direction * mask;
  return glm::length(kept) > 1e-4f ? glm::normalize(kept) : kept;
}

// The range starts at 0, so the cast to unsigned keeps the number as drawn.
std::uint64_t SeedFrom(Runtime& runtime) {
  return static_cast<std::uint64_t>(runtime.random().Range(0, std::numeric_limits<int>::max()));
}

}  // namespace

ShakeTween::ShakeTween(const ShakeSettings& settings, std::uint64_t seed, OffsetSetter onOffset)
    : duration_(std::max(settings.duration, 0.0f)), onOffset_(std::move(onOffset)) {
  Random random(seed);
  // vibrato is a rate: 10 a second over 0.5 seconds makes 5 swings. The minimum of two leaves room
  // for one swing out and the closing zero, even at zero duration.
  const int swings = std::max(2, static_cast<int>(std::lround(settings.vibrato * duration_)));
  const float spread = glm::radians(std::clamp(settings.randomness, 0.0f, 180.0f));
  glm::vec3 direction = Shaped(RandomUnit(random), settings.strength);
  waypoints_.reserve(static_cast<std::size_t>(swings));
  for (int i = 0; i < swings - 1; ++i) {
    if (i > 0) {
      const float turn = random.Range(-spread, spread);
      const glm::vec3 back = glm::length(direction) > 0.0f ? -direction : RandomUnit(random);
      // Turns the way back by the drawn angle. The turn can leave the plane of a flat strength, so
      // the result is shaped again.
      direction = Shaped(back * std::cos(turn) + Perpendicular(back, random) * std::sin(turn),
                         settings.strength);
    }
    // With 5 swings the four random waypoints are scaled by 1, 0.8, 0.6 and 0.4.
    const float envelope =
        settings.fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(swings) : 1.0f;
    // The direction already carries the sign, so only the size of the strength counts.
    waypoints_.push_back(direction * glm::abs(settings.strength) * envelope);
  }
  waypoints_.emplace_back(0.0f);
}

void ShakeTween::Render(float easedFraction) {
  const float along = std::clamp(easedFraction, 0.0f, 1.0f) * static_cast<float>(waypoints_.size());
  // Every waypoint gets an equal share of the run. With 5 waypoints, 0.5 gives along = 2.5:
  // halfway from waypoint 1 to waypoint 2. At 1 along equals the count, so the index is held to
  // the last one.
  const std::size_t segment = std::min(static_cast<std::size_t>(along), waypoints_.size() - 1);
  const glm::vec3 from = segment == 0 ? glm::vec3(0.0f) : waypoints_[segment - 1];
  const float local = std::min(along - static_cast<float>(segment), 1.0f);
  offset_ = easedFraction >= 1.0f ? glm::vec3(0.0f) : from + (waypoints_[segment] - from) * local;
  if (onOffset_)
    onOffset_(offset_);
}

namespace tweens {
namespace {

using Getter = const glm::vec3& (Transform::*)() const;
using Setter = void (Transform::*)(const glm::vec3&);

ShakeTween& ShakeProperty(Transform& transform, const ShakeSettings& settings, Getter get,
                          Setter set) {
  Runtime& runtime = transform.gameObject().runtime();
  Transform* t = &transform;
  // Copies of the callback share this one base. It is read at the first offset, not at creation,
  // and then kept, so later offsets and loops do not build on an already shaken value.
  auto base = std::make_shared<std::optional<glm::vec3>>();
  auto tween = std::make_unique<ShakeTween>(settings, SeedFrom(runtime),
                                            [t, base, get, set](const glm::vec3& offset) {
                                              if (!*base)
                                                *base = (t->*get)();
                                              (t->*set)(**base + offset);
                                            });
  ShakeTween& result = TweenManager::Of(runtime).Add(std::move(tween));
  result.SetTarget(transform.gameObject());
  return result;
}

}  // namespace

ShakeTween& Shake(Runtime& runtime, const ShakeSettings& settings,
                  ShakeTween::OffsetSetter onOffset) {
  // No target is set here, so whatever onOffset captures must outlive the tween unless the caller
  // sets one or kills it.
  return TweenManager::Of(runtime).Add(
      std::make_unique<ShakeTween>(settings, SeedFrom(runtime), std::move(onOffset)));
}

ShakeTween& ShakeScale(Transform& transform, const ShakeSettings& settings) {
  return ShakeProperty(transform, settings, &Transform::localScale, &Transform::SetLocalScale);
}

}  // namespace tweens
}  // namespace loftwing::engine
