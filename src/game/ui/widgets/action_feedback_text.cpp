/*
 * Turns each feedback event heard while the component is enabled into a new object: the template
 * is instantiated under the parent, given a neutral place and rotation, and its label is set to
 * the event's string. No reference to the copy is kept, so a later event makes another one and
 * leaves earlier copies untouched.
 */
#include "game/ui/widgets/action_feedback_text.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/templates.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/framework/events/event_param.h"
#include "game/framework/events/game_constants.h"
#include "game/framework/log/logger.h"

namespace loftwing::game {

void ActionFeedbackText::Awake() {
  subscriptions_.ListenWhileEnabled(*this, GameConstants::GameEvents::ACTION_FEEDBACK,
                                    &ActionFeedbackText::OnActionFeedback);
}

void ActionFeedbackText::OnActionFeedback(const EventParam& param) {
  engine::GameObject* parent = textParent.get();
  if (parent == nullptr) {
    Logger::LogWarning("ActionFeedbackText", "No text parent: the feedback is not shown.");
    return;
  }
  // An unknown template logs its own error.
  engine::GameObject* copy = runtime().templates().Instantiate(textTemplate, &parent->transform());
  if (copy == nullptr)
    return;
  // The template's own offset and rotation are overwritten, so the copy sits where the parent is.
  // The quaternion below takes w first, which makes it the identity.
  if (engine::RectTransform* rect = engine::RectTransform::Of(*copy))
    rect->SetAnchoredPosition({0.0f, 0.0f});
  copy->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  if (auto* label = copy->GetComponentInChildren<engine::Text>(true))
    label->text = param.paramStr.value_or(std::string());
}

}  // namespace loftwing::game
