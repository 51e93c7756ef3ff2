#pragma once
// A short message that drops in from above and leaves downwards ("feedback"): "You Win!" on the
// win panel, anything else on the fail panel. Shown with the message as its first data element.

#include <string>

#include "engine/core/ref.h"
#include "game/framework/popups/popup.h"

namespace loftwing::engine {
class RectTransform;
class Text;
}  // namespace loftwing::engine

namespace loftwing::game {

class FeedbackPopup : public Popup {
 public:
  static constexpr const char* kWinMessage = "You Win!";
  static constexpr float kEnterY = 2000.0f;
  static constexpr float kLeaveY = -2000.0f;
  static constexpr float kBounceY = 50.0f;
  static constexpr float kHoldSeconds = 1.5f;

  // Set on the scene object.
  engine::Ref<engine::GameObject> winFeedback;
  engine::Ref<engine::Text> winInfoTxt;
  engine::Ref<engine::GameObject> failFeedback;
  engine::Ref<engine::Text> failInfoTxt;

 protected:
  void OnShowing(const PopupData& inData) override;

 private:
  void FeedbackAnim(engine::RectTransform& panel);

  engine::Ref<engine::GameObject> selectedFeedback_;
  engine::Ref<engine::Text> selectedTxt_;
};

}  // namespace loftwing::game
