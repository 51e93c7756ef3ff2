/*
 * Copies the registry's text for a key into the label, and compares revisions in LateUpdate to see
 * when to do it again.
 */
#include "game/framework/ui_animation/localized_text.h"

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/framework/text/text_registry.h"

namespace loftwing::game {

void LocalizedText::LateUpdate() {
  if (TextRegistry::Exists() && TextRegistry::Instance()->revision() != shownRevision_)
    Refresh();
}

void LocalizedText::Refresh() {
  engine::Text* label = gameObject().GetComponent<engine::Text>();
  if (label == nullptr || !TextRegistry::Exists())
    return;
  const TextRegistry& registry = *TextRegistry::Instance();
  label->text = registry.Localize(key);
  // Left alone when the label or registry was absent, so LateUpdate tries again.
  shownRevision_ = registry.revision();
}

}  // namespace loftwing::game
