#pragma once
// The hearts widget of the top bar: the count (written by the heart manager) and a button that
// opens the heart popup, hidden with its plus sign when rewarded adverts are switched off, since
// the popup's only offer is an advert.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace loftwing::game {

class ButtonPopup;

class HeartContainer : public engine::Component {
 public:
  void Start() override;

  // Set on the scene object.
  engine::Ref<ButtonPopup> btnHeartPopup;
  engine::Ref<engine::GameObject> iconPlus;
};

}  // namespace loftwing::game
