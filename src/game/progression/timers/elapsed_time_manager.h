#pragma once
// The registry of named count-down timers that keep running while the app is away: each frame the
// running timers count whole seconds, and the time spent closed or in the background is credited
// from the wall clock at the next start or resume, at most one period's worth. A timer that runs
// out stops and announces ELAPSED_TIME_COMPLETED with its name; its owner restarts it. The timers
// persist in the save file's "elapsedTime_manager" section, which the play-time tracker shares.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "game/framework/save/isaveable.h"
#include "game/framework/save/save_object.h"
#include "game/framework/singletons/singleton_component.h"
#include "game/progression/timers/elapsed_time_model.h"
#include "game/progression/timers/utc_stamp.h"

namespace loftwing::game {

class ElapsedTimeManager : public SingletonComponent<ElapsedTimeManager>, public ISaveable {
 public:
  static constexpr const char* kTag = "ElapsedTimeManager";
  static constexpr const char* kSaveId = "elapsedTime_manager";

  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

  std::string SaveId() const override { return kSaveId; }
  SaveMap Save() override;
  // "time_" and the register's name in lower case.
  static std::string SaveKey(const ElapsedTimeModel& model);

  // The first register of that name, or nullptr.
  ElapsedTimeModel* GetModel(const std::string& typeName);
  // Starts a new period for every register of that name.
  void ResetTime(const std::string& typeName);
  // Works out the remaining time; completes the timer (once) when none is left. Returns whether
  // it is completed.
  bool ControlRemainingTime(ElapsedTimeModel& model);
  // Credits the time since each stamped, running register of that name was saved.
  void ControlElapsedTime(const std::string& typeName);
  // Whole seconds from the register's stamp to now, within [0, its period]; 0 when the clock was
  // set back, and 0 with a warning when the stamp cannot be read.
  int CalculateOfflineElapsedTime(const ElapsedTimeModel& model);

  // Two-digit components of a span of seconds; days are dropped.
  static std::string SecondToHours(int seconds);
  static std::string SecondToMinute(int seconds);
  static std::string SecondToSecond(int seconds);
  // HH:MM:SS.
  static std::string SecondToHrsMinSec(int seconds);

  // Set on the scene object (names and lengths); the array never changes length while running.
  std::vector<ElapsedTimeModel> timeRegisters;
  bool countdown = false;
  // Frame time gathered towards the next whole second.
  float timer = 0.0f;

 private:
  void LoadRegisters(const SaveObject& section);
  engine::Routine ControlElapsedTimes();
  void CountOneSecond();
  // Seconds from `since` to now, within [0, period].
  int SecondsSince(WallTime since, int period) const;
  WallTime Now() const;

  std::optional<WallTime> pausedAt_;
};

}  // namespace loftwing::game
