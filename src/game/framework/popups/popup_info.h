#pragma once
// One entry of the popup registry: the id a popup is opened by and the popup.

#include <string>

#include "engine/core/ref.h"

namespace loftwing::game {

class Popup;

struct PopupInfo {
  std::string popupId;
  engine::Ref<Popup> popup;
};

}  // namespace loftwing::game
