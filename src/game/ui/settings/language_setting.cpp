/*
 * Moves the game to the next language each time the button is tapped: the component hooks the
 * button on its own object, and the tap sets the new language on the shared text registry.
 */
#include "game/ui/settings/language_setting.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "game/framework/text/text_registry.h"
#include "game/ui/game_widgets.h"
#include "game/ui/screens/popup_card.h"

namespace loftwing::game {

void LanguageSetting::Awake() {
  if (auto* button = gameObject().GetComponent<engine::Button>())
    button->onClick.AddListener([this] { NextLanguage(); });
}

void LanguageSetting::NextLanguage() {
  TextRegistry* texts = TextRegistry::Instance();
  // With no registry there is nothing to switch, so the tap does nothing.
  if (texts == nullptr)
    return;
  const auto at = std::find(kLanguages.begin(), kLanguages.end(), texts->language());
  // Wraps at the end of the list: from the last of kLanguages the step leads back to the first.
  const auto next = at + 1 == kLanguages.end() ? kLanguages.begin() : at + 1;
  texts->SetLanguage(*next);
}

engine::Button& BuildLanguageButton(engine::Transform& parent, glm::vec2 center) {
  constexpr glm::vec2 kSize{260.0f, 96.0f};
  engine::Button& button =
      PopupButton(parent, "Language", "", center, kSize,
                  {widgets::palette::kSecondary, widgets::palette::kSecondaryEdge});
  widgets::Label(button.transform(), "caption", std::string(LanguageName(Language::English)),
                 {0.0f, 4.0f}, kSize - glm::vec2(30.0f, 16.0f), engine::fonts::kTitle, 44.0f,
                 widgets::palette::kWhite, engine::TextAnchor::MiddleCenter, true);
  button.gameObject().AddComponent<LanguageSetting>();
  return button;
}

}  // namespace loftwing::game
