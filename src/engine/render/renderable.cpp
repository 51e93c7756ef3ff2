/*
 * Registers a component with the RenderSystem before its own enable hook runs, and unregisters it
 * before its disable hook; without a RenderSystem only the hooks run.
 */
#include "engine/render/renderable.h"

#include "engine/core/runtime.h"
#include "engine/render/render_system.h"

namespace loftwing::engine {

void Renderable::OnEnable() {
  if (RenderSystem* system = runtime().GetSystem<RenderSystem>())
    system->Add(*this);
  OnRenderableEnable();
}

void Renderable::OnDisable() {
  if (RenderSystem* system = runtime().GetSystem<RenderSystem>())
    system->Remove(*this);
  OnRenderableDisable();
}

}  // namespace loftwing::engine
