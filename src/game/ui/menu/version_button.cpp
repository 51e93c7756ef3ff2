/*
 * Writes the label's text once, on waking; an unset label is skipped.
 */
#include "game/ui/menu/version_button.h"

#include "engine/ui/text.h"

namespace loftwing::game {

void VersionButton::Awake() {
  if (engine::Text* label = versionTxt.get())
    label->text = "v" + version;
}

}  // namespace loftwing::game
