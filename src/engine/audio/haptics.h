#pragma once
// The haptics facade: named vibration presets and the global enable switch the player's vibration
// setting drives. It lives in the runtime like the other systems; the device behind it rumbles a
// game controller on desktop, vibrates the phone in a browser and does nothing headless.
//
//   runtime.AddSystem<Haptics>(OpenPlatformHapticsDevice());   // start-up with a window
//   Haptics::Of(runtime).Play(HapticPreset::Success);

#include <array>
#include <memory>

#include "engine/audio/fwd.h"
#include "engine/core/frame_system.h"
#include "engine/core/fwd.h"

namespace loftwing::engine {

enum class HapticPreset { Success, LightImpact, MediumImpact, Selection };
inline constexpr int kHapticPresetCount = 4;

class HapticsDevice {
 public:
  virtual ~HapticsDevice() = default;
  virtual void Play(HapticPreset preset) = 0;
};

class NullHapticsDevice final : public HapticsDevice {
 public:
  void Play(HapticPreset /*preset*/) override {}
};

class Haptics final : public FrameSystem {
 public:
  explicit Haptics(std::unique_ptr<HapticsDevice> device);

  // The runtime's haptics; one over the null device is added on first use when the app added none.
  static Haptics& Of(Runtime& runtime);

  // Plays the preset unless haptics are switched off.
  void Play(HapticPreset preset);
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  // How often the preset reached the device.
  int playCount(HapticPreset preset) const { return counts_[static_cast<std::size_t>(preset)]; }

  SystemOrder order() const override { return SystemOrder::Haptics; }

 private:
  std::unique_ptr<HapticsDevice> device_;
  bool enabled_ = true;
  std::array<int, kHapticPresetCount> counts_{};
};

}  // namespace loftwing::engine
