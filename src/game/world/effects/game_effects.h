#pragma once
// The game's own effects, played through the effect manager: dust where the glider crashes, a
// sparkle where a coin is taken and confetti at the finish gate. A sender only names the effect:
//
//   PlayEffect(GameEffects::kCoinSparkle, coin.gameObject());

#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/fwd.h"
#include "game/world/effects/orv_effect_model.h"

namespace loftwing::game {

class OrvEffectManager;

struct GameEffects {
  static constexpr const char* kCrashDust = "CrashDust";
  static constexpr const char* kCoinSparkle = "CoinSparkle";
  static constexpr const char* kFinishConfetti = "FinishConfetti";
  // The splat paint and a sparkle trail, for the template mechanics and the screens.
  static constexpr const char* kSparkleTrail = "SparkleTrail";
  static constexpr const char* kUiSparkleTrail = "UiSparkleTrail";
  static constexpr const char* kUiSparkleBurst = "UiSparkleBurst";

  static void RegisterTemplates(engine::Templates& templates);
  // The pools of the game's effect manager.
  static std::vector<OrvEffectModel> Pools();
  // The scene's effect manager with those pools (the templates registered first).
  static OrvEffectManager& AddManager(engine::Scene& scene);
};

// A burst of confetti drawn by the canvas under `parent`, in canvas pixels: shot up from its
// place and falling over what lies below it, for a screen that covers the 3D view's own. Plays
// with PlayCanvasBurst.
engine::GameObject& BuildCanvasConfetti(engine::Runtime& runtime, engine::Transform& parent);
// Starts every particle system of `effect` and its children afresh.
void PlayCanvasBurst(engine::GameObject& effect);

// Sends EFFECT_PLAY for `effectName` at `at`'s position plus `offset`.
void PlayEffect(const char* effectName, engine::GameObject& at, const glm::vec3& offset = {});
// Sends EFFECT_PLAY for `effectName` at a world position, for a spot that has no object of its own.
void PlayEffectAt(const char* effectName, const glm::vec3& position);

}  // namespace loftwing::game
