#pragma once
// Plays a catalog sound when its object's button is clicked, if a sound manager exists.

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/fwd.h"

namespace loftwing::game {

class ButtonSound : public engine::Component {
 public:
  void Awake() override;
  void OnDestroy() override;

  // Set on the scene object.
  std::string soundId;

 private:
  engine::Ref<engine::Button> button_;
  std::uint32_t listener_ = 0;
};

}  // namespace loftwing::game
