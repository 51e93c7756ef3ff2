/*
 * Builds a ring of line points once, when the component starts, and then leaves an endless scale
 * tween to animate it, so later changes to the radius or segment count don't reshape it.
 */
#include "engine/render/circle_drawer.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/scalar_constants.hpp>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/render/line_renderer.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"

namespace loftwing::engine {

void CircleDrawer::Start() {
  // Read before the pulse changes the scale, since both halves of the pulse are computed from it.
  initialScale_ = transform().localScale();
  auto* line = gameObject().GetComponent<LineRenderer>();
  if (line == nullptr)
    line = &gameObject().AddComponent<LineRenderer>();
  if (numSegments < kFewestSegments) {
    Log::Warning("CircleDrawer on " + gameObject().name() + " asks for " +
                 std::to_string(numSegments) + " segments; drawing " +
                 std::to_string(kFewestSegments));
  }
  const int segments = std::max(numSegments, kFewestSegments);
  // One extra point closes the ring: with 4 segments, points 0 and 4 both lie at (radius, 0, 0),
  // up to rounding.
  line->SetPositionCount(segments + 1);
  for (int i = 0; i <= segments; ++i) {
    const float angle =
        static_cast<float>(i) * 2.0f * glm::pi<float>() / static_cast<float>(segments);
    line->SetPosition(i, {std::cos(angle) * radius, 0.0f, std::sin(angle) * radius});
  }
  Sequence& pulse = TweenManager::Of(runtime()).NewSequence();
  pulse.Append(tweens::Scale(transform(), initialScale_ * kPulseScale, kPulseHalfSeconds));
  pulse.Append(tweens::Scale(transform(), initialScale_, kPulseHalfSeconds));
  pulse.SetLoops(Tween::kLoopForever).SetTarget(gameObject());
  sequence_ = &pulse;
}

}  // namespace loftwing::engine
