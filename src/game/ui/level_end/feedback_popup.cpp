/*
 * Picks the win or fail panel from the message, writes the text on it and plays one timed
 * sequence, whose last step hides the popup.
 */
#include "game/ui/level_end/feedback_popup.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"

namespace loftwing::game {

void FeedbackPopup::OnShowing(const PopupData& inData) {
  Popup::OnShowing(inData);
  // Both go off first, since an earlier showing may have left the other panel active.
  for (const auto& panel : {winFeedback, failFeedback}) {
    if (engine::GameObject* shown = panel.get())
      shown->SetActive(false);
  }
  std::string message;
  if (!inData.empty()) {
    // The pointer form of any_cast gives null for another type, even a const char*; the message
    // then stays empty and the fail panel is used.
    if (const auto* text = std::any_cast<std::string>(&inData.front()))
      message = *text;
  } else {
    engine::Log::Warning("The feedback popup was shown without a message");
  }
  const bool win = message == kWinMessage;
  selectedFeedback_ = win ? winFeedback : failFeedback;
  selectedTxt_ = win ? winInfoTxt : failInfoTxt;
  if (engine::Text* label = selectedTxt_.get())
    label->text = message;
  engine::GameObject* selected = selectedFeedback_.get();
  if (engine::RectTransform* panel =
          selected != nullptr ? engine::RectTransform::Of(*selected) : nullptr)
    FeedbackAnim(*panel);
}

void FeedbackPopup::FeedbackAnim(engine::RectTransform& panel) {
  panel.gameObject().SetActive(true);
  panel.SetAnchoredPosition({0.0f, kEnterY});
  engine::Sequence& drop = engine::TweenManager::Of(runtime()).NewSequence();
  drop.Append(engine::tweens::AnchorPosY(panel, 0.0f, 0.3f));
  drop.Append(engine::tweens::AnchorPosY(panel, kBounceY, 0.1f));
  drop.Append(engine::tweens::AnchorPosY(panel, 0.0f, 0.1f));
  engine::Ref<FeedbackPopup> self(this);
  // Insert takes a time from the sequence's start. The entry ends at 0.5 s, so the panel rests for
  // 1 s, bounces from 1.5 to 1.6 s and leaves by 2.0 s.
  drop.Insert(kHoldSeconds, engine::tweens::AnchorPosY(panel, kBounceY, 0.1f));
  drop.Insert(kHoldSeconds + 0.1f, engine::tweens::AnchorPosY(panel, kLeaveY, 0.4f));
  // Appended last, so it runs after the exit; the Ref covers a popup destroyed meanwhile.
  drop.AppendCallback([self] {
    if (FeedbackPopup* popup = self.get())
      popup->Hide(true);
  });
}

}  // namespace loftwing::game
