/*
 * Runs the SDL mixer and rumble back ends themselves, and checks that the haptics service passes
 * presets on only while it is enabled. Where the mixer cannot be opened, its test is skipped and
 * does not fail.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/haptics.h"
#include "engine/audio/sdl_mixer_device.h"
#include "engine/audio/sdl_rumble_device.h"
#include "support/headless_test.h"

namespace loftwing::testing {
namespace {

using engine::HapticPreset;
using engine::Haptics;

// The test environment sets SDL_AUDIODRIVER=dummy, so the real mixer opens without sound hardware.
TEST(SdlMixerDeviceTest, PlaysStopsAndReleasesVoicesAtAnyPitch) {
  auto opened = engine::OpenSdlMixerDevice(2);
  if (!opened)
    GTEST_SKIP() << opened.error();
  engine::AudioDevice& device = *opened.value();
  const engine::AudioClip clip("tone", 22050, 1, std::vector<std::int16_t>(2205, 1000));
  const engine::VoiceId first = device.Start(clip, {0.5f, 1.0f, true});
  const engine::VoiceId second = device.Start(clip, {1.0f, 1.5f, false});
  EXPECT_NE(first, engine::kNoVoice);
  EXPECT_NE(second, engine::kNoVoice);
  EXPECT_NE(first, second);
  EXPECT_EQ(device.Start(clip, {}), engine::kNoVoice) << "both channels are busy";
  device.SetVolume(first, 0.1f);
  device.Stop(first);
  device.Release(second);
  // Both voices were given back first, so a refusal here points at the empty clip and not at busy
  // channels.
  EXPECT_EQ(device.Start(engine::AudioClip("empty", 22050, 1, {}), {}), engine::kNoVoice);
}

using HapticsTest = HeadlessTest;

TEST_F(HapticsTest, PresetsReachTheDeviceOnlyWhileEnabled) {
  Haptics& haptics = Haptics::Of(runtime());
  // One runtime has one Haptics, so the enabled switch and the play counts are shared by its
  // users.
  EXPECT_EQ(&Haptics::Of(runtime()), &haptics);
  haptics.Play(HapticPreset::Success);
  haptics.SetEnabled(false);
  haptics.Play(HapticPreset::Success);
  haptics.Play(HapticPreset::LightImpact);
  EXPECT_EQ(haptics.playCount(HapticPreset::Success), 1);
  EXPECT_EQ(haptics.playCount(HapticPreset::LightImpact), 0);
}

TEST(SdlRumbleDeviceTest, WithoutAControllerPresetsDoNothing) {
  // There is nothing to expect afterwards: the test passes if the calls return. The pointer is
  // used unchecked, so opening must yield a device even when no controller is connected.
  auto device = engine::OpenSdlRumbleDevice();
  for (HapticPreset preset : {HapticPreset::Success, HapticPreset::LightImpact,
                              HapticPreset::MediumImpact, HapticPreset::Selection}) {
    device->Play(preset);
  }
}

}  // namespace
}  // namespace loftwing::testing
