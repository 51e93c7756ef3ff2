#pragma once
// A scene with an event bus, a camera to draw for, and small effect templates: a particle burst,
// a particle trail and a line trail, each a pooled effect.

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "game/world/effects/orv_effect_manager.h"
#include "support/headless_test.h"

namespace loftwing::testing {

class EffectsFixture : public HeadlessTest {
 protected:
  static constexpr const char* kPuff = "Puff";
  static constexpr const char* kTrail = "Trail";
  static constexpr const char* kLine = "Line";

  EffectsFixture();

  // A manager with the given pools, started.
  game::OrvEffectManager& Manager(std::vector<game::OrvEffectModel> effects);
  static game::OrvEffectModel Model(std::string name, int copies, std::string effectTemplate);
  void Play(const std::string& name, engine::GameObject* at, glm::vec3 offset = {});
  void Stop(const std::string& name, int index, engine::GameObject* followed = nullptr);
  std::size_t ObjectCount();
};

}  // namespace loftwing::testing
