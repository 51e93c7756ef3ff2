#pragma once
// A popup's close button: a click on the button of its own object closes the topmost open popup.

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace loftwing::engine {
class Button;
}

namespace loftwing::game {

class PopupCloseButton : public engine::Component {
 public:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Ref<engine::Button> button_;
  std::uint32_t listener_ = 0;
};

}  // namespace loftwing::game
