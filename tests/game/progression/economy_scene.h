#pragma once
// A game scene with the economy's managers: the save store, the event bus, the level manager, the
// game manager, the timers ("heart" of 10 minutes, "spinner" of 60, and "bonus" of 10 that no
// manager owns), the hearts and the coins.
// Launch again after Relaunch() to play a restart.

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/data/text_file.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_manager.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/save/save_manager.h"
#include "game/progression/coins/coin_manager.h"
#include "game/progression/hearts/heart_manager.h"
#include "game/progression/timers/elapsed_time_manager.h"
#include "support/headless_test.h"

namespace loftwing::testing {

// Counts the timers' completions from the scene's first frame on.
class CompletionCounter : public engine::Component {
 public:
  void Awake() override {
    subscriptions_.ListenWhileEnabled(*this,
                                      game::GameConstants::GameEvents::ELAPSED_TIME_COMPLETED,
                                      &CompletionCounter::OnCompleted);
  }
  int Count(const std::string& typeName) const {
    return static_cast<int>(std::count(completed.begin(), completed.end(), typeName));
  }
  std::vector<std::string> completed;

 private:
  void OnCompleted(const game::EventParam& param) {
    completed.push_back(param.paramStr.value_or(""));
  }
  game::EventSubscriptions subscriptions_;
};

class EconomyTest : public HeadlessTest {
 protected:
  static constexpr int kHeartPeriod = 600;
  static constexpr int kPeriod = 600;
  static constexpr game::CoinAmount kStartCoins = 250;

  // Builds the scene and runs `frames` frames (the first frame of the scene ends the first).
  void Launch(int frames = 1) {
    runtime().scenes().Register("Game", [this](engine::Scene& scene) {
      scene.CreateObject("SaveManager").AddComponent<game::SaveManager>();
      scene.CreateObject("EventManager").AddComponent<game::EventManager>();
      scene.CreateObject("LevelManager").AddComponent<game::LevelManager>();
      scene.CreateObject("GameManager").AddComponent<game::GameManager>().startingHeart = 5;
      auto& timers =
          scene.CreateObject("ElapsedTimeManager").AddComponent<game::ElapsedTimeManager>();
      timers.timeRegisters.resize(3);
      timers.timeRegisters[0].typeName = "heart";
      timers.timeRegisters[0].minuteOffset = kHeartPeriod / 60;
      timers.timeRegisters[1].typeName = "spinner";
      timers.timeRegisters[1].minuteOffset = 60;
      timers.timeRegisters[2].typeName = "bonus";
      timers.timeRegisters[2].minuteOffset = kPeriod / 60;
      scene.CreateObject("HeartManager").AddComponent<game::HeartManager>();
      scene.CreateObject("CoinManager").AddComponent<game::CoinManager>().StartWithCoins =
          kStartCoins;
      scene.CreateObject("CompletionCounter").AddComponent<CompletionCounter>();
      AddToScene(scene);
    });
    runtime().scenes().LoadScene("Game");
    RunFrames(frames);
  }

  // More of the scene, built after the managers.
  virtual void AddToScene(engine::Scene& /*scene*/) {}

  game::ElapsedTimeManager& timers() { return *game::ElapsedTimeManager::Instance(); }
  game::ElapsedTimeModel& heartTimer() { return *timers().GetModel("heart"); }
  game::ElapsedTimeModel& bonusTimer() { return *timers().GetModel("bonus"); }
  game::HeartManager& hearts() { return *game::HeartManager::Instance(); }
  game::CoinManager& coins() { return *game::CoinManager::Instance(); }
  int completions(const std::string& typeName) {
    return runtime().scenes().FindFirstObjectOfType<CompletionCounter>()->Count(typeName);
  }

  nlohmann::json SaveFile() const {
    auto text = engine::ReadTextFile(dataFolder() / "save.json");
    return text ? nlohmann::json::parse(text.value()) : nlohmann::json();
  }
  void WriteSaveFile(const nlohmann::json& save) const {
    ASSERT_TRUE(engine::WriteTextFileAtomic(dataFolder() / "save.json", save.dump()));
  }
};

}  // namespace loftwing::testing
