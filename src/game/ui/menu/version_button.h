#pragma once
// The version label of the home screen: "v" and the build's version. Its button has no action
// (a press only shows the button's pressed look).

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace loftwing::engine {
class Button;
class Text;
}  // namespace loftwing::engine

namespace loftwing::game {

class VersionButton : public engine::Component {
 public:
  void Awake() override;

  // Set on the scene object: the version text of the build.
  std::string version;
  engine::Ref<engine::Button> btn;
  engine::Ref<engine::Text> versionTxt;
};

}  // namespace loftwing::game
