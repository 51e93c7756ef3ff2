#pragma once
// A floating "+N" counter in the world: it turns to face the main camera, and each animation
// counts up by a step every 0.1 s while the label rises into place, fading in, then rises on and
// fades out. Debug builds play one on the T key (a key the flight leaves free).

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/input/key.h"
#include "engine/render/color.h"

namespace loftwing::engine {
class WorldText;
}  // namespace loftwing::engine

namespace loftwing::game {

class NumTxtSystem : public engine::Component {
 public:
  static constexpr float kCountSeconds = 0.1f;
  static constexpr engine::Key kDebugKey = engine::Key::T;

  // Set on the scene object: the world label, on a child whose local y the motion moves.
  engine::Ref<engine::WorldText> txt;
  engine::Ref<engine::GameObject> txtPos;
  glm::vec3 startPos{0.0f};  // the label's place at first activation, with y at -1
  engine::Color txtColor{1.0f};
  int counter = 0;

  void Start() override;
  void Update() override;

  // A new animation replaces one still running.
  void TxtNumAnimation(float animationTime, int increaseAmount);
  void TxtNumAnimation(float animationTime, int increaseAmount, const engine::Color& color);

 private:
  engine::Routine Count(float animationTime, int increaseAmount);
  void Move(float animationTime);

  engine::RoutineHandle counting_;
};

}  // namespace loftwing::game
