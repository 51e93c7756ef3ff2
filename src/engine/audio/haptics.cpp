/*
 * Passes presets to the device it owns and counts them, dropping them uncounted while disabled.
 */
#include "engine/audio/haptics.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace loftwing::engine {

Haptics::Haptics(std::unique_ptr<HapticsDevice> device) : device_(std::move(device)) {
  LW_ASSERT(device_ != nullptr, "haptics need a device");
}

Haptics& Haptics::Of(Runtime& runtime) {
  if (auto* haptics = runtime.GetSystem<Haptics>())
    return *haptics;
  return runtime.AddSystem<Haptics>(std::make_unique<NullHapticsDevice>());
}

void Haptics::Play(HapticPreset preset) {
  if (!enabled_)
    return;
  // The preset's value is the index, so kHapticPresetCount must grow with the enum.
  ++counts_[static_cast<std::size_t>(preset)];
  device_->Play(preset);
}

}  // namespace loftwing::engine
