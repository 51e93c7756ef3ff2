#pragma once
// The popup "tutorial": shows the first step it is given. A highlight step dims the screen around
// its target, with the step's text and an arrow beside it, and follows the target as it moves (the
// glider while it is pulled, a control as the camera turns). The dim layer lets every touch
// through, so the player does what the step teaches on the control itself; the step completes on
// the action's own event (its `completeOn`). An explanation step shows its text alone and
// completes on a tap anywhere (`overBtn`). Either way TUTORIAL_COMPLETED names the step's tutorial,
// once per showing, and the popup hides.

#include <array>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/render/painter_2d.h"
#include "game/flow/tutorials/tutorial_model.h"
#include "game/framework/events/event_param.h"
#include "game/framework/events/event_subscription.h"
#include "game/framework/popups/popup.h"

namespace loftwing::engine {
class Button;
class HoleMask;
class Text;
}  // namespace loftwing::engine

namespace loftwing::game {

class TutorialPopup : public Popup {
 public:
  // The arrow's pictures: below the target on its left and right, above it on its left and right.
  enum ArrowPicture { kBottomLeft = 0, kBottomRight = 1, kTopLeft = 2, kTopRight = 3 };
  // Canvas units highlighted around a target in the 3D world (UI targets keep their own size).
  static constexpr glm::vec2 kWorldTargetSize{320.0f, 320.0f};
  // The line scripts find a highlight by: "layout button tutorial_Tutorial1 ...", at the hole.
  static constexpr const char* kLayoutPrefix = "tutorial_";

  void LateUpdate() override;
  void OnDisable() override;

  // Set with the scene.
  engine::Ref<engine::Text> stepText;
  engine::Ref<engine::Button> overBtn;
  engine::Ref<engine::GameObject> explanationContainer;
  engine::Ref<engine::Text> explanationText;
  engine::Ref<engine::GameObject> messageContainer;
  engine::Ref<engine::Text> arrow;
  std::array<std::string, 4> arrowPictures;
  engine::Ref<engine::HoleMask> mask;
  // A rectangle kept over the hole, where the layout line puts the highlight.
  engine::Ref<engine::GameObject> hole;
  engine::Ref<engine::GameObject> zeroCanvas;

  int stepCounter() const { return stepCounter_; }
  const std::vector<TutorialModel>& steps() const { return steps_; }

 protected:
  void OnShowing(const PopupData& inData) override;
  void OnHiding() override;

 private:
  void ShowStep(const TutorialModel& step);
  // The target's centre and size in the popup's local space; empty when it cannot be seen.
  std::optional<engine::PaintRect> TargetBounds(const TutorialModel& step) const;
  void Place(const TutorialModel& step);
  void PlaceArrow(const TutorialModel& step, glm::vec2 target);
  void PlaceText(const TutorialModel& step, glm::vec2 target);
  void OnStepAction(const EventParam& param);
  void Complete();
  engine::RectTransform* Rect(const engine::Ref<engine::GameObject>& object) const;
  void Clear();
  engine::Routine LogLayoutWhenShown();

  std::vector<TutorialModel> steps_;
  int stepCounter_ = 0;
  bool answered_ = false;
  bool setted_ = false;
  glm::vec2 messageStart_{0.0f};
  EventSubscription stepAction_;
};

}  // namespace loftwing::game
