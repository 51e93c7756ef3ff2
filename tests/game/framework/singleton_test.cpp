/*
 * Exercises lookups that give one instance of a type per runtime, and settings read from a JSON
 * asset. The helper components store what the lookup answers while their own Awake or Update runs,
 * and the tests read those fields afterwards, because the answer depends on which runtime is
 * stepping at that moment. The settings test drives the asset through absent, out of range and
 * valid content, with a default that differs from both written values.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/game_object.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/singletons/analytics_base.h"
#include "game/framework/singletons/singleton_asset.h"
#include "game/framework/singletons/singleton_component.h"
#include "support/headless_test.h"

namespace loftwing::testing {
namespace {

class Manager : public game::SingletonComponent<Manager> {
 public:
  bool initialised = false;
  void Awake() override {
    game::SingletonComponent<Manager>::Awake();
    // Set without asking whether this copy became the instance, so a duplicate that still runs its
    // Awake ends up with true as well.
    initialised = true;
  }
};

class Tracker : public game::AnalyticsBase<Tracker> {};

// Asks for the manager during its own creation step, before the manager's has run.
class EarlyAsker : public engine::Component {
 public:
  Manager* seen = nullptr;
  // Starts as true so that a false result proves Awake ran and wrote it.
  bool seenInitialised = true;
  void Awake() override {
    seen = Manager::Instance();
    seenInitialised = seen != nullptr && seen->initialised;
  }
};

// Notes the manager and the bus it sees from inside its runtime's frame.
class FrameAsker : public engine::Component {
 public:
  Manager* seen = nullptr;
  game::EventManager* bus = nullptr;
  void Update() override {
    seen = Manager::Instance();
    bus = game::EventManager::instance();
  }
};

struct TestSettings {
  int volume = 5;
  static TestSettings FromJson(const engine::JsonReader& root) {
    // Both bounds are accepted values; 11 is refused rather than clamped to 10.
    return TestSettings{root.RequiredInt("volume", 0, 10)};
  }
};

using SingletonTest = HeadlessTest;

TEST_F(SingletonTest, InstanceIsFoundBeforeItsCreationStepAndSurvivesSceneLoads) {
  runtime().scenes().Register("Game", [](engine::Scene& scene) {
    // The asker is created before the manager on purpose: with the two lines swapped, the manager
    // would already be initialised when it is asked for.
    scene.CreateObject("asker").AddComponent<EarlyAsker>();
    scene.CreateObject("manager").AddComponent<Manager>();
  });
  runtime().scenes().Register("Other", [](engine::Scene&) {});
  runtime().scenes().LoadScene("Game");
  RunFrames(1);
  auto* asker = runtime().scenes().FindFirstObjectOfType<EarlyAsker>();
  ASSERT_NE(asker, nullptr);
  ASSERT_NE(asker->seen, nullptr);
  EXPECT_FALSE(asker->seenInitialised);
  EXPECT_EQ(asker->seen, Manager::Instance());
  // Setting the instance again on the object that already holds the place counts as success, not
  // as a duplicate.
  EXPECT_TRUE(Manager::Instance()->SetInstance());

  runtime().scenes().LoadScene("Other");
  RunFrames(1);
  // The asker being gone shows that the old scene was really unloaded, so the manager checked next
  // did outlive it.
  EXPECT_EQ(runtime().scenes().FindFirstObjectOfType<EarlyAsker>(), nullptr);
  ASSERT_TRUE(Manager::Exists());
  EXPECT_EQ(Manager::Instance()->gameObject().scene().name(),
            engine::SceneManager::kPersistentSceneName);
}

TEST_F(SingletonTest, DuplicatesWarnAndMissingInstancesAreEmpty) {
  Manager& first = runtime().CreateObject("first").AddComponent<Manager>();
  Manager& second = runtime().CreateObject("second").AddComponent<Manager>();
  EXPECT_EQ(log().Count(
                "Instance already set for type loftwing::testing::(anonymous namespace)::Manager"),
            1u);
  EXPECT_TRUE(second.initialised);  // the duplicate is left to run
  EXPECT_EQ(Manager::Instance(), &first);

  runtime().Destroy(first.gameObject());
  runtime().Destroy(second.gameObject());
  RunFrames(1);
  log().Clear();
  // Exists is checked first, on a cleared log, because it answers silently while Instance logs a
  // line when there is nothing to return.
  EXPECT_FALSE(Manager::Exists());
  EXPECT_TRUE(log().lines().empty());
  EXPECT_EQ(Manager::Instance(), nullptr);
  EXPECT_TRUE(log().Contains(
      "[SingletonComponent] Returning null instance for component of type Manager."));
  // The analytics family keeps its own instances.
  EXPECT_EQ(Tracker::Instance(), nullptr);
}

TEST_F(SingletonTest, TwoRuntimesInOneProcessEachSeeTheirOwnManagers) {
  Manager& mine = runtime().CreateObject("manager").AddComponent<Manager>();
  auto& myBus = runtime().CreateObject("bus").AddComponent<game::EventManager>();
  auto& myAsker = runtime().CreateObject("asker").AddComponent<FrameAsker>();

  engine::RuntimeOptions options;
  options.dataFolder = dataFolder() / "other";
  std::filesystem::create_directories(options.dataFolder);
  auto other = std::make_unique<engine::Runtime>(std::move(options));
  Manager& theirs = other->CreateObject("manager").AddComponent<Manager>();
  auto& theirBus = other->CreateObject("bus").AddComponent<game::EventManager>();
  auto& theirAsker = other->CreateObject("asker").AddComponent<FrameAsker>();
  // A second Manager in the process is no duplicate here, since it belongs to another runtime.
  EXPECT_FALSE(log().Contains("Instance already set"));
  // Made in the first runtime after the second one: its creation step still runs in the first.
  EXPECT_EQ(runtime().CreateObject("late").AddComponent<EarlyAsker>().seen, &mine);

  RunFrames(1);
  // Each runtime is stepped by itself, so each asker's Update looks up while its own runtime is
  // the running one.
  other->Frame(kFrameTime);
  EXPECT_EQ(myAsker.seen, &mine);
  EXPECT_EQ(myAsker.bus, &myBus);
  EXPECT_EQ(theirAsker.seen, &theirs);
  EXPECT_EQ(theirAsker.bus, &theirBus);
  // Outside any step the runtime made last answers, unless another is entered.
  EXPECT_EQ(Manager::Instance(), &theirs);
  {
    // The scope makes the first runtime answer until the closing brace.
    const engine::Runtime::Scope first(runtime());
    EXPECT_EQ(Manager::Instance(), &mine);
  }

  // From here on theirs, theirBus and theirAsker dangle; only the first runtime's references may
  // be used.
  other.reset();
  ASSERT_TRUE(Manager::Exists());
  EXPECT_EQ(Manager::Instance(), &mine);
  RunFrames(1);
  EXPECT_EQ(myAsker.seen, &mine);
  EXPECT_EQ(myAsker.bus, &myBus);
}

TEST_F(SingletonTest, AMissingOrMalformedSettingsAssetYieldsDefaultsAndALogLine) {
  using Settings = game::SingletonAsset<TestSettings>;
  Settings::GetInstance("TestSettings");
  EXPECT_EQ(Settings::Instance().volume, 5);
  EXPECT_TRUE(log().Contains("TestSettings not found"));

  const std::filesystem::path assets = dataFolder() / "assets";
  std::filesystem::create_directories(assets);
  SetAssetsFolder(assets);
  Relaunch();
  // The temporary stream closes at the end of the statement, so the text is on disk before
  // GetInstance reads it.
  std::ofstream(assets / "TestSettings.json") << R"({"volume": 11})";
  log().ExpectError(
      "[SingletonAsset] Asset TestSettings is malformed (TestSettings: volume: expected an integer "
      "in [0, 10], got 11); using its defaults");
  Settings::GetInstance("TestSettings");
  EXPECT_EQ(Settings::Instance().volume, 5);

  std::ofstream(assets / "TestSettings.json") << R"({"volume": 7})";
  // The same name is read again after the failed load; 7 can only come from the file, as the
  // default is 5.
  Settings::GetInstance("TestSettings");
  EXPECT_EQ(Settings::Instance().volume, 7);
}

}  // namespace
}  // namespace loftwing::testing
