/*
 * Keeps three completion flags in step with the save store and turns tutorial names into popup
 * steps. Awake subscribes to completions, restores the flags and parses the texts into texts_,
 * which Step then searches. PlayTutorials passes copies of those steps to the popup, and the
 * completion event brings a tutorial's name back to set its flag.
 */
#include "game/flow/tutorials/tutorial_manager.h"

#include <any>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/data/resources.h"
#include "game/flow/tutorials/tutorial_texts.h"
#include "game/framework/events/game_constants.h"
#include "game/framework/log/logger.h"
#include "game/framework/popups/popup_manager.h"
#include "game/framework/save/save_manager.h"

namespace loftwing::game {
namespace {

// Awake and Save pair these with the flags by index, so the order matters in both. After renaming
// a key, a flag saved under the old name is no longer read.
constexpr const char* kKeys[] = {"tutorial1Completed", "tutorial2Completed", "tutorial3Completed"};

}  // namespace

std::string Name(TutorialModel::TutorialName name) {
  for (const auto& entry : kTutorialNames) {
    if (entry.value == name)
      return std::string(entry.name);
  }
  // Reached only by a value that has no entry in kTutorialNames.
  return "Empty";
}

void TutorialManager::Awake() {
  SingletonComponent<TutorialManager>::Awake();
  subscriptions_.ListenWhileEnabled(*this, Events::TUTORIAL_COMPLETED,
                                    &TutorialManager::OnTutorialCompleted);
  // Loaded quietly: the flags are all a first run needs to know, false until set.
  if (SaveManager* store = SaveManager::Instance()) {
    // Registered even when there is no saved section yet, so that a first run can be saved too.
    store->Register(*this);
    if (std::optional<SaveObject> section = store->LoadSaveObject(kSaveId)) {
      tutorial1Completed = section->GetBool(kKeys[0]);
      tutorial2Completed = section->GetBool(kKeys[1]);
      tutorial3Completed = section->GetBool(kKeys[2]);
    }
  }
  LoadTexts();
}

void TutorialManager::OnDestroy() {
  // Pairs with the Register call in Awake.
  UnregisterFromStore(*this);
}

SaveMap TutorialManager::Save() {
  SaveMap map;
  map.Set(kKeys[0], tutorial1Completed);
  map.Set(kKeys[1], tutorial2Completed);
  map.Set(kKeys[2], tutorial3Completed);
  return map;
}

void TutorialManager::LoadTexts() {
  engine::Result<std::string> text = runtime().resources().LoadText(kTutorialTextsPath);
  if (!text) {
    // A failure here or in the parsing leaves texts_ empty: Step then finds nothing and
    // PlayTutorials shows nothing.
    Logger::LogError(kTag, "No tutorials: " + text.error());
    return;
  }
  engine::Result<std::vector<TutorialModel>> parsed =
      ParseTutorialTexts(text.value(), kTutorialTextsPath);
  if (!parsed) {
    Logger::LogError(kTag, "No tutorials: " + parsed.error());
    return;
  }
  texts_ = std::move(parsed).value();
}

bool TutorialManager::IsCompleted(TutorialModel::TutorialName name) const {
  const bool* flag = FlagOf(*this, name);
  // FlagOf gives null for Empty, which therefore never counts as completed.
  return flag != nullptr && *flag;
}

std::optional<TutorialModel> TutorialManager::Step(TutorialModel::TutorialName name) const {
  for (const TutorialModel& step : texts_) {
    if (step.tutorialName == name)
      return step;
  }
  return std::nullopt;
}

void TutorialManager::PlayTutorials(const std::vector<engine::Ref<engine::GameObject>>& target,
                                    const std::vector<TutorialModel::TutorialName>& name) {
  if (target.empty() || target.size() != name.size()) {
    Logger::LogError(kTag, "PlayTutorials needs as many names as targets, at least one: got " +
                               std::to_string(target.size()) + " targets and " +
                               std::to_string(name.size()) + " names");
    return;
  }
  std::vector<TutorialModel> steps;
  for (std::size_t i = 0; i < target.size(); ++i) {
    std::optional<TutorialModel> step = Step(name[i]);
    // One name without a text drops the whole request, including the steps already built, because
    // the popup is only asked after the loop.
    if (!step) {
      Logger::LogWarning(kTag, "No text for " + game::Name(name[i]) + "; not shown");
      return;
    }
    // Step returned a copy, so the target does not end up in texts_.
    step->target = target[i];
    steps.push_back(std::move(*step));
  }
  // TutorialPopup::OnShowing casts the first argument back to exactly std::vector<TutorialModel>;
  // with another type in the std::any it would find no steps and close.
  if (PopupManager* popups = PopupManager::Instance())
    popups->Show(std::string(Name(PopupId::tutorial)), {std::any(std::move(steps))});
}

void TutorialManager::OnTutorialCompleted(const EventParam& param) {
  const std::string completed = param.paramStr.value_or("");
  if (completed.empty())
    return;
  for (const auto& entry : kTutorialNames) {
    // "Tutorial2" matches one entry and yields tutorial2Completed. An unknown name matches none,
    // and "Empty" matches an entry that has no flag.
    bool* flag = entry.name == completed ? FlagOf(*this, entry.value) : nullptr;
    if (flag == nullptr || *flag)
      continue;
    *flag = true;
    // Reached only when a flag changes from false to true, so a repeated completion does not save
    // again.
    SaveProgress();
  }
}

}  // namespace loftwing::game
