#pragma once
// A text panel that slides up into view and back down, and can pulse its text to draw the eye.

#include <functional>
#include <glm/vec3.hpp>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/tween/fwd.h"

namespace loftwing::engine {
class Text;
}

namespace loftwing::game {

class Feedback : public engine::Component {
 public:
  float animationDuration = 0.3f;
  float offsetY = 150.0f;
  // Set with the scene.
  engine::Ref<engine::Text> text;

  void Start() override;

  void Show();
  // Slides back, then calls `callback` when given.
  void Hide(std::function<void()> callback = {});
  void setText(const std::string& value);
  // Pulses the text's scale until the panel goes; one pulse at a time however often it is asked.
  void Highlight();

 private:
  glm::vec3 initialPosition_{0.0f};
  engine::Ref<engine::Tween> highlight_;
};

}  // namespace loftwing::game
