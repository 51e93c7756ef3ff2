/*
 * Sets the UI's text scale from the player's settings; the overload without settings loads them
 * from the runtime's preferences and calls the other.
 */
#include "game/ui/settings/player_text_size.h"

#include "engine/core/runtime.h"
#include "engine/ui/ui_system.h"
#include "game/framework/settings/player_settings.h"

namespace loftwing::game {

void ApplyPlayerTextSize(engine::Runtime& runtime, const PlayerSettings& settings) {
  engine::UiSystem::Of(runtime).SetTextScale(settings.textScale());
}

void ApplyPlayerTextSize(engine::Runtime& runtime) {
  ApplyPlayerTextSize(runtime, PlayerSettings::Load(runtime.preferences()));
}

}  // namespace loftwing::game
