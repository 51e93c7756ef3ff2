/*
 * Drives audio sources frame by frame against a device that makes no sound, and checks when voices
 * appear and go. Clips are sized so that their length is a whole number of frames, which lets a
 * test stop one frame before the expected end and again right on it. State is read both from the
 * source and from the device's voice table, so a source that reports silence while its voice
 * lingers fails.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/audio/null_audio_device.h"
#include "engine/core/game_object.h"
#include "support/headless_test.h"

namespace loftwing::testing {
namespace {

using engine::Audio;
using engine::AudioClip;
using engine::AudioSource;
using engine::NullAudioDevice;

class AudioSourceTest : public HeadlessTest {
 protected:
  Audio& audio() { return Audio::Of(runtime()); }
  // A cast to a reference throws if the runtime was given another kind of device, so a wrong setup
  // fails at once.
  const NullAudioDevice& device() { return dynamic_cast<NullAudioDevice&>(audio().device()); }

  // A silent clip of `frames` samples at 600 Hz: 10 frames of the fixture's 1/60 s per 100.
  const AudioClip& Clip(int frames) {
    return audio().AddClip(AudioClip("tone", 600, 1, std::vector<std::int16_t>(frames)));
  }
  AudioSource& Source(const AudioClip& clip) {
    auto& source = runtime().CreateObject("speaker").AddComponent<AudioSource>();
    // The source keeps only a pointer, so the clip must outlive it; the address of a local clip
    // would dangle.
    source.clip = &clip;
    return source;
  }
};

TEST_F(AudioSourceTest, OneShotPlaysItsLengthInUnscaledTimeThenFreesItsVoice) {
  AudioSource& source = Source(Clip(300));  // 0.5 s
  // Scaled time now stands still, so the voice can end only if its length is counted in unscaled
  // time.
  runtime().time().setTimeScale(0.0f);
  source.SetVolume(0.5f);
  source.Play();
  ASSERT_EQ(device().voices().size(), 1u);
  const auto& voice = device().voices().begin()->second;
  EXPECT_EQ(voice.clip, source.clip);
  EXPECT_FLOAT_EQ(voice.settings.volume, 0.5f);
  EXPECT_FALSE(voice.settings.loop);

  // 0.5 s is 30 frames: still playing after 29, over after one more.
  RunFrames(29);
  EXPECT_TRUE(source.isPlaying());
  RunFrames(1);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(device().voices().empty());
  EXPECT_EQ(audio().playingCount(), 0u);
}

TEST_F(AudioSourceTest, PitchScalesTheLengthAndLoopsPlayUntilStopped) {
  AudioSource& fast = Source(Clip(300));
  fast.pitch = 2.0f;
  AudioSource& looped = Source(Clip(60));
  looped.loop = true;
  fast.Play();
  looped.Play();
  // At pitch 2 the 0.5 s clip lasts 0.25 s, which is 15 frames.
  RunFrames(15);
  EXPECT_FALSE(fast.isPlaying());
  RunFrames(100);
  EXPECT_TRUE(looped.isPlaying());
  looped.SetVolume(0.25f);
  ASSERT_EQ(device().voices().size(), 1u);
  EXPECT_TRUE(device().voices().begin()->second.settings.loop);
  EXPECT_FLOAT_EQ(device().voices().begin()->second.settings.volume, 0.25f);

  looped.Stop();
  EXPECT_FALSE(looped.isPlaying());
  EXPECT_TRUE(device().voices().empty());
}

TEST_F(AudioSourceTest, DelayedStartCountsAsPlayingWhileItWaits) {
  AudioSource& source = Source(Clip(60));  // 0.1 s
  source.PlayDelayed(0.2f);
  EXPECT_TRUE(source.isPlaying());
  // 0.2 s is 12 frames, so the voice starts on the 12th and its 0.1 s is used up 6 frames later.
  RunFrames(11);
  EXPECT_TRUE(device().voices().empty());
  RunFrames(1);
  EXPECT_EQ(device().voices().size(), 1u);
  RunFrames(6);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(device().voices().empty());
}

TEST_F(AudioSourceTest, DisablingOrDestroyingStopsAndADisabledSourceWillNotStart) {
  AudioSource& source = Source(Clip(600));
  source.loop = true;
  source.Play();
  source.gameObject().SetActive(false);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(device().voices().empty());

  source.Play();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(log().Contains("Cannot play a disabled audio source (speaker)"));

  source.gameObject().SetActive(true);
  source.PlayDelayed(1.0f);
  runtime().Destroy(source.gameObject());
  RunFrames(1);
  EXPECT_EQ(audio().playingCount(), 0u);
}

}  // namespace
}  // namespace loftwing::testing
