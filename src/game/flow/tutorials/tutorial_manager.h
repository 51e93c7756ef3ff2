#pragma once
// Which of the three tutorials the player has completed, kept in the save file's
// "tutorial_manager" section, and the steps that show them: PlayTutorials builds one step per
// target from the packaged teaching texts and shows them in the popup "tutorial". A tutorial is
// marked completed when TUTORIAL_COMPLETED names it; an announcement without a name (the slide
// feedback's) marks nothing.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "game/flow/tutorials/tutorial_model.h"
#include "game/framework/events/event_param.h"
#include "game/framework/events/event_subscription.h"
#include "game/framework/save/isaveable.h"
#include "game/framework/singletons/singleton_component.h"

namespace loftwing::game {

class TutorialManager : public SingletonComponent<TutorialManager>, public ISaveable {
 public:
  static constexpr const char* kTag = "TutorialManager";
  static constexpr const char* kSaveId = "tutorial_manager";

  struct Events {
    static constexpr const char* TUTORIAL_COMPLETED = "TUTORIAL_COMPLETED";
  };

  bool tutorial1Completed = false;
  bool tutorial2Completed = false;
  bool tutorial3Completed = false;

  void Awake() override;
  void OnDestroy() override;

  std::string SaveId() const override { return kSaveId; }
  SaveMap Save() override;

  bool IsCompleted(TutorialModel::TutorialName name) const;
  // The packaged step of a tutorial, without its target; empty when the texts were refused or
  // have none for it.
  std::optional<TutorialModel> Step(TutorialModel::TutorialName name) const;
  // One step per target, target[i] showing tutorial name[i]. Arrays of different lengths, empty
  // ones and names without a text are refused with an error line, and nothing shows.
  void PlayTutorials(const std::vector<engine::Ref<engine::GameObject>>& target,
                     const std::vector<TutorialModel::TutorialName>& name);

 private:
  void LoadTexts();
  void OnTutorialCompleted(const EventParam& param);
  template <class Self>
  static auto* FlagOf(Self& self, TutorialModel::TutorialName name) {
    using Name = TutorialModel::TutorialName;
    switch (name) {
      case Name::Tutorial1:
        return &self.tutorial1Completed;
      case Name::Tutorial2:
        return &self.tutorial2Completed;
      case Name::Tutorial3:
        return &self.tutorial3Completed;
      case Name::Empty:
        break;
    }
    return static_cast<decltype(&self.tutorial1Completed)>(nullptr);
  }

  std::vector<TutorialModel> texts_;
  EventSubscriptions subscriptions_;
};

}  // namespace loftwing::game
