#pragma once
// The screen's trail animation: sparkles fly from given points along a curve to the to-do list's
// progress bar, burst there and shake the button. Copies of the two canvas particle effects are
// made at start under the canvas; an animation uses one trail copy per start point, as many as
// there are copies.

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/framework/singletons/singleton_component.h"

namespace loftwing::game {

class EffectManager : public SingletonComponent<EffectManager> {
 public:
  // Set with the scene: the copies per effect, the two templates (canvas particle systems) and the
  // canvas object they live under.
  int effectCount = 5;
  std::string trailEffect;
  std::string explosionEffect;
  engine::Ref<engine::GameObject> UICanvas;

  EffectManager() { dontDestroyOnLoad = false; }
  void Start() override;

  void SetButton(engine::GameObject& btn, engine::GameObject& bar);
  // Start points are world (screen) positions.
  void DecorationCompletedTrailMovement(std::vector<glm::vec3> startPoints);

  const std::vector<engine::Ref<engine::GameObject>>& trailEffects() const { return trailEffects_; }
  const std::vector<engine::Ref<engine::GameObject>>& explosionEffects() const {
    return explosionEffects_;
  }

 private:
  std::vector<engine::Ref<engine::GameObject>> MakeCopies(const std::string& effect, bool hidden);
  engine::Routine Decorate(std::vector<glm::vec3> startPoints);

  std::vector<engine::Ref<engine::GameObject>> trailEffects_;
  std::vector<engine::Ref<engine::GameObject>> explosionEffects_;
  engine::Ref<engine::GameObject> todoListBtn_;
  engine::Ref<engine::GameObject> todoListProgressbar_;
  glm::vec3 todoListBtnPos_{0.0f};
  glm::vec3 todoListProgressbarPos_{0.0f};
};

}  // namespace loftwing::game
