/*
 * Presents the first of the steps handed to OnShowing and reports its completion. ShowStep sets up
 * the visuals and the event subscription; for a highlight, LateUpdate then calls Place every frame
 * to move the hole and the arrow or text to the target's current bounds. A tap on the button and
 * the step's own event both end in Complete, which announces the tutorial and hides the popup.
 * Clear drops the step and its subscription, and runs before a new showing as well as on hiding
 * and disabling.
 */
#include "game/flow/tutorials/tutorial_popup.h"

#include <any>
#include <glm/mat4x4.hpp>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/hole_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/flow/tutorials/tutorial_manager.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/log/logger.h"
#include "game/framework/ui_animation/layout_lines.h"

namespace loftwing::game {
namespace {

constexpr const char* kTag = "TutorialPopup";

using Model = TutorialModel;

// An offset left at its marker counts as none.
float Set(float offset) {
  // Exact float comparison works because an unset offset holds this very constant. An offset
  // deliberately set to 1.3 is read as 0 too.
  return offset == Model::initialDistance ? 0.0f : offset;
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.get())
    o->SetActive(active);
}

// For a Ref to a GameObject the plain overload above is preferred; other component types come here
// and switch the object that owns them.
template <class C>
void SetActive(const engine::Ref<C>& component, bool active) {
  if (C* c = component.get())
    c->gameObject().SetActive(active);
}

glm::vec2 Transformed(const glm::mat4& m, glm::vec2 p) {
  return glm::vec2(m * glm::vec4(p, 0.0f, 1.0f));
}

}  // namespace

void TutorialPopup::OnShowing(const PopupData& inData) {
  Popup::OnShowing(inData);
  // Done once only: a second pass would add another click listener, and would record a message
  // position that PlaceText may already have moved.
  if (!setted_) {
    setted_ = true;
    if (const engine::RectTransform* message = Rect(messageContainer))
      messageStart_ = message->anchoredPosition();
    // The listener holds a Ref and checks it on each tap, rather than relying on a raw `this`.
    engine::Ref<TutorialPopup> self(this);
    if (engine::Button* button = overBtn.get()) {
      button->onClick.AddListener([self] {
        if (TutorialPopup* popup = self.get())
          popup->Complete();
      });
    }
  }
  Clear();
  // The pointer form of any_cast gives null for a wrong type instead of throwing, so that case
  // joins the empty one below.
  const auto* steps = inData.empty() ? nullptr : std::any_cast<std::vector<Model>>(&inData[0]);
  if (steps == nullptr || steps->empty()) {
    Logger::LogWarning(kTag, "Shown without steps; closing");
    Hide(true);
    return;
  }
  steps_ = *steps;
  ShowStep(steps_.front());
}

void TutorialPopup::ShowStep(const TutorialModel& step) {
  answered_ = false;
  if (engine::HoleMask* cut = mask.get()) {
    cut->setEnabled(true);
    cut->ClearHole();
  }
  ++stepCounter_;
  if (engine::Text* text = stepText.get())
    text->text.clear();
  if (engine::Text* text = explanationText.get())
    text->text.clear();
  SetActive(zeroCanvas, false);
  // The subscription of an earlier showing is already gone, since OnShowing calls Clear first.
  if (!step.completeOn.empty()) {
    stepAction_ = EventManager::Subscribe(step.completeOn,
                                          EventHandler(this, &TutorialPopup::OnStepAction), this);
  }
  const bool explain = step.type == Model::Type::explain;
  // Only an explanation is answered by a tap on the popup; a highlight lets touches through.
  SetActive(overBtn, explain);
  SetActive(explanationContainer, explain);
  SetActive(messageContainer, !explain);
  if (explain) {
    if (engine::HoleMask* cut = mask.get())
      cut->setEnabled(false);
    SetActive(arrow, false);
    if (engine::Text* text = explanationText.get())
      text->text = step.text;
  } else {
    if (engine::Text* text = stepText.get())
      text->text = step.text;
    if (step.showArrow) {
      // With an arrow, Place moves only the arrow, so the message has to be put back here from
      // wherever an earlier step without one left it.
      if (engine::RectTransform* message = Rect(messageContainer))
        message->SetAnchoredPosition(messageStart_);
    }
    SetActive(arrow, step.showArrow);
    Place(step);
  }
  StartRoutine(LogLayoutWhenShown());
}

void TutorialPopup::LateUpdate() {
  // Once Clear has emptied steps_, this does nothing.
  if (!steps_.empty() && steps_.front().type == Model::Type::highlight)
    Place(steps_.front());
}

std::optional<engine::PaintRect> TutorialPopup::TargetBounds(const TutorialModel& step) const {
  engine::RectTransform* root = RectT();
  engine::GameObject* target = step.target.get();
  if (root == nullptr || target == nullptr || !target->activeInHierarchy())
    return std::nullopt;
  if (engine::RectTransform* rect = engine::RectTransform::Of(*target)) {
    const auto corners = rect->worldCorners();
    const glm::vec2 a = root->WorldToLocal(corners[0]);
    const glm::vec2 b = root->WorldToLocal(corners[2]);
    // Two opposite corners describe the rectangle; min and max put them in order whichever way the
    // conversion turns them.
    return engine::PaintRect{glm::min(a, b), glm::max(a, b)};
  }
  const engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr)
    return std::nullopt;
  const glm::vec3 pixels = camera->WorldToScreenPoint(target->transform().position());
  // A point at or behind the camera plane has no usable screen position.
  if (pixels.z <= 0.0f)
    return std::nullopt;
  const glm::vec2 center = root->WorldToLocal(glm::vec2(pixels));
  // A 3D target gets a fixed box whatever its distance: a centre of (100, 50) gives (-60, -110) to
  // (260, 210).
  return engine::PaintRect{center - kWorldTargetSize * 0.5f, center + kWorldTargetSize * 0.5f};
}

void TutorialPopup::Place(const TutorialModel& step) {
  const std::optional<engine::PaintRect> bounds = TargetBounds(step);
  engine::RectTransform* root = RectT();
  // While the target has no bounds, the hole, marker and arrow or text stay as they were last
  // placed.
  if (!bounds || root == nullptr)
    return;
  // The bounds are in the popup's local space. The mask is given them in world space, while the
  // marker below takes them as they are.
  const glm::mat4 toWorld = root->localToWorldMatrix();
  if (engine::HoleMask* cut = mask.get())
    cut->CutAround({Transformed(toWorld, bounds->min), Transformed(toWorld, bounds->max)});
  if (engine::RectTransform* marker = Rect(hole)) {
    marker->SetAnchoredPosition(bounds->center());
    marker->SetSizeDelta(bounds->size());
  }
  if (step.showArrow)
    PlaceArrow(step, bounds->center());
  else
    PlaceText(step, bounds->center());
}

void TutorialPopup::PlaceArrow(const TutorialModel& step, glm::vec2 target) {
  engine::Text* picture = arrow.get();
  const bool below = step.position == Model::TextPosition::bottom;
  // Only steps placed at the top or bottom have arrow pictures; for left and right the arrow keeps
  // its picture and place.
  if (picture == nullptr || (!below && step.position != Model::TextPosition::top))
    return;
  const bool right = step.arrowPosition == Model::ArrowPosition::right;
  // Bottom with right gives index 1, top with left gives index 2. arrowPictures must be filled in
  // the order of ArrowPicture.
  const int index = below ? (right ? kBottomRight : kBottomLeft) : (right ? kTopRight : kTopLeft);
  picture->text = arrowPictures[static_cast<std::size_t>(index)];
  // Both distances are added with their own sign, even below the target, so an arrow under it
  // needs a negative arrowDistanceY.
  if (auto* rect = engine::RectTransform::Of(picture->gameObject()))
    rect->SetAnchoredPosition(target +
                              glm::vec2(Set(step.arrowDistanceX), Set(step.arrowDistanceY)));
}

void TutorialPopup::PlaceText(const TutorialModel& step, glm::vec2 t) {
  engine::RectTransform* message = Rect(messageContainer);
  if (message == nullptr)
    return;
  glm::vec2 at = t;
  // The distance along the chosen side is used as it stands, while the one across it goes through
  // Set. With the target at (100, 200), textDistanceY 150 and textDistanceX unset, top gives (100,
  // 350) and bottom gives (100, 50).
  switch (step.position) {
    case Model::TextPosition::left:
      at = {t.x - step.textDistanceX, t.y + Set(step.textDistanceY)};
      break;
    case Model::TextPosition::right:
      at = {t.x + step.textDistanceX, t.y + Set(step.textDistanceY)};
      break;
    case Model::TextPosition::bottom:
      at = {t.x + Set(step.textDistanceX), t.y - step.textDistanceY};
      break;
    case Model::TextPosition::top:
      at = {t.x + Set(step.textDistanceX), t.y + step.textDistanceY};
      break;
  }
  message->SetAnchoredPosition(at);
}

engine::RectTransform* TutorialPopup::Rect(const engine::Ref<engine::GameObject>& object) const {
  const engine::GameObject* o = object.get();
  return o != nullptr ? engine::RectTransform::Of(*o) : nullptr;
}

void TutorialPopup::OnStepAction(const EventParam&) {
  Complete();
}

void TutorialPopup::Complete() {
  // One answer a showing: a second tap, or the action again while the popup fades out, is ignored.
  if (answered_ || steps_.empty() || state() == State::Hidden || state() == State::Hidding)
    return;
  // Set before the event goes out, so a listener that leads back here cannot complete the step
  // twice.
  answered_ = true;
  // The name is taken before Hide, because hiding clears steps_. It must be a kTutorialNames name
  // for TutorialManager to find the flag.
  EventParam param({.paramStr = Name(steps_.front().tutorialName)});
  EventManager::TriggerEvent(TutorialManager::Events::TUTORIAL_COMPLETED, param);
  Hide(true);
}

void TutorialPopup::OnHiding() {
  Clear();
  Popup::OnHiding();
}

void TutorialPopup::OnDisable() {
  // Covers an object switched off without going through OnHiding; clearing twice does no harm.
  Clear();
}

void TutorialPopup::Clear() {
  steps_.clear();
  stepCounter_ = 0;
  // Ends the listening, so the action no longer reaches this popup after the step is over.
  stepAction_.Reset();
  if (engine::HoleMask* cut = mask.get())
    cut->ClearHole();
}

engine::Routine TutorialPopup::LogLayoutWhenShown() {
  co_await engine::WaitUntil([this] { return state() != State::Showing; });
  // The wait also ends if the popup starts to hide before it was fully shown; there is then no
  // layout worth logging.
  if (state() != State::Shown || steps_.empty())
    co_return;
  if (steps_.front().type == Model::Type::explain) {
    LogLayoutButtons({{"overBtn", overBtn}});
  } else if (engine::RectTransform* marker = Rect(hole)) {
    LogLayoutButton(kLayoutPrefix + Name(steps_.front().tutorialName), *marker);
  }
}

}  // namespace loftwing::game
