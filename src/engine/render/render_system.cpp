/*
 * Builds one RenderFrame per frame from the registered renderables and hands it to the renderer.
 * Render refills the shared frame_ in order: size and settings, camera, sun, then the draws of
 * each renderable on a visible layer. World labels then go to the renderer's 2D painter, and
 * EndFrame lets the renderer finish.
 */
#include "engine/render/render_system.h"

#include <algorithm>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/render/light.h"
#include "engine/render/render_collector.h"
#include "engine/render/renderable.h"
#include "engine/render/world_text.h"

namespace loftwing::engine {

RenderSystem::RenderSystem(Runtime& runtime, std::unique_ptr<Renderer> renderer)
    : runtime_(runtime), renderer_(std::move(renderer)) {}

RenderSystem::~RenderSystem() = default;

void RenderSystem::Add(Renderable& renderable) {
  // The list holds plain pointers and owns nothing, so a renderable must be removed before it is
  // destroyed. A second entry would collect its draws twice.
  if (std::find(renderables_.begin(), renderables_.end(), &renderable) == renderables_.end()) {
    renderables_.push_back(&renderable);
  }
}

void RenderSystem::Remove(Renderable& renderable) {
  std::erase(renderables_, &renderable);
}

void RenderSystem::GatherCamera() {
  Camera* camera = Camera::main();
  frame_.hasCamera = camera != nullptr;
  cullingMask_ = 0xFFFFFFFFu;
  if (camera == nullptr) {
    frame_.camera = CameraView{};
    frame_.camera.pixelRect = {0.0f, 0.0f, static_cast<float>(frame_.drawableSize.x),
                               static_cast<float>(frame_.drawableSize.y)};
    return;
  }
  const Transform& t = camera->transform();
  const glm::vec2 size(frame_.drawableSize);
  frame_.camera.position = t.renderedPosition();
  frame_.camera.rotation = t.renderedRotation();
  frame_.camera.fieldOfView = camera->fieldOfView;
  frame_.camera.nearClip = camera->nearClipPlane;
  frame_.camera.farClip = camera->farClipPlane;
  // The camera's rect is in shares of the drawable: (0.5, 0, 0.5, 1) on 1280x720 gives (640, 0,
  // 640, 720).
  frame_.camera.pixelRect = {camera->rect.x * size.x, camera->rect.y * size.y,
                             camera->rect.z * size.x, camera->rect.w * size.y};
  cullingMask_ = camera->cullingMask;
}

void RenderSystem::GatherSun() {
  LightRegistry* lights = runtime_.GetSystem<LightRegistry>();
  Light* sun = lights != nullptr ? lights->Sun(runtime_.scenes()) : nullptr;
  if (sun == nullptr)
    return;
  frame_.sun.present = true;
  frame_.sun.direction = sun->transform().renderedForward();
  frame_.sun.color = sun->color;
  frame_.sun.intensity = sun->intensity;
  frame_.sun.shadows = sun->shadows;
  frame_.sun.shadowStrength = sun->shadowStrength;
}

void RenderSystem::Render() {
  frame_.Clear();
  frame_.drawableSize = renderer_->drawableSize();
  frame_.settings = settings_;
  // Needs drawableSize set above, and sets the cullingMask_ that the collector takes below.
  GatherCamera();
  GatherSun();
  RenderCollector collector(frame_, cullingMask_);
  // Collect must not add or remove renderables, since changing the vector would invalidate this
  // loop's iterators.
  for (Renderable* renderable : renderables_) {
    if (collector.Visible(renderable->gameObject().layer()))
      renderable->Collect(collector);
  }
  // Largest depth first, so that nearer surfaces blend over farther ones. Draws of equal depth may
  // come out in either order.
  std::sort(frame_.transparent.begin(), frame_.transparent.end(),
            [](const MeshDraw& a, const MeshDraw& b) { return a.depth > b.depth; });
  renderer_->DrawFrame(frame_);
  PaintWorldTexts(frame_, renderer_->painter());
}

void RenderSystem::EndFrame() {
  renderer_->FinishFrame();
}

}  // namespace loftwing::engine
