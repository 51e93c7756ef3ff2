/*
 * Tests the sound manager through its two lists, looping and one-shot sounds, the voices on the
 * audio device and the child objects that carry them. Play adds to one of the lists depending on
 * its loop argument; stopping, switching a type off or reaching the end takes a sound out again.
 * Child objects disappear with a frame, so tests run one before counting them. Music and effects
 * have separate switches, which are saved together with the vibration setting.
 */
#include "game/framework/sound/sound_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/haptics.h"
#include "engine/data/text_file.h"
#include "sound_test.h"

namespace loftwing::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using SoundManagerTest = SoundTest;

TEST_F(SoundManagerTest, FirstRunHasMusicAndEffectsOnVibrationOffAndStartsTheStartMusic) {
  StartGame();
  EXPECT_TRUE(sounds->IsMusicOn());
  EXPECT_TRUE(sounds->IsSoundEffectsOn());
  EXPECT_FALSE(sounds->IsVibrationOn());
  EXPECT_FALSE(engine::Haptics::Of(runtime()).enabled());
  EXPECT_THAT(Ids(sounds->loopingAudioSources()), ElementsAre("ingame-bgmusic"));
  EXPECT_THAT(Children(), ElementsAre("sound_ingame-bgmusic"));
  // The start music is the sole voice, although the catalog holds other sounds too.
  ASSERT_EQ(device().voices().size(), 1u);
  EXPECT_TRUE(device().voices().begin()->second.settings.loop);
  // The manager loads without the protocol's log lines.
  EXPECT_FALSE(log().Contains("[SoundManager]"));
}

TEST_F(SoundManagerTest, PlayingCheckSkipsAOneShotStillSoundingUnlessTurnedOff) {
  StartGame();
  sounds->Play("coin");
  sounds->Play("coin");
  EXPECT_THAT(Ids(sounds->playingAudioSources()), ElementsAre("coin"));
  // After the id come loop, delay, pitch, volume and the playing check. With the check off, a
  // second copy of the same sound may overlap the first.
  sounds->Play("coin", false, 0.0f, 1.0f, 1.0f, false);
  EXPECT_THAT(Ids(sounds->playingAudioSources()), ElementsAre("coin", "coin"));
  // A looped sound with the same id does not count as playing.
  sounds->Play("explosion", true, 0.0f, 1.0f, 1.0f, true);
  sounds->Play("explosion");
  EXPECT_THAT(Ids(sounds->loopingAudioSources()), ElementsAre("ingame-bgmusic", "explosion"));
  EXPECT_THAT(Ids(sounds->playingAudioSources()), ElementsAre("coin", "coin", "explosion"));
}

TEST_F(SoundManagerTest, FinishedOneShotsAreCleanedUpTheFrameAfterTheyEnd) {
  StartGame();
  sounds->Play("coin", false, 0.0f, 1.0f, 0.4f, true);
  sounds->Play("explosion", false, 0.25f, 2.0f, 1.0f, true);  // waits 15 frames, then sounds 30
  // The music and the coin; the delayed explosion has no voice yet.
  ASSERT_EQ(device().voices().size(), 2u);
  // The last voice is therefore the coin, at the volume passed to Play.
  EXPECT_FLOAT_EQ(device().voices().rbegin()->second.settings.volume, 0.4f);

  // Frame 29 is the last in which the coin is listed. The explosion began after 15 frames and
  // sounds for 30, so it is gone at 45 = 29 + 1 + 15.
  RunFrames(29);
  EXPECT_THAT(Ids(sounds->playingAudioSources()), ElementsAre("coin", "explosion"));
  RunFrames(1);
  EXPECT_THAT(Ids(sounds->playingAudioSources()), ElementsAre("explosion"));
  EXPECT_THAT(Children(), ElementsAre("sound_ingame-bgmusic", "sound_explosion"));
  RunFrames(15);
  EXPECT_THAT(sounds->playingAudioSources(), IsEmpty());
  EXPECT_THAT(Children(), ElementsAre("sound_ingame-bgmusic"));
  // Looped music outlasts its clip many times over and is never cleaned up this way.
  RunFrames(600);
  EXPECT_THAT(Ids(sounds->loopingAudioSources()), ElementsAre("ingame-bgmusic"));
}

TEST_F(SoundManagerTest, MusicSwitchStopsMusicAtOnceAndRestartsEveryMusicEntry) {
  StartGame();
  sounds->Play("coin");
  sounds->SetSoundTypeOnOff(SoundType::Music, false);
  EXPECT_THAT(sounds->loopingAudioSources(), IsEmpty());
  EXPECT_THAT(Ids(sounds->playingAudioSources()), ElementsAre("coin"));
  // The coin is the one voice left: the music is silenced within the call, without waiting for a
  // frame.
  EXPECT_EQ(device().voices().size(), 1u);
  // While music is off, an explicit request for it starts nothing and logs no error.
  sounds->Play("ingame-bgmusic", true, 0.0f, 1.0f, 1.0f, true);
  EXPECT_THAT(sounds->loopingAudioSources(), IsEmpty());
  RunFrames(1);
  EXPECT_THAT(Children(), ElementsAre("sound_coin"));

  sounds->SetSoundTypeOnOff(SoundType::Music, true);
  // Switching on what is already on must not start the music twice.
  sounds->SetSoundTypeOnOff(SoundType::Music, true);
  // Both music entries start, including menu-music, which did not play at the start of the game.
  EXPECT_THAT(Ids(sounds->loopingAudioSources()), ElementsAre("ingame-bgmusic", "menu-music"));
  // The two pieces of music and the coin, which the music switch left alone.
  EXPECT_EQ(device().voices().size(), 3u);
}

TEST_F(SoundManagerTest, EffectsSwitchLetsPlayingEffectsFinishAndSilencesNewOnes) {
  StartGame();
  sounds->Play("explosion");
  sounds->SetSoundTypeOnOff(SoundType::SoundEffect, false);
  EXPECT_FALSE(sounds->IsSoundEffectsOn());
  sounds->Play("coin");
  EXPECT_THAT(Ids(sounds->playingAudioSources()), ElementsAre("explosion"));
  // One frame short of the explosion's 60, so it is still heard although effects are off.
  RunFrames(59);
  EXPECT_TRUE(sounds->playingAudioSources().front().audioSource->isPlaying());
  // Music is governed by its own switch.
  sounds->Play("menu-music", true, 0.0f, 1.0f, 1.0f, true);
  EXPECT_THAT(Ids(sounds->loopingAudioSources()), ElementsAre("ingame-bgmusic", "menu-music"));
}

TEST_F(SoundManagerTest, StopAndChangeVolumeReachStartedSoundsByIdOrKind) {
  StartGame();
  sounds->Play("explosion", false, 0.0f, 1.0f, 1.0f, false);
  sounds->Play("explosion", true, 0.0f, 1.0f, 1.0f, false);
  sounds->ChangeVolume("explosion", 0.5f);
  // Only one-shots are re-volumed.
  EXPECT_FLOAT_EQ(sounds->playingAudioSources().front().audioSource->volume(), 0.25f);
  // The catalog volume of the explosion is 0.5 and multiplies the requested one: 0.5 * 0.5 = 0.25
  // for the one-shot, while the loop stays at 1.0 * 0.5.
  EXPECT_FLOAT_EQ(sounds->loopingAudioSources().back().audioSource->volume(), 0.5f);

  // Zero is not just silence: it stops the sound, and here the looping copy as well as the
  // one-shot.
  sounds->ChangeVolume("explosion", 0.0f);
  EXPECT_THAT(sounds->playingAudioSources(), IsEmpty());
  EXPECT_THAT(Ids(sounds->loopingAudioSources()), ElementsAre("ingame-bgmusic"));
  // An id that is not playing is ignored in both calls, without an error.
  sounds->Stop("nothing-playing");
  sounds->ChangeVolume("nothing-playing", 0.3f);
  sounds->Stop(SoundType::Music);
  EXPECT_THAT(sounds->loopingAudioSources(), IsEmpty());
  EXPECT_TRUE(device().voices().empty());
  // The voices are gone at once, but the child objects need this frame to be removed.
  RunFrames(1);
  EXPECT_THAT(Children(), IsEmpty());
}

TEST_F(SoundManagerTest, AnIdMissingFromTheCatalogIsAnErrorAndPlaysNothing) {
  StartGame();
  log().ExpectError("[SoundManager] There is no Sound Info with the given id: crash");
  sounds->Play("crash");
  EXPECT_THAT(sounds->playingAudioSources(), IsEmpty());
  // The unknown id must not leave an empty child object behind either.
  EXPECT_THAT(Children(), ElementsAre("sound_ingame-bgmusic"));
}

TEST_F(SoundManagerTest, SwitchesRoundTripThroughTheSaveSection) {
  StartGame();
  sounds->SetSoundTypeOnOff(SoundType::Music, false);
  sounds->SetSoundTypeOnOff(SoundType::SoundEffect, false);
  sounds->SetVibrationOnOff(true);
  // Nothing was saved explicitly; ending the run is what writes the switches.
  Relaunch();
  auto text = engine::ReadTextFile(dataFolder() / "save.json");
  ASSERT_TRUE(text);
  // A search, so the test does not depend on other sections in the file. The values are the
  // opposite of the first-run defaults.
  EXPECT_NE(text.value().find(R"("sound_manager":{"is_music_on":false,)"
                              R"("is_sound_effects_on":false,"is_vibration_on":true})"),
            std::string::npos)
      << text.value();

  StartGame();
  EXPECT_FALSE(sounds->IsMusicOn());
  EXPECT_FALSE(sounds->IsSoundEffectsOn());
  EXPECT_TRUE(sounds->IsVibrationOn());
  // Loading has to pass the setting on to the haptics, not just remember it.
  EXPECT_TRUE(engine::Haptics::Of(runtime()).enabled());
  // The saved switch must be applied before the start music would begin.
  EXPECT_THAT(sounds->loopingAudioSources(), IsEmpty());
}

}  // namespace
}  // namespace loftwing::testing
