/*
 * Links the button on the same object to the consent manager through a static listener, which
 * holds no pointer to this component.
 */
#include "game/services/consent/gdpr_changer.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "game/services/consent/gdpr_consent_manager.h"

namespace loftwing::game {

void GDPRChanger::Awake() {
  gdprBtn = gameObject().GetComponent<engine::Button>();
  if (engine::Button* button = gdprBtn.get())
    button->onClick.AddListener(&GDPRChanger::OnPressed);
}

void GDPRChanger::OnPressed() {
  // Without a manager a press does nothing.
  if (GdprConsentManager::Exists())
    GdprConsentManager::Instance()->ShowPrivacyOptionsForm();
}

}  // namespace loftwing::game
