#pragma once
// The gallery's band of small widgets: a tab switcher over a stepping progress bar, feedback texts
// and an explanation popup.

#include "game/framework/popups/popup_info.h"

namespace loftwing::engine {
class RectTransform;
class Runtime;
}  // namespace loftwing::engine

namespace loftwing::app {

// The template of the feedback texts, registered with the gallery's scene.
void RegisterGalleryFeedbackTemplate(engine::Runtime& runtime);
// Builds the band in the middle of `safe` and the explanation popup over `canvas`; returns the
// popup's entry for the popup manager.
game::PopupInfo BuildWidgetBand(engine::RectTransform& safe, engine::RectTransform& canvas);

}  // namespace loftwing::app
