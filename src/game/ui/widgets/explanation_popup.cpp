/*
 * Rewrites the label from the popup's data on each showing, after the base class has handled it.
 */
#include "game/ui/widgets/explanation_popup.h"

#include <string>

#include "engine/ui/text.h"
#include "game/framework/log/logger.h"

namespace loftwing::game {

void ExplanationPopup::OnShowing(const PopupData& inData) {
  Popup::OnShowing(inData);
  // The pointer form of any_cast gives null on a type mismatch instead of throwing, so an element
  // that is not exactly a std::string counts as missing.
  const auto* text = inData.empty() ? nullptr : std::any_cast<std::string>(&inData.front());
  if (text == nullptr && !reportedMissingText_) {
    reportedMissingText_ = true;
    Logger::LogWarning("ExplanationPopup", "Shown without an explanation text: it stays empty.");
  }
  if (engine::Text* label = explanationText.get())
    label->text = text != nullptr ? *text : std::string();
}

}  // namespace loftwing::game
