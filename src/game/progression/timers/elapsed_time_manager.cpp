/*
 * Awake restores each register's progress from the save, a one-off routine then credits the time
 * since the save's stamp, and only after that does `countdown` let Update count seconds; without a
 * saved section counting starts directly. A pause halts the counting until the resume credits the
 * gap. Running out is handled in ControlRemainingTime, which marks the timer completed and sends
 * the event; the timer then stands still until ResetTime.
 */
#include "game/progression/timers/elapsed_time_manager.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/events/game_constants.h"
#include "game/framework/log/logger.h"
#include "game/framework/save/save_manager.h"

namespace loftwing::game {
namespace {

std::string TwoDigits(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

// The remaining time that follows from the elapsed time; a completed timer has run its period.
void Settle(ElapsedTimeModel& model) {
  // Unlike ControlRemainingTime this sends no event, so loading can use it quietly. With a period
  // of 600, 450 elapsed leaves 150, while a completed timer gets 600 elapsed and 0 left.
  const int period = std::max(model.PeriodSeconds(), 0);
  if (model.timeCompleted)
    model.totalElapsedTime = period;
  model.remainingTime = std::max(period - model.totalElapsedTime, 0);
}

}  // namespace

void ElapsedTimeManager::Awake() {
  SingletonComponent<ElapsedTimeManager>::Awake();
  for (ElapsedTimeModel& model : timeRegisters)
    Settle(model);
  if (std::optional<SaveObject> section = RegisterAndLoad(*this, kTag)) {
    LoadRegisters(*section);
    StartRoutine(ControlElapsedTimes());
  } else {
    // With nothing saved there is no time away to credit, so counting may start at once.
    countdown = true;
  }
}

void ElapsedTimeManager::OnDestroy() {
  UnregisterFromStore(*this);
}

void ElapsedTimeManager::LoadRegisters(const SaveObject& section) {
  for (ElapsedTimeModel& model : timeRegisters) {
    const std::string key = SaveKey(model);
    const Json& stored = section.Get(key);
    // A register the save does not know keeps the state it already has.
    if (!stored.is_object())
      continue;
    // Fields the record lacks read as a fresh record's, as the record was written from one.
    const SaveObject record(stored, section.owner() + "." + key);
    const ElapsedTimeModel fresh;
    model.registeredDateTime = record.GetString("registeredDateTime", fresh.registeredDateTime);
    model.timeCompleted = record.GetBool("timeCompleted", fresh.timeCompleted);
    const double total = record.GetDouble("totalElapsedTime");
    const double period = std::max(model.PeriodSeconds(), 0);
    // A stored 700 for a period of 600 becomes 600, with a warning. The clamp comes before the
    // cast to int because converting a double beyond int's range is undefined.
    const double clamped = std::clamp(total, 0.0, period);
    if (clamped != total) {
      Logger::LogWarning(kTag, record.owner() + ".totalElapsedTime " + std::to_string(total) +
                                   " lies outside 0.." + std::to_string(model.PeriodSeconds()) +
                                   "; taking " + std::to_string(static_cast<int>(clamped)));
    }
    model.totalElapsedTime = static_cast<int>(clamped);
    Settle(model);
  }
}

engine::Routine ElapsedTimeManager::ControlElapsedTimes() {
  // The credit's completion events wait until the managers that listen for them are enabled.
  co_await engine::WaitForEndOfFrame();
  for (ElapsedTimeModel& model : timeRegisters)
    ControlElapsedTime(model.typeName);
  co_await engine::WaitForEndOfFrame();
  countdown = true;
}

SaveMap ElapsedTimeManager::Save() {
  // One stamp serves every register: the next start measures the time away from it and adds that
  // to the saved total.
  const std::string now = FormatUtcStamp(Now());
  SaveMap map;
  for (const ElapsedTimeModel& model : timeRegisters) {
    const ElapsedTimeModel fresh;
    Json record = Json::object();
    // Name, length and remaining time are written as defaults since LoadRegisters does not read
    // them back: it keeps the register's own name and length and derives the rest.
    record["typeName"] = fresh.typeName;
    record["minuteOffset"] = fresh.minuteOffset;
    record["registeredDateTime"] = now;
    record["totalElapsedTime"] = model.totalElapsedTime;
    record["remainingTime"] = fresh.remainingTime;
    record["timeCompleted"] = model.timeCompleted;
    map.Set(SaveKey(model), record);
  }
  return map;
}

std::string ElapsedTimeManager::SaveKey(const ElapsedTimeModel& model) {
  std::string key = "time_" + model.typeName;
  // tolower requires a value in unsigned char's range, hence the parameter type. Names that differ
  // only in case share one key.
  std::transform(key.begin(), key.end(), key.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return key;
}

ElapsedTimeModel* ElapsedTimeManager::GetModel(const std::string& typeName) {
  auto found =
      std::find_if(timeRegisters.begin(), timeRegisters.end(),
                   [&](const ElapsedTimeModel& model) { return model.typeName == typeName; });
  return found != timeRegisters.end() ? &*found : nullptr;
}

void ElapsedTimeManager::ResetTime(const std::string& typeName) {
  for (ElapsedTimeModel& model : timeRegisters) {
    if (model.typeName != typeName)
      continue;
    model.totalElapsedTime = 0;
    model.timeCompleted = false;
    model.registeredDateTime = ElapsedTimeModel::kNullStamp;
    // With the total at 0 this restores the full period, 600 seconds for ten minutes; a register
    // of zero length completes again immediately.
    ControlRemainingTime(model);
  }
}

// Callers here skip completed timers or, like ResetTime, clear the flag first. That keeps the
// event to one per period, as a call on a timer already run out sends it again.
bool ElapsedTimeManager::ControlRemainingTime(ElapsedTimeModel& model) {
  model.remainingTime = model.PeriodSeconds() - model.totalElapsedTime;
  if (model.remainingTime > 0)
    return model.timeCompleted;
  model.totalElapsedTime = std::max(model.PeriodSeconds(), 0);
  model.remainingTime = 0;
  model.timeCompleted = true;
  // The state is final before the event goes out, so a listener that calls ResetTime is not
  // overwritten afterwards.
  EventManager::TriggerEvent(GameConstants::GameEvents::ELAPSED_TIME_COMPLETED,
                             EventParam({.paramStr = model.typeName}));
  return true;
}

void ElapsedTimeManager::ControlElapsedTime(const std::string& typeName) {
  for (ElapsedTimeModel& model : timeRegisters) {
    if (model.typeName != typeName || model.timeCompleted ||
        model.registeredDateTime == ElapsedTimeModel::kNullStamp)
      continue;
    const int credit = CalculateOfflineElapsedTime(model);
    // At 400 of 600 seconds, a credit of 300 is held at 600, and the next call completes the
    // timer.
    model.totalElapsedTime = std::min(model.totalElapsedTime + credit, model.PeriodSeconds());
    ControlRemainingTime(model);
  }
}

int ElapsedTimeManager::CalculateOfflineElapsedTime(const ElapsedTimeModel& model) {
  engine::Log::Info("SelectedTime Registered: " + model.registeredDateTime);
  const std::optional<WallTime> stamp = ParseUtcStamp(model.registeredDateTime);
  if (!stamp) {
    Logger::LogWarning(kTag, "The stamp \"" + model.registeredDateTime + "\" of the timer \"" +
                                 model.typeName +
                                 "\" cannot be read; no time away is credited to it");
    return 0;
  }
  return SecondsSince(*stamp, model.PeriodSeconds());
}

int ElapsedTimeManager::SecondsSince(WallTime since, int period) const {
  // The count stays 64-bit until it is clamped, so a very long gap cannot overflow int. With a
  // period of 600, an hour away gives 600, and a clock set back gives 0.
  const auto away = std::chrono::duration_cast<std::chrono::seconds>(Now() - since).count();
  return static_cast<int>(std::clamp<std::int64_t>(away, 0, std::max(period, 0)));
}

WallTime ElapsedTimeManager::Now() const {
  return runtime().clock().Now();
}

void ElapsedTimeManager::Update() {
  if (!countdown || pausedAt_)
    return;
  // The frame's scaled time, as the other per-frame counters: a stopped game (time scale 0, as
  // while a service's own screen covers it) stops the countdown, and the wall clock credits that
  // gap only across a pause or a restart. The part of a second left over counts towards the next,
  // so the timers keep pace at any frame rate.
  timer += runtime().time().deltaTime();
  // A long frame can hold several seconds: 2.5 gathered counts two and leaves 0.5.
  while (timer >= 1.0f) {
    timer -= 1.0f;
    CountOneSecond();
  }
}

void ElapsedTimeManager::CountOneSecond() {
  for (ElapsedTimeModel& model : timeRegisters) {
    if (model.timeCompleted)
      continue;
    model.totalElapsedTime += 1;
    model.remainingTime -= 1;
    if (model.remainingTime <= 0)
      ControlRemainingTime(model);
  }
}

void ElapsedTimeManager::OnApplicationPause(bool paused) {
  if (paused) {
    pausedAt_ = Now();
    return;
  }
  if (!pausedAt_)
    return;
  const WallTime since = *pausedAt_;
  // Update does nothing while this is set, so it is cleared even when no credit follows.
  pausedAt_.reset();
  // Before the start-up credit has run, it covers the time in the background too.
  if (!countdown)
    return;
  for (ElapsedTimeModel& model : timeRegisters) {
    if (model.timeCompleted)
      continue;
    model.totalElapsedTime = std::min(
        model.totalElapsedTime + SecondsSince(since, model.PeriodSeconds()), model.PeriodSeconds());
    ControlRemainingTime(model);
  }
}

std::string ElapsedTimeManager::SecondToHours(int seconds) {
  return TwoDigits(std::max(seconds, 0) / 3600 % 24);
}

std::string ElapsedTimeManager::SecondToMinute(int seconds) {
  return TwoDigits(std::max(seconds, 0) / 60 % 60);
}

std::string ElapsedTimeManager::SecondToSecond(int seconds) {
  return TwoDigits(std::max(seconds, 0) % 60);
}

// 3725 seconds give "01:02:05", 90000 (25 hours) give "01:00:00", and a negative span gives
// "00:00:00".
std::string ElapsedTimeManager::SecondToHrsMinSec(int seconds) {
  return SecondToHours(seconds) + ":" + SecondToMinute(seconds) + ":" + SecondToSecond(seconds);
}

}  // namespace loftwing::game
