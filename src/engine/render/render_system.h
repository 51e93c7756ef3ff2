#pragma once
// The runtime's rendering step. Each frame (Render) it gathers the live renderables as seen from
// the main camera and has the renderer draw them; at EndFrame the 2D painting of the frame goes
// over the 3D view. Add it to the runtime before the UI system:
//
//   runtime.AddSystem<RenderSystem>(std::make_unique<NullRenderer>(runtime.resources()));
//   Painter2D& painter = runtime.GetSystem<RenderSystem>()->painter();

#include <memory>
#include <vector>

#include "engine/core/frame_system.h"
#include "engine/render/render_frame.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"

namespace loftwing::engine {

class Renderable;
class Runtime;

class RenderSystem final : public FrameSystem {
 public:
  RenderSystem(Runtime& runtime, std::unique_ptr<Renderer> renderer);
  ~RenderSystem() override;

  Renderer& renderer() { return *renderer_; }
  Painter2D& painter() { return renderer_->painter(); }
  RenderSettings& settings() { return settings_; }

  void Add(Renderable& renderable);
  void Remove(Renderable& renderable);

  SystemOrder order() const override { return SystemOrder::Render; }
  void Render() override;
  void EndFrame() override;

  // What the last Render gathered (for tests and statistics).
  const RenderFrame& lastFrame() const { return frame_; }

 private:
  void GatherCamera();
  void GatherSun();

  Runtime& runtime_;
  std::unique_ptr<Renderer> renderer_;
  RenderSettings settings_;
  std::vector<Renderable*> renderables_;
  RenderFrame frame_;
  std::uint32_t cullingMask_ = 0xFFFFFFFFu;
};

}  // namespace loftwing::engine
