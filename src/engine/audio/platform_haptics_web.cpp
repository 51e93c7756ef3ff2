#include <emscripten.h>

#include "engine/audio/platform_haptics.h"
#include "engine/core/log.h"

namespace loftwing::engine {
namespace {

EM_JS(int, BrowserCanVibrate, (), { return typeof navigator.vibrate == 'function' ? 1 : 0; });

// The browser refuses (and complains in its console about) vibration before the player has touched
// the page: until then a preset is dropped quietly.
EM_JS(void, BrowserVibrate, (const int* pattern, int count), {
  if (navigator.userActivation && !navigator.userActivation.hasBeenActive)
    return;
  navigator.vibrate(Array.from(HEAP32.subarray(pattern >> 2, (pattern >> 2) + count)));
});

// A phone's motor has one strength: the presets differ by length, the success a double pulse
// (milliseconds on, off, on).
struct Pattern {
  int steps[3];
  int count;
};

Pattern patternOf(HapticPreset preset) {
  switch (preset) {
    case HapticPreset::Success:
      return {{40, 60, 80}, 3};
    case HapticPreset::LightImpact:
      return {{15, 0, 0}, 1};
    case HapticPreset::MediumImpact:
      return {{30, 0, 0}, 1};
    case HapticPreset::Selection:
      return {{8, 0, 0}, 1};
  }
  return {{0, 0, 0}, 0};
}

class BrowserVibrationDevice final : public HapticsDevice {
 public:
  void Play(HapticPreset preset) override {
    const Pattern pattern = patternOf(preset);
    BrowserVibrate(pattern.steps, pattern.count);
  }
};

}  // namespace

std::unique_ptr<HapticsDevice> OpenPlatformHapticsDevice() {
  if (BrowserCanVibrate() == 0) {
    Log::Info("This browser cannot vibrate: haptics do nothing");
    return std::make_unique<NullHapticsDevice>();
  }
  return std::make_unique<BrowserVibrationDevice>();
}

}  // namespace loftwing::engine
