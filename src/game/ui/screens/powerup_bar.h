#pragma once
// The powerup bar of the edit phase, drawn from the game's widgets: a row of cards along the
// bottom of the screen, one per powerup.

namespace loftwing::engine {
class Templates;
class Transform;
}  // namespace loftwing::engine

namespace loftwing::game {

class PowerupUIController;

inline constexpr const char* kPowerupCardTemplate = "PowerupCard";

// The card a PowerupUIController makes per powerup.
void RegisterPowerupCardTemplate(engine::Templates& templates);
// The bar, below the bottom edge until a level starts, under a screen canvas.
PowerupUIController& BuildPowerupBar(engine::Transform& canvas);

}  // namespace loftwing::game
