#pragma once
// A popup explaining something in a sentence or two: shown with the text as its first data
// element. Shown without one (a button may open it bare) it shows no text and says so once.

#include "engine/core/ref.h"
#include "game/framework/popups/popup.h"

namespace loftwing::engine {
class Text;
}  // namespace loftwing::engine

namespace loftwing::game {

class ExplanationPopup : public Popup {
 public:
  engine::Ref<engine::Text> explanationText;

 protected:
  void OnShowing(const PopupData& inData) override;

 private:
  bool reportedMissingText_ = false;
};

}  // namespace loftwing::game
