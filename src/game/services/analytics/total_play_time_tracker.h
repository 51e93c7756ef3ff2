#pragma once
// The player's total play time across runs: reports "game_time_spend" every SendEventEverySec
// seconds of play, and keeps the running count in the save file's "elapsedTime_manager" section
// beside the real-time timers' keys (the store merges the two key sets into one section).

#include "engine/core/component.h"
#include "game/framework/save/isaveable.h"

namespace loftwing::game {

class TotalPlayTimeTracker : public engine::Component, public ISaveable {
 public:
  static constexpr const char* LogTag = "ElapsedTimeManager";
  static constexpr const char* kSaveId = "elapsedTime_manager";

  // Set on the scene object: seconds of play between two reports.
  int SendEventEverySec = 300;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  std::string SaveId() const override { return kSaveId; }
  SaveMap Save() override;
  bool LoadSave();

  int timeMultiplier() const { return timeMultiplier_; }
  float timeCounter() const { return timeCounter_; }

 private:
  float timeCounter_ = 0.0f;
  int timeMultiplier_ = 0;
  bool canCount = false;
};

}  // namespace loftwing::game
