/*
 * Drives the small components that play sounds on behalf of buttons, game objects and events. Each
 * passes ids to the sound manager, and the tests read the manager's list of playing one-shots to
 * see what was started and in which order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "game/framework/sound/button_sound.h"
#include "game/framework/sound/sound_effector.h"
#include "game/framework/sound/sound_manager_helper.h"
#include "sound_test.h"

namespace loftwing::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using SoundComponentsTest = SoundTest;

TEST_F(SoundComponentsTest, ButtonSoundPlaysOnClickAndStaysQuietWithoutAManager) {
  StartGame();
  engine::GameObject& object = runtime().CreateObject("PlayButton");
  auto& button = object.AddComponent<engine::Button>();
  object.AddComponent<game::ButtonSound>().soundId = "coin";
  button.onClick.Invoke();
  EXPECT_THAT(Ids(sounds->playingAudioSources()), ElementsAre("coin"));

  runtime().Destroy(sounds->gameObject());
  RunFrames(1);
  // Clears the lines of the teardown, so the check below sees the click alone: without a manager
  // it must neither throw nor log.
  log().Clear();
  button.onClick.Invoke();
  EXPECT_THAT(log().lines(), IsEmpty());
}

TEST_F(SoundComponentsTest, SoundEffectorPlaysItsIdsAtEachPointOfItsObjectsLife) {
  StartGame({{"appear", 600}, {"shown", 600}, {"hidden", 600}, {"gone", 600}});
  engine::GameObject& object = runtime().CreateObject("Bomb");
  auto& effector = object.AddComponent<game::SoundEffector>();
  effector.onStart = "appear";
  effector.onDisable = "hidden";
  effector.onDestroy = "gone";
  RunFrames(1);
  // Set only after the object was first enabled and had started, so shown can come from the
  // reactivation alone.
  effector.onEnable = "shown";
  object.SetActive(false);
  object.SetActive(true);
  runtime().Destroy(object);
  RunFrames(1);
  // The list keeps the order of starting, and all four sounds are still playing, the last one
  // after its object has been destroyed.
  EXPECT_THAT(Ids(sounds->playingAudioSources()), ElementsAre("appear", "hidden", "shown", "gone"));
}

TEST_F(SoundComponentsTest, HelperPlaysByNameAndDrawsFromTheWholeRandomList) {
  StartGame({{"a", 1}, {"b", 1}, {"c", 1}});
  auto& helper = runtime().CreateObject("Helper").AddComponent<game::SoundManagerHelper>();
  helper.Play("b");
  EXPECT_THAT(Ids(sounds->playingAudioSources()), ElementsAre("b"));

  helper.randomList = {"a", "b", "c"};
  std::set<std::string> drawn;
  // Stops once all three were drawn. If the draws are uniform, 60 of them miss some id with a
  // chance of about 3 * (2/3)^60, below one in a billion.
  for (int i = 0; i < 60 && drawn.size() < 3; ++i) {
    RunFrames(2);
    helper.PlayRandom();
    for (const std::string& id : Ids(sounds->playingAudioSources()))
      drawn.insert(id);
  }
  // The set is sorted, so the order here says nothing about the order of the draws.
  EXPECT_THAT(drawn, ElementsAre("a", "b", "c"));
}

}  // namespace
}  // namespace loftwing::testing
