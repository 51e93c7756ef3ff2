/*
 * Offers the flight's tutorial steps one at a time. Game events, and for the first step a
 * readiness check in Update, put a step in due_. Update hands it to the TutorialManager once the
 * tutorial popup is hidden and the object to point at exists. Steps enter through Due, which
 * refuses completed ones, while edit mode and the end of a flight empty due_ and hide the popup.
 */
#include "game/flight/landing/level_tutorials.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/flight/glider/glider_controller.h"
#include "game/flight/glider/glider_part.h"
#include "game/flight/input/glider_joystick.h"
#include "game/flight/landing/game_flow_popup.h"
#include "game/flow/level_screen.h"
#include "game/flow/tutorials/tutorial_manager.h"
#include "game/framework/events/game_constants.h"
#include "game/framework/popups/popup_manager.h"

namespace loftwing::game {
namespace {

using Gameplay = GameConstants::GAMEPLAY_EVENTS;
using Level = GameConstants::LEVEL_EVENTS;

// Gives null both when there is no PopupManager and when it knows no popup of that id, so callers
// test one pointer.
Popup* PopupNamed(PopupId id) {
  return PopupManager::Exists() ? PopupManager::Instance()->GetPopupById(std::string(Name(id)))
                                : nullptr;
}

}  // namespace

void LevelTutorials::Awake() {
  subscriptions_.ListenWhileEnabled(*this, Gameplay::LAUNCH_MODE, &LevelTutorials::OnLaunchMode);
  subscriptions_.ListenWhileEnabled(*this, Gameplay::GLIDER_LAUNCHED,
                                    &LevelTutorials::OnGliderLaunched);
  subscriptions_.ListenWhileEnabled(*this, Gameplay::EDIT_MODE, &LevelTutorials::OnEditMode);
  for (const char* over : {Gameplay::GLIDER_CRASHED, Gameplay::GLIDER_FINISH_LEVEL,
                           Level::LEVEL_FAILED, Level::LEVEL_COMPLETED})
    subscriptions_.ListenWhileEnabled(*this, over, &LevelTutorials::OnFlightOver);
}

void LevelTutorials::Update() {
  // The flag is set before Due, which may refuse a completed step, so Tutorial1 is considered once
  // and the check then stops. An accepted step can play in this same Update, since due_ is read
  // again below.
  if (!firstStepPlayed_ && ReadyForFirstStep()) {
    firstStepPlayed_ = true;
    Due(Tutorial::Tutorial1);
  }
  const Popup* shown = PopupNamed(PopupId::tutorial);
  // The popup takes a new step once the last one has faded out.
  if (!due_ || shown == nullptr || shown->state() != Popup::State::Hidden)
    return;
  const Tutorial name = *due_;
  engine::GameObject* target = Target(name);
  // A step whose target cannot be found yet stays in due_ and is tried again on the next Update.
  if (target == nullptr)
    return;
  due_.reset();
  TutorialManager::Instance()->PlayTutorials({engine::Ref<engine::GameObject>(*target)}, {name});
}

// One slot, not a queue: an uncompleted step replaces one still waiting, as Tutorial3 does to
// Tutorial2 when the glider launches before the popup has hidden. A completed step leaves the slot
// as it was.
void LevelTutorials::Due(Tutorial name) {
  if (TutorialManager::Exists() && !TutorialManager::Instance()->IsCompleted(name))
    due_ = name;
}

void LevelTutorials::OnLaunchMode(const EventParam&) {
  // Without this, Tutorial1 could still come due after launch mode began and overwrite Tutorial2.
  firstStepPlayed_ = true;
  Due(Tutorial::Tutorial2);
}

void LevelTutorials::OnGliderLaunched(const EventParam&) {
  Due(Tutorial::Tutorial3);
}

void LevelTutorials::OnEditMode(const EventParam&) {
  due_.reset();
  HideShown();
}

void LevelTutorials::OnFlightOver(const EventParam&) {
  due_.reset();
  HideShown();
}

void LevelTutorials::HideShown() {
  Popup* popup = PopupNamed(PopupId::tutorial);
  if (popup != nullptr && popup->state() != Popup::State::Hidden)
    PopupManager::Instance()->Hide(std::string(Name(PopupId::tutorial)), true);
}

// The first step waits, as a player's finger does, for the level to take input: the fly control
// shown and taking touches.
bool LevelTutorials::ReadyForFirstStep() const {
  // The cast gives null for a missing popup and for one of another class, so one test covers both.
  const auto* flow = dynamic_cast<const GameFlowPopup*>(PopupNamed(PopupId::game_flow));
  if (flow == nullptr || flow->state() != Popup::State::Shown || flow->launchPhase())
    return false;
  const engine::CanvasGroup* tap = flow->containerTapToFly.get();
  return tap != nullptr && tap->gameObject().activeInHierarchy() && tap->blocksRaycasts;
}

// Finds the object a step points at, or null. The glider and the joystick are searched for below
// the LevelScreen that holds this component, so a step cannot point into another level; the fly
// button comes from the popup instead.
engine::GameObject* LevelTutorials::Target(Tutorial name) const {
  const LevelScreen* screen = gameObject().GetComponentInParent<LevelScreen>();
  switch (name) {
    case Tutorial::Tutorial1: {
      const auto* flow = dynamic_cast<const GameFlowPopup*>(PopupNamed(PopupId::game_flow));
      engine::Button* tap = flow != nullptr ? flow->buttonTapToFly.get() : nullptr;
      return tap != nullptr ? &tap->gameObject() : nullptr;
    }
    case Tutorial::Tutorial2: {
      const GliderController* glider =
          screen != nullptr ? screen->gameObject().GetComponentInChildren<GliderController>()
                            : nullptr;
      GliderPart* body = glider != nullptr ? glider->GetBodyPart() : nullptr;
      return body != nullptr ? &body->gameObject() : nullptr;
    }
    case Tutorial::Tutorial3: {
      const GliderJoystick* stick =
          screen != nullptr ? screen->gameObject().GetComponentInChildren<GliderJoystick>()
                            : nullptr;
      engine::RectTransform* base = stick != nullptr ? stick->base() : nullptr;
      return base != nullptr ? &base->gameObject() : nullptr;
    }
    case Tutorial::Empty:
      break;
  }
  return nullptr;
}

}  // namespace loftwing::game
