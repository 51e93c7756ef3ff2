#pragma once
// The features unlocked by progress: which of them are completed (kept in the save file, one key
// per position in the features file), and which one the progress gauge is leading to now. On a
// normal level's start it catches up on features whose range was passed while the game was closed,
// then picks the next feature whose range has begun.

#include <string>
#include <vector>

#include "game/framework/events/event_name.h"
#include "game/framework/events/event_param.h"
#include "game/framework/events/event_subscription.h"
#include "game/framework/save/isaveable.h"
#include "game/framework/singletons/singleton_component.h"
#include "game/progression/feature_progress/feature_progress_info.h"

namespace loftwing::game {

class FeatureProgressManager : public SingletonComponent<FeatureProgressManager>, public ISaveable {
 public:
  static constexpr const char* kTag = "FeatureProgressManager";
  static constexpr const char* kSaveId = "feature_progress_manager";
  static constexpr const char* kFeaturesPath = "Features/FeatureProgress";

  // Each carries paramObject = the FeatureProgressModel* concerned.
  struct Events {
    LOFTWING_EVENT(FEATURE_PROGRESS_STARTED);
    LOFTWING_EVENT(FEATURE_PROGRESS_COMPLETED);
  };

  void Awake() override;
  void OnDestroy() override;

  std::string SaveId() const override { return kSaveId; }
  SaveMap Save() override;

  bool CheckFeatureProgressCompleted(int levelNumber) const;
  // Marks the active feature completed and announces it; no feature is active afterwards.
  void CompleteTheFeatureProgress();
  // The active feature's percent at `levelNumber`, within 0..100.
  int CalculateTheProgress(int levelNumber) const;
  // Completes, and announces, every feature whose range ended before `levelNumber`.
  void ValidateFeaturesCompletion(int levelNumber);
  void FindNextProgress(int levelNumber);
  // What a normal level's start does, for a screen that shows the gauge before any level has
  // started this run (a home screen): the player is about to play level `levelNumber`.
  void LevelReached(int levelNumber);
  // The feature's position in the list, or -1 when it is not one of the list's.
  int FindFeatureIndex(const FeatureProgressModel& model) const;

  FeatureProgressModel* GetCurrActiveProgress();
  int GetCurrActiveIndex() const { return activeIndex_; }
  int GetCurrProgressVal() const { return CurrProgressVal; }
  void SetCurrProgressVal(int value) { CurrProgressVal = value; }
  const std::vector<FeatureProgressModel>& Features() const { return features; }

  // Set on the scene object: read from `featuresFile` when empty at creation.
  std::vector<FeatureProgressModel> features;
  std::string featuresFile = kFeaturesPath;

  int LastcompletedFeatureIndex = -1;
  bool firstAction = true;
  int CurrProgressVal = 0;

 private:
  void LoadFeatures();
  void OnLevelStarted(const EventParam& param);
  void Complete(int index);
  void Announce(const char* event, FeatureProgressModel& model);

  int activeIndex_ = -1;
  EventSubscriptions subscriptions_;
};

}  // namespace loftwing::game
