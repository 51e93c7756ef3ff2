#pragma once
// How sharp the 3D view is drawn. The scene renders into a target a share of the drawable's size
// (its render scale) and is stretched over it; the UI always draws at the drawable's own size. The
// automatic choice follows the measured frame time: a moving average of it, lowered at once when
// frames run well over the budget, raised one step at a time after the budget has held a while,
// and a raise that proves too much goes back and makes the next wait longer, so the scale settles
// instead of pumping.

#include <string_view>

namespace loftwing::engine {

enum class RenderQuality { Automatic, High, Low };

// "auto", "high", "low": the names a command line and a preference use.
std::string_view RenderQualityName(RenderQuality quality);
bool ParseRenderQuality(std::string_view name, RenderQuality& quality);

class RenderScaleController {
 public:
  // Never below half the drawable's width: smaller, the view turns to mush on a phone.
  static constexpr float kMinScale = 0.5f;

  struct Tuning {
    float budget = 1.0f / 60.0f;  // seconds a frame may take
    float averageWeight = 0.05f;  // the newest frame's share of the moving average
    float slowRatio = 1.25f;      // an average above budget x this is too slow...
    float slowSeconds = 0.3f;     // ...once it has stayed there this long
    float heldRatio = 1.08f;      // an average at or below budget x this holds the budget
    float settleSeconds = 0.5f;   // after a change the frames are not judged for this long
    float raiseWaitSeconds = 3.0f;
    float maxRaiseWaitSeconds = 48.0f;
    float raiseStep = 0.1f;
    // A frame longer than budget x this (a load, a paused tab) counts as that long, so one hitch
    // cannot drop the scale.
    float longestSampleRatio = 4.0f;
  };

  RenderScaleController() = default;
  explicit RenderScaleController(const Tuning& tuning) : tuning_(tuning) {}

  // The player's choice; a pinned quality (scripted runs) wins over it.
  void SetQuality(RenderQuality quality);
  void Pin(RenderQuality quality);

  // Takes the real time the last frame took and gives the scale for the next one.
  float Update(float frameSeconds);
  float scale() const { return scale_; }

 private:
  RenderQuality effective() const { return pinned_ ? pinnedQuality_ : quality_; }
  void Restart();
  void Change(float scale, bool raised);

  Tuning tuning_;
  RenderQuality quality_ = RenderQuality::Automatic;
  RenderQuality pinnedQuality_ = RenderQuality::High;
  bool pinned_ = false;
  float scale_ = 1.0f;
  float average_ = 0.0f;
  float sinceChange_ = 0.0f;
  float slowFor_ = 0.0f;
  float heldFor_ = 0.0f;
  float raiseWait_ = tuning_.raiseWaitSeconds;
  bool lastChangeRaised_ = false;
  float beforeRaise_ = 1.0f;
};

}  // namespace loftwing::engine
