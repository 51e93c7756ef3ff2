/*
 * Keeps the list of features, their completed flags and the one active entry that the gauge
 * follows. Awake fills the list first and then lays the saved flags over it by position. Each
 * normal level's start goes to LevelReached, which catches up once per run and picks a feature if
 * none is active. An active feature stays so until CompleteTheFeatureProgress is called from
 * outside; the level events never end it. The active index and percent are not saved but worked
 * out again from the level number.
 */
#include "game/progression/feature_progress/feature_progress_manager.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/events/game_constants.h"
#include "game/framework/log/logger.h"
#include "game/framework/save/save_manager.h"

namespace loftwing::game {
namespace {

constexpr const char* kNormalLevel = "Level";

// The key holds the position alone, so reordering the features file or inserting an entry would
// attach saved flags to other features.
std::string FeatureKey(std::size_t index) {
  return "feature_" + std::to_string(index);
}

}  // namespace

void FeatureProgressManager::Awake() {
  SingletonComponent<FeatureProgressManager>::Awake();
  if (features.empty())
    LoadFeatures();
  if (std::optional<SaveObject> section = RegisterAndLoad(*this, kTag)) {
    // Needs the list already loaded, since its size decides which keys are read.
    for (std::size_t i = 0; i < features.size(); ++i)
      features[i].FeatureCompleted = section->GetBool(FeatureKey(i));
    LastcompletedFeatureIndex = section->GetInt("last_completed_feature_index", -1);
  }
  subscriptions_.ListenWhileEnabled(*this, GameConstants::LEVEL_EVENTS::LEVEL_STARTED,
                                    &FeatureProgressManager::OnLevelStarted);
}

void FeatureProgressManager::OnDestroy() {
  UnregisterFromStore(*this);
}

void FeatureProgressManager::LoadFeatures() {
  engine::Result<std::string> text = runtime().resources().LoadText(featuresFile);
  engine::Result<std::vector<FeatureProgressInfoSO>> infos =
      text ? ParseFeatureProgress(text.value(), featuresFile)
           : engine::Result<std::vector<FeatureProgressInfoSO>>::Fail(text.error());
  if (!infos) {
    Logger::LogError(kTag, "No features to unlock by progress: " + infos.error());
    return;
  }
  for (FeatureProgressInfoSO& info : infos.value()) {
    FeatureProgressModel model;
    model.FeatureInfo = std::move(info);
    features.push_back(std::move(model));
  }
}

SaveMap FeatureProgressManager::Save() {
  SaveMap map;
  for (std::size_t i = 0; i < features.size(); ++i)
    map.Set(FeatureKey(i), features[i].FeatureCompleted);
  map.Set("last_completed_feature_index", LastcompletedFeatureIndex);
  return map;
}

FeatureProgressModel* FeatureProgressManager::GetCurrActiveProgress() {
  return activeIndex_ >= 0 ? &features[static_cast<std::size_t>(activeIndex_)] : nullptr;
}

bool FeatureProgressManager::CheckFeatureProgressCompleted(int levelNumber) const {
  return activeIndex_ >= 0 &&
         levelNumber >=
             features[static_cast<std::size_t>(activeIndex_)].FeatureInfo.FeatureEndLevel;
}

int FeatureProgressManager::CalculateTheProgress(int levelNumber) const {
  if (activeIndex_ < 0)
    return 0;
  const FeatureProgressInfoSO& info = features[static_cast<std::size_t>(activeIndex_)].FeatureInfo;
  // The file refuses ranges that end before they start, so the span is at least one level.
  const int span = std::max(info.FeatureEndLevel - info.FeatureStartLevel + 1, 1);
  // Cut to a whole percent per level, so a range fills evenly but stops short of 100 on its last
  // level: 3..5 spans 3 levels at 33 each, and level 5 gives 33 * 2 = 66. The full 100 is left to
  // the completed animation.
  const int step = static_cast<int>(100.0f / static_cast<float>(span));
  return std::clamp(step * (levelNumber - info.FeatureStartLevel), 0, 100);
}

// Listeners receive a pointer into the features vector, so adding or removing entries after this
// would leave a kept pointer dangling.
void FeatureProgressManager::Announce(const char* event, FeatureProgressModel& model) {
  EventManager::TriggerEvent(event, EventParam({.paramObject = &model}));
}

void FeatureProgressManager::Complete(int index) {
  FeatureProgressModel& model = features[static_cast<std::size_t>(index)];
  model.FeatureCompleted = true;
  Announce(Events::FEATURE_PROGRESS_COMPLETED, model);
}

void FeatureProgressManager::CompleteTheFeatureProgress() {
  if (activeIndex_ < 0)
    return;
  // The index is copied and the active state cleared before the event goes out, so a listener that
  // asks the manager finds no active feature.
  const int index = activeIndex_;
  activeIndex_ = -1;
  CurrProgressVal = 0;
  LastcompletedFeatureIndex = index;
  Complete(index);
}

void FeatureProgressManager::ValidateFeaturesCompletion(int levelNumber) {
  for (std::size_t i = 0; i < features.size(); ++i) {
    // Strictly before: a range ending at 7 is still open when level 7 starts and is caught up from
    // level 8 on.
    if (!features[i].FeatureCompleted && features[i].FeatureInfo.FeatureEndLevel < levelNumber)
      Complete(static_cast<int>(i));
  }
}

// Takes the first open feature in list order, not the one with the lowest start level. When none
// qualifies, the active index and percent stay as they were.
void FeatureProgressManager::FindNextProgress(int levelNumber) {
  for (std::size_t i = 0; i < features.size(); ++i) {
    FeatureProgressModel& model = features[i];
    if (model.FeatureCompleted || model.FeatureInfo.FeatureStartLevel > levelNumber)
      continue;
    activeIndex_ = static_cast<int>(i);
    CurrProgressVal = CalculateTheProgress(levelNumber);
    Announce(Events::FEATURE_PROGRESS_STARTED, model);
    return;
  }
}

int FeatureProgressManager::FindFeatureIndex(const FeatureProgressModel& model) const {
  // Compares addresses, not contents, so a copy of a listed model gives -1.
  const auto found = std::find_if(features.begin(), features.end(),
                                  [&](const FeatureProgressModel& f) { return &f == &model; });
  return found != features.end() ? static_cast<int>(found - features.begin()) : -1;
}

void FeatureProgressManager::OnLevelStarted(const EventParam& param) {
  if (param.paramStr == kNormalLevel)
    LevelReached(param.paramInt);
}

void FeatureProgressManager::LevelReached(int levelNumber) {
  // Must run before a feature is picked, or one whose range has already passed could become
  // active.
  if (firstAction) {
    firstAction = false;
    ValidateFeaturesCompletion(levelNumber);
  }
  if (activeIndex_ >= 0)
    return;
  LastcompletedFeatureIndex = -1;
  FindNextProgress(levelNumber);
}

}  // namespace loftwing::game
