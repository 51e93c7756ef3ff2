/*
 * Boots a headless runtime through the splash into a chosen first scene, and checks that the
 * services outlive a scene load, that quitting leaves a save file and that the command line agrees
 * with the scene registry. The boot tests go through one helper, which stores the consent answer
 * first, then registers and loads the scenes, then runs frames until the first scene should be up.
 * The command line tests rest on one contract: an empty result means carry on, a value is the exit
 * code to stop with, 0 for help and non-zero for a refusal.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "app/command_line.h"
#include "app/scene_assembly.h"
#include "app/splash_scene.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/log/logger.h"
#include "game/framework/main_thread/invoke_on_main_thread.h"
#include "game/framework/save/save_manager.h"
#include "game/framework/sound/sound_manager.h"
#include "support/headless_test.h"

namespace loftwing::testing {
namespace {

class BootSceneTest : public HeadlessTest {
 protected:
  // Boots as the game does, through the splash, with consent already given.
  void Boot(const std::string& firstScene) {
    app::ServicesOptions services;
    services.consentPreset = game::ConsentAnswer::Accepted;
    app::ApplyServicesPresets(runtime().preferences(), services);
    app::RegisterScenes(runtime(), firstScene, services);
    runtime().scenes().LoadScene(app::kBootSceneName);
    // Two waits: after 5 frames the splash must still be the active scene, and 300 more give it
    // time to hand over to firstScene. The callers check which scene came up.
    RunFrames(5);
    EXPECT_EQ(runtime().scenes().activeScene()->name(), app::kSplashSceneName);
    RunFrames(300);
  }

  template <class Service>
  bool Has() {
    // The search covers whatever is alive now, so the same question asked again after a scene load
    // tells whether the service was kept.
    return runtime().scenes().FindFirstObjectOfType<Service>() != nullptr;
  }
  bool HasEveryService() {
    return Has<game::Logger>() && Has<game::EventManager>() && Has<game::SaveManager>() &&
           Has<game::SoundManager>() && Has<game::InvokeOnMainThread>();
  }
};

TEST_F(BootSceneTest, OpensTheFirstSceneAndKeepsItsServicesAcrossLoads) {
  Boot("ui_gallery");
  EXPECT_TRUE(HasEveryService());
  EXPECT_EQ(runtime().scenes().activeScene()->name(), "ui_gallery");

  // The services must be looked for again once sandbox is active: one that belonged to the first
  // scene would be gone by then.
  runtime().scenes().LoadScene("sandbox");
  RunFrames(5);
  EXPECT_EQ(runtime().scenes().activeScene()->name(), "sandbox");
  EXPECT_TRUE(HasEveryService());
}

TEST_F(BootSceneTest, QuittingWritesTheSaveFile) {
  Boot("sandbox");
  // The save is looked for only after the relaunch, as it is the end of the first run that has to
  // write it.
  Relaunch();
  EXPECT_TRUE(std::filesystem::exists(dataFolder() / "save.json"));
}

// The one list of scenes that --help shows and --scene accepts is the registry's, in the README's
// words.
TEST_F(BootSceneTest, EveryFirstSceneIsRegisteredAndListedByHelpAndTheReadme) {
  app::RegisterScenes(runtime(), app::kDefaultFirstScene);
  std::vector<std::string> words = {"loftwing", "--help"};
  std::vector<char*> argv;
  // argv holds pointers into the strings of words, so words must stay alive and unchanged until
  // the parse is done.
  for (std::string& word : words)
    argv.push_back(word.data());
  app::CommandLine options;
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(app::ParseCommandLine(2, argv.data(), options), 0);
  std::string help = ::testing::internal::GetCapturedStdout();
  // The scene list may be broken over several help lines; with the newlines gone it can be found
  // as one piece.
  std::erase(help, '\n');
  std::ifstream file(std::filesystem::path(LOFTWING_ASSETS_DIR).parent_path() / "README.md");
  const std::string readme((std::istreambuf_iterator<char>(file)), {});
  const std::size_t sceneLine = readme.find("--scene NAME");
  ASSERT_NE(sceneLine, std::string::npos);
  // Only the text from --scene NAME up to the next --screenshot is searched, so a scene named
  // elsewhere in the README does not count.
  const std::string readmeScenes =
      readme.substr(sceneLine, readme.find("--screenshot", sceneLine) - sceneLine);
  std::string listed;
  for (const char* scene : app::kFirstScenes) {
    SCOPED_TRACE(scene);
    EXPECT_TRUE(runtime().scenes().IsRegistered(scene));
    EXPECT_NE(readmeScenes.find(std::string(" ") + scene), std::string::npos);
    // Builds the list as help prints it: the first name gets the opening brace, later ones a
    // comma, giving {a,b for two scenes; the closing brace is added at the final check.
    listed += listed.empty() ? '{' : ',';
    listed += scene;
  }
  EXPECT_NE(help.find(listed + "}"), std::string::npos) << help;
}

// What the command line accepts and refuses, and the exit code it refuses with.
TEST(CommandLineTest, AcceptsTheRunOptionsAndRefusesBadOnes) {
  struct Case {
    std::vector<std::string> args;
    bool accepted;
  };
  // A value out of range, a value of the wrong kind, an unknown option and an option without its
  // value must all be refused. Boot is refused although it is capitalised like a scene name:
  // --scene takes first scenes only.
  const std::vector<Case> cases = {
      {{"--headless", "--frames", "10", "--seed", "3", "--scene", "sandbox"}, true},
      {{"--data-dir", "/tmp/x", "--screenshot", "shot.png"}, true},
      {{"--consent", "decline", "--ads", "showfail", "--remote-config", "https://a.b/c"}, true},
      {{"--consent", "maybe"}, false},
      {{"--ads", "sometimes"}, false},
      {{"--frames", "-1"}, false},
      {{"--frames", "ten"}, false},
      {{"--seed", "-3"}, false},
      {{"--no-such-option"}, false},
      {{"--scene"}, false},
      {{"--scene", "screens"}, true},
      {{"--scene", "Boot"}, false},
      {{"--scene", "nowhere"}, false},
  };
  for (const Case& testCase : cases) {
    std::vector<std::string> words = {"loftwing"};
    words.insert(words.end(), testCase.args.begin(), testCase.args.end());
    std::vector<char*> argv;
    argv.reserve(words.size());
    for (std::string& word : words)
      argv.push_back(word.data());
    app::CommandLine options;
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const std::optional<int> exitCode =
        app::ParseCommandLine(static_cast<int>(argv.size()), argv.data(), options);
    ::testing::internal::GetCapturedStdout();
    ::testing::internal::GetCapturedStderr();
    SCOPED_TRACE(words.back());
    if (testCase.accepted) {
      EXPECT_FALSE(exitCode.has_value());
    } else {
      // Stops before the dereference below when a bad option was let through.
      ASSERT_TRUE(exitCode.has_value());
      EXPECT_NE(*exitCode, 0);
    }
  }
}

}  // namespace
}  // namespace loftwing::testing
