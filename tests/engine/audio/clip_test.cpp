/*
 * Feeds the clip decoder WAV bytes built in memory and several malformed inputs, then loads clips
 * by resource name from an assets folder the test writes. Failures come back as results with an
 * error text, and the tests look in that text for the clip's name or its format.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/audio/audio.h"
#include "engine/audio/clip_decoder.h"
#include "support/headless_test.h"
#include "wav_bytes.h"

namespace loftwing::testing {
namespace {

using engine::Audio;
using engine::DecodeAudioClip;

TEST(ClipDecoderTest, WavFormatsDecodeToSixteenBitAtTheirOwnRateAndLength) {
  struct Case {
    int frequency, channels, bits, frames;
  };
  // The last case has a valid header and no samples: it must decode to a clip of length 0, not
  // fail. In the first, 11025 frames at 22050 Hz make 0.5 s.
  for (const Case& c : {Case{22050, 1, 16, 11025}, Case{8000, 2, 8, 2000}, Case{44100, 2, 16, 0}}) {
    SCOPED_TRACE(::testing::Message() << c.frequency << " Hz, " << c.channels << " ch, " << c.bits);
    auto clip = DecodeAudioClip("tone", WavBytes(c.frequency, c.channels, c.bits, c.frames));
    ASSERT_TRUE(clip) << clip.error();
    EXPECT_EQ(clip.value().frequency(), c.frequency);
    EXPECT_EQ(clip.value().channels(), c.channels);
    EXPECT_EQ(clip.value().frameCount(), static_cast<std::size_t>(c.frames));
    EXPECT_FLOAT_EQ(clip.value().length(), static_cast<float>(c.frames) / c.frequency);
  }
}

TEST(ClipDecoderTest, BrokenFilesFailWithTheirName) {
  const std::string wav = WavBytes(22050, 1, 16, 100);
  // Nothing at all, plain text, a WAV cut off inside its 44-byte header, and an Ogg signature with
  // no stream behind it.
  for (const std::string& bytes : {std::string(), std::string("not a sound"), wav.substr(0, 20),
                                   std::string("OggS garbage")}) {
    auto clip = DecodeAudioClip("sounds/broken", bytes);
    ASSERT_FALSE(clip);
    EXPECT_NE(clip.error().find("sounds/broken"), std::string::npos) << clip.error();
  }
}

using ClipLoadTest = HeadlessTest;

TEST_F(ClipLoadTest, ResourcesAreDecodedOnceAndMissingOrBrokenOnesReportWhy) {
  const std::filesystem::path assets = dataFolder() / "assets";
  std::filesystem::create_directories(assets / "sounds");
  std::ofstream(assets / "sounds" / "beep.wav", std::ios::binary) << WavBytes(1000, 1, 16, 250);
  std::ofstream(assets / "sounds" / "bad.ogg", std::ios::binary) << "OggS nonsense";
  // Set before the relaunch, and the Audio reference is taken after it, so that it belongs to the
  // run that uses this folder.
  SetAssetsFolder(assets);
  Relaunch();
  Audio& audio = Audio::Of(runtime());

  auto beep = audio.LoadClip("sounds/beep");
  ASSERT_TRUE(beep) << beep.error();
  EXPECT_FLOAT_EQ(beep.value()->length(), 0.25f);
  // Equal pointers show that the second load handed out the first clip again.
  EXPECT_EQ(audio.LoadClip("sounds/beep").value(), beep.value());

  auto missing = audio.LoadClip("sounds/none");
  ASSERT_FALSE(missing);
  EXPECT_NE(missing.error().find("sounds/none"), std::string::npos);
  auto broken = audio.LoadClip("sounds/bad");
  ASSERT_FALSE(broken);
  EXPECT_NE(broken.error().find("Ogg Vorbis"), std::string::npos) << broken.error();
}

}  // namespace
}  // namespace loftwing::testing
