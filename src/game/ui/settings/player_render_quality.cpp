/*
 * Passes the render quality stored in the player's settings on to the renderer, and does nothing
 * when the runtime has no render system.
 */
#include "game/ui/settings/player_render_quality.h"

#include "engine/core/runtime.h"
#include "engine/render/render_system.h"
#include "game/framework/settings/player_settings.h"

namespace loftwing::game {

void ApplyPlayerRenderQuality(engine::Runtime& runtime, const PlayerSettings& settings) {
  if (engine::RenderSystem* render = runtime.GetSystem<engine::RenderSystem>())
    render->renderer().SetRenderQuality(settings.renderQuality);
}

}  // namespace loftwing::game
