/*
 * Drives the whole game in tests by running frames and reading its log. BootHeadless starts it;
 * the log is then scanned for layout lines that say where the buttons, the glider and the fly
 * control sit, and those window fractions become pixels for scripted taps and drags. Two marks
 * into the log, gameStartLine_ and lastTapLine_, keep stale button lines out of the search, so
 * each is set before the boot or tap whose output is wanted. StartAtHome has to run before
 * anything that counts events. A fatal assertion leaves only the helper it stands in, not the
 * calling test.
 */
#include "game_session.h"

#include <cstdio>
#include <fstream>

#include "app/command_line.h"
#include "app/game_scene.h"
#include "app/presentation.h"
#include "app/scene_assembly.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/platform/backend.h"
#include "game/flight/hud/glider_distance_ui.h"
#include "game/flight/hud/speedometer.h"
#include "game/flight/landing/flight_summary_canvas.h"
#include "game/flow/game_controller.h"
#include "game/flow/level_manager.h"
#include "game/flow/level_screen.h"
#include "game/framework/events/game_constants.h"
#include "game/framework/save/save_manager.h"

namespace loftwing::testing {
namespace {

using Gameplay = game::GameConstants::GAMEPLAY_EVENTS;
using Level = game::GameConstants::LEVEL_EVENTS;

constexpr int kDragFrames = 20;

// The reference belongs to the level screen on stage now, so fetch it again once another level or
// attempt has been set up. The check is an EXPECT because the bare return of an ASSERT does not
// compile in a function with a result.
template <class T>
T& OnScreen(const game::LevelScreen& screen) {
  T* found = screen.gameObject().GetComponentInChildren<T>();
  EXPECT_NE(found, nullptr);
  return *found;
}

}  // namespace

// StartAtHome hands this list to the event log that RunUntilEvent counts from, so an event a test
// waits for has to be in it.
const std::vector<std::string>& GameSessionTest::FlightEventNames() {
  static const std::vector<std::string> names = {
      Level::LEVEL_STARTED,           Gameplay::LAUNCH_MODE,
      Gameplay::GLIDER_LAUNCHED,      Gameplay::GLIDER_CRASHED,
      Gameplay::GLIDER_BODY_SETTLED,  Gameplay::FLAG_PLACED,
      Gameplay::FLAG_ANIMATION_ENDED, Gameplay::GLIDER_FINISH_LEVEL,
      Level::LEVEL_COMPLETED,         Level::LEVEL_FAILED,
      Level::LEVEL_PLAY_ON,           Gameplay::GLIDER_RESPAWNED};
  return names;
}

// Defined here, where backend.h is included: the header only forward-declares PlatformBackend, and
// the unique_ptr member needs the full type to destroy it.
GameSessionTest::GameSessionTest() = default;
GameSessionTest::~GameSessionTest() = default;

void GameSessionTest::StartGame() {
  StartAtHome();
  // The game opens on the home screen: its play button sets the level up.
  ASSERT_TRUE(TapButton("btnPlay")) << "the home screen never showed its play button";
  ASSERT_TRUE(RunUntilLayout(gameStartLine_)) << "the level never reported its layout";
}

void GameSessionTest::QuitToHome() {
  ASSERT_TRUE(TapButton("buttonSettings"));
  ASSERT_TRUE(TapButton("settingHome"));
  ASSERT_TRUE(TapButton("returnToHomeBtn"));
  // The last tap moved lastTapLine_, so only a bottom bar line logged since then ends the wait;
  // lines from the earlier visit home do not count.
  for (int frame = 0; frame < 600 && !ButtonLayout("bottombar_Home"); ++frame)
    RunFrames(1);
  ASSERT_TRUE(ButtonLayout("bottombar_Home")) << "the home screen never came back";
}

std::unique_ptr<engine::PlatformBackend> BootHeadless(engine::Runtime& runtime,
                                                      const std::string& firstScene,
                                                      game::LocalAdBehaviour ads,
                                                      const app::GameSceneSettings& gameScene) {
  app::CommandLine options;
  options.headless = true;
  auto backend = app::SetUpPresentation(runtime, options);
  if (!backend) {
    ADD_FAILURE() << backend.error();
    return nullptr;
  }
  app::ServicesOptions services;
  services.consentPreset = game::ConsentAnswer::Accepted;
  services.ads = ads;
  app::ApplyServicesPresets(runtime.preferences(), services);
  // The boot scene is loaded by name, so the scenes have to be registered first. `firstScene` is
  // only passed along here; it comes up frames later, after the splash.
  app::RegisterScenes(runtime, firstScene, services, gameScene);
  runtime.scenes().LoadScene(app::kBootSceneName);
  return std::move(backend).value();
}

void GameSessionTest::StartAtHome() {
  // Taken before the boot, so that lines logged during it belong to this run and those from before
  // a Relaunch do not.
  gameStartLine_ = log().lines().size();
  backend_ = BootHeadless(runtime(), app::kGameSceneName, adBehaviour, gameScene);
  ASSERT_TRUE(backend_);
  RunFrames(1);
  events = &EventLog::Attach(runtime(), FlightEventNames());
  for (int frame = 0; frame < 1200 && !ButtonLayout("btnPlay"); ++frame)
    RunFrames(1);
  ASSERT_TRUE(ButtonLayout("btnPlay")) << "the home screen never showed its play button";
}

// A layout already logged after `since` is enough, and then no frame is run. To wait for a new
// attempt, take the mark before the tap that sets it up.
bool GameSessionTest::RunUntilLayout(std::size_t since) {
  for (int frame = 0; frame < 600 && !LayoutSince(since); ++frame)
    RunFrames(1);
  return LayoutSince(since).has_value();
}

std::optional<Layout> GameSessionTest::LastLayout() {
  return LayoutSince(gameStartLine_);
}

// Reads forward, so the newest report wins. A glider line opens a fresh report with frame 0, and
// the tap_to_fly line after it completes the report by filling the frame in. Given a glider line
// at frame 40, its tap_to_fly line at 40 and another glider line at 90, the result is empty until
// the second tap_to_fly line arrives; the earlier pair is not fallen back on.
std::optional<Layout> GameSessionTest::LayoutSince(std::size_t since) {
  std::optional<Layout> layout;
  bool glider = false;
  const std::vector<LogLine>& lines = log().lines();
  for (std::size_t i = since; i < lines.size(); ++i) {
    const LogLine& line = lines[i];
    Layout read;
    unsigned long long frame = 0;
    if (std::sscanf(line.message.c_str(), "[Layout] layout glider %f %f frame %llu", &read.glider.x,
                    &read.glider.y, &frame) == 3) {
      layout = read;
      glider = true;
    } else if (glider &&
               std::sscanf(line.message.c_str(), "[Layout] layout tap_to_fly %f %f frame %llu",
                           &layout->tapToFly.x, &layout->tapToFly.y, &frame) == 3) {
      layout->frame = frame;
    }
  }
  if (layout && layout->frame == 0)
    return std::nullopt;
  return layout;
}

// Layout fractions count y down from the top of the window, input pixels count it up from the
// bottom. On a screen 1000 pixels high, kPullBackTo (0.93) gives y = 0.07 * 1000 = 70, near the
// lower edge.
glm::vec2 GameSessionTest::Pixels(glm::vec2 windowFraction) {
  const glm::vec2 screen = runtime().GetSystem<engine::Input>()->screenSize();
  return {windowFraction.x * screen.x, (1.0f - windowFraction.y) * screen.y};
}

void GameSessionTest::UseShortCourse(float finishZ) {
  const std::filesystem::path assets = dataFolder() / "short_course";
  std::filesystem::create_directories(assets / "LevelData");
  // Everything but LevelData is a link to the real assets; the level files are written anew, so
  // changing them leaves the originals alone. Linking throws where the name already exists, so a
  // data folder takes one call.
  for (const auto& entry : std::filesystem::directory_iterator(LOFTWING_ASSETS_DIR)) {
    if (entry.path().filename() != "LevelData")
      std::filesystem::create_directory_symlink(entry.path(), assets / entry.path().filename());
  }
  nlohmann::json level = nlohmann::json::parse(
      std::ifstream(std::filesystem::path(LOFTWING_ASSETS_DIR) / "LevelData/LevelDatabase_1.json"));
  nlohmann::json& screen = level["level"]["levelScreens"][0];
  screen["course"]["finishLineZ"] = finishZ;
  // Level 1 is written before the reward changes and so keeps its own, while both levels share the
  // new finish line. Each stream is a temporary that closes its file at the end of its statement,
  // ahead of the Relaunch.
  std::ofstream(assets / "LevelData/LevelDatabase_1.json") << level.dump();
  screen["levelData"]["RewardCoin"] = kLevelTwoReward;
  std::ofstream(assets / "LevelData/LevelDatabase_2.json") << level.dump();
  std::ofstream(assets / "LevelData/LevelList.json") << R"({"levelCount": 2, "levelNames": []})";
  SetAssetsFolder(assets);
  Relaunch();
}

// Only queues the input: the frames the caller runs afterwards play it. A level must have reported
// its layout first.
void GameSessionTest::TapToFlyAndLaunch(float pullTo) {
  const std::optional<Layout> layout = LastLayout();
  ASSERT_TRUE(layout);
  engine::Input& input = *runtime().GetSystem<engine::Input>();
  // Puts the start of the drag 30 frames past the tap, so the glider is grabbed only after the fly
  // control has been let go.
  const int picked = engine::ScriptTap(input, Pixels(layout->tapToFly)) + 30;
  engine::ScriptDrag(input, Pixels(layout->glider), Pixels({layout->glider.x, pullTo}), kDragFrames,
                     picked);
}

// `count` is a total, not a number of new arrivals: to wait for one more, pass the count so far
// plus one. An event already there costs no frame, and the check after the loop catches one sent
// in the last frame.
bool GameSessionTest::RunUntilEvent(const std::string& name, int count, float maxSeconds) {
  const int frames = static_cast<int>(maxSeconds / kFrameTime);
  for (int i = 0; i < frames; ++i) {
    if (events->Count(name) >= count)
      return true;
    RunFrames(1);
  }
  return events->Count(name) >= count;
}

// The name becomes part of a scanf format, so it must not contain a percent sign. A line counts
// only when all three numbers are read.
std::optional<glm::vec2> GameSessionTest::ButtonLayout(const std::string& name) {
  const std::string pattern = "layout button " + name + " %f %f frame %llu";
  std::optional<glm::vec2> found;
  const std::vector<LogLine>& lines = log().lines();
  for (std::size_t i = std::max(lastTapLine_, gameStartLine_); i < lines.size(); ++i) {
    glm::vec2 at{0.0f};
    unsigned long long frame = 0;
    if (std::sscanf(lines[i].message.c_str(), pattern.c_str(), &at.x, &at.y, &frame) == 3)
      found = at;
  }
  return found;
}

bool GameSessionTest::TapButton(const std::string& name, float maxSeconds) {
  const int frames = static_cast<int>(maxSeconds / kFrameTime);
  for (int i = 0; i < frames && !ButtonLayout(name); ++i)
    RunFrames(1);
  const std::optional<glm::vec2> at = ButtonLayout(name);
  if (!at)
    return false;
  // Moved before the tap, so that lines logged in answer to it serve the next lookup. The same
  // button needs a new line before it can be tapped again.
  lastTapLine_ = log().lines().size();
  RunFrames(engine::ScriptTap(*runtime().GetSystem<engine::Input>(), Pixels(*at)) + 1);
  return true;
}

void GameSessionTest::DoubleTap(const std::string& name) {
  for (int i = 0; i < 120 && !ButtonLayout(name); ++i)
    RunFrames(1);
  const std::optional<glm::vec2> at = ButtonLayout(name);
  ASSERT_TRUE(at) << name;
  lastTapLine_ = log().lines().size();
  engine::Input& input = *runtime().GetSystem<engine::Input>();
  // Both taps are queued at one position before any frame runs. Two calls of TapButton would
  // instead wait for a fresh layout line between the presses.
  engine::ScriptTap(input, Pixels(*at), 0);
  RunFrames(engine::ScriptTap(input, Pixels(*at), 4) + 1);
}

game::GameController& GameSessionTest::controller() {
  return *runtime().scenes().FindFirstObjectOfType<game::GameController>();
}

game::LevelManager& GameSessionTest::levels() {
  return *game::LevelManager::Instance();
}

game::LevelScreen& GameSessionTest::screen() {
  game::LevelScreen* current = controller().currentLevelScreen();
  EXPECT_NE(current, nullptr);
  return *current;
}

game::FlightSummaryCanvas& GameSessionTest::summary() {
  return OnScreen<game::FlightSummaryCanvas>(screen());
}

game::Speedometer& GameSessionTest::speedometer() {
  return OnScreen<game::Speedometer>(screen());
}

game::GliderDistanceUI& GameSessionTest::distanceDisplay() {
  return OnScreen<game::GliderDistanceUI>(screen());
}

// Reads the file back from disk, so a test sees what was really stored. Exceptions are off in the
// parse: a missing or broken file gives a discarded value instead of a throw.
nlohmann::json GameSessionTest::SaveNow() {
  game::SaveManager& store = *game::SaveManager::Instance();
  store.Save();
  std::ifstream file(store.SaveFilePath());
  return nlohmann::json::parse(file, nullptr, false);
}

}  // namespace loftwing::testing
