#include "engine/render/render_scale.h"

#include <algorithm>
#include <cmath>

namespace loftwing::engine {
namespace {

// Scales sit on steps of 1/20, so small wobbles in the estimate do not resize the target.
constexpr float kScaleSteps = 20.0f;

}  // namespace

std::string_view RenderQualityName(RenderQuality quality) {
  switch (quality) {
    case RenderQuality::High:
      return "high";
    case RenderQuality::Low:
      return "low";
    case RenderQuality::Automatic:
      break;
  }
  return "auto";
}

bool ParseRenderQuality(std::string_view name, RenderQuality& quality) {
  for (const RenderQuality q :
       {RenderQuality::Automatic, RenderQuality::High, RenderQuality::Low}) {
    if (RenderQualityName(q) == name) {
      quality = q;
      return true;
    }
  }
  return false;
}

void RenderScaleController::SetQuality(RenderQuality quality) {
  const RenderQuality before = effective();
  quality_ = quality;
  if (effective() != before)
    Restart();
}

void RenderScaleController::Pin(RenderQuality quality) {
  const RenderQuality before = effective();
  pinned_ = true;
  pinnedQuality_ = quality;
  if (effective() != before)
    Restart();
}

// A new choice starts from its own scale; the automatic one from full size, which it leaves within
// a fraction of a second where frames are slow.
void RenderScaleController::Restart() {
  Change(effective() == RenderQuality::Low ? kMinScale : 1.0f, false);
}

void RenderScaleController::Change(float scale, bool raised) {
  lastChangeRaised_ = raised;
  scale_ = scale;
  average_ = 0.0f;
  sinceChange_ = 0.0f;
  slowFor_ = 0.0f;
  heldFor_ = 0.0f;
}

float RenderScaleController::Update(float frameSeconds) {
  if (effective() != RenderQuality::Automatic)
    return scale_;
  const float budget = tuning_.budget;
  const float sample = std::clamp(frameSeconds, 0.0f, budget * tuning_.longestSampleRatio);
  sinceChange_ += sample;
  if (sinceChange_ <= tuning_.settleSeconds)
    return scale_;
  average_ = average_ == 0.0f ? sample : average_ + (sample - average_) * tuning_.averageWeight;

  const float slow = budget * tuning_.slowRatio;
  // Only slow frames count towards a drop: the quick ones after a hitch, while the average still
  // remembers it, do not.
  if (average_ <= slow) {
    slowFor_ = 0.0f;
  } else if (sample > slow) {
    slowFor_ += sample;
  }
  heldFor_ = average_ <= budget * tuning_.heldRatio ? heldFor_ + sample : 0.0f;

  if (slowFor_ >= tuning_.slowSeconds && scale_ > kMinScale) {
    if (lastChangeRaised_ && sinceChange_ < raiseWait_) {
      // The last raise was one too many: back to where the budget held, and longer before the
      // next try.
      raiseWait_ = std::min(raiseWait_ * 2.0f, tuning_.maxRaiseWaitSeconds);
      Change(beforeRaise_, false);
    } else {
      // The scene's cost goes with its pixels, the square of the scale.
      const float wanted = scale_ * std::sqrt(budget / average_);
      const float stepped = std::floor(wanted * kScaleSteps) / kScaleSteps;
      Change(std::clamp(stepped, kMinScale, scale_ - 1.0f / kScaleSteps), false);
    }
  } else if (heldFor_ >= raiseWait_ && scale_ < 1.0f) {
    // The last raise held: the load has eased, so the waits shorten again.
    if (lastChangeRaised_)
      raiseWait_ = std::max(raiseWait_ * 0.5f, tuning_.raiseWaitSeconds);
    beforeRaise_ = scale_;
    Change(std::min(1.0f, scale_ + tuning_.raiseStep), true);
  }
  return scale_;
}

}  // namespace loftwing::engine
